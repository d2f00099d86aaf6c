<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Podziękowania:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Wersja %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Pliki biblioteki są dołączone. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Kod źródłowy</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>nieznana przyczyna</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Nie można otworzyć pliku do zapisu.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Wczytano tylko część tego pliku, więc zapisanie go pod tą samą nazwą skróciłoby plik do tej części. Zapisz go pod inną nazwą.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Zapis został anulowany.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Nie można zapisać całego pliku.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Nie można odczytać całego pliku, więc tabela nie została zapisana.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Tymczasowy plik zapisu nie mógł zastąpić oryginalnego pliku.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Za mało pamięci, aby wczytać ten plik.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Nie można wczytać pliku.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Nie można odczytać całego pliku (%1 z %2 bajtów)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Plik ma więcej wierszy, niż może pomieścić tabela (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Wiersz pliku ma więcej komórek, niż może pomieścić tabela.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Wiersz %1 ma długość %2; nie można wczytać wiersza dłuższego niż 4 GiB.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Wiersze od %1 do %2 mają łącznie długość %3; nie można wczytać 1024 kolejnych wierszy o długości ponad 4 GiB.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>Kodowanie %1 jest niedostępne w tym systemie, więc nie można odczytać w nim pliku.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Nie można odczytać całego pliku (%1 z %2 bajtów).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Nie można odczytać całego pliku.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Nie można zapisać stanu bazowego odzyskiwania.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nie podano ścieżki pliku.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Nie można wczytać pliku: wiersz %1 ma %2 komórek, a tabela o wymiarach %3 × %4 komórek wymaga około %5 pamięci.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Nie można wczytać pliku: pozycja jego %1 komórki wymaga około %2 pamięci, a dostępne jest około %3.</numerusform>
            <numerusform>Nie można wczytać pliku: pozycje jego %1 komórek wymagają około %2 pamięci, a dostępne jest około %3.</numerusform>
            <numerusform>Nie można wczytać pliku: pozycje jego %1 komórek wymagają około %2 pamięci, a dostępne jest około %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Plik został zmieniony lub usunięty po otwarciu, więc nie można z niego zapisać tabeli.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Plik zmienił się podczas odczytu.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Tabelę otwartą tylko do odczytu można zapisać wyłącznie w kodowaniu jej pliku.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Plik, z którego wczytano tabelę, zmienił się na dysku, więc tabela nie została zapisana.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Nie można odczytać komórek z pliku, z którego wczytano tabelę, więc tabela nie została zapisana.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Nie można ponownie wczytać zapisanego pliku.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Plik zmienił się podczas wczytywania.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Polecenie edytora tekstu:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Przejdź do pliku:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Plik &quot;%1&quot; został usunięty.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Ten plik został zmieniony poza programem, ale masz niezapisane zmiany.

Czy chcesz ponownie wczytać plik, czy zignorować zmiany zewnętrzne?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Ten plik został zmieniony poza programem.

Czy chcesz go ponownie wczytać?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nie wczytuj ponownie</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Zachowanie po zmianie pliku poza programem:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Odśwież automatycznie.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Zapytaj mnie, co zrobić.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Zignoruj (nie rób nic).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Brak pliku do otwarcia.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Nie można otworzyć zewnętrznego edytora tekstu.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Separatory tysięcy</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Otwórz terminal</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>Konfiguracja okien nie została odczytana: %1
Plik pozostaje bez zmian, więc zmiany wprowadzone w tej sesji w układzie okien, ostatnich plikach i folderach nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Instalacja wtyczki nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Nie można zainstalować wtyczki:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Instalowanie wtyczki...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Instalowanie wtyczki</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Odinstalowanie wtyczki nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Nie można odinstalować wtyczki &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Wczytanie wtyczki nie powiodło się</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Nie można zapisać preferencji w %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Nie można zapisać preferencji w tych plikach:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferencje nie zostały zapisane</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Sesja edytora</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>Sesja edytora nie została przywrócona w całości: ponownie otwieranych jest najwyżej %1 okien i najwyżej %2 kart w każdym okienku.
Pominięte okna: %3
Pominięte karty: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>Sesja edytora nie została przywrócona: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Polecenie wtyczki</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Wtyczki</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Ten skrót koliduje z następującymi poleceniami:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Jeśli konflikt nie zostanie rozwiązany, skrót nie będzie działał dla żadnego z kolidujących poleceń.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Wróć i edytuj</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Edytuj w oknie &amp;Skróty</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Zapisz mimo to</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Wersja %1 jest dostępna do pobrania.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>To jest nowa wersja główna. Zawiera istotne ulepszenia w następujących obszarach:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Wydajność
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Analiza danych
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Funkcje edycji
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Wygląd
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Wszystkie drobiazgi, które poprawiają komfort pracy
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Aby dowiedzieć się więcej, kliknij przycisk pobierania.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Nie przypominaj mi o tej wersji przy uruchamianiu.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Obecnie nie ma dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Sprawdź aktualizacje - błąd sieci</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Nie znaleziono folderu pliku.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix nie może otworzyć wiersza polecenia.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Historia zmian - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>Brak punktów w pobliżu.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Brak serii w pobliżu.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Przedział: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Brak przedziału.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Brak wycinka.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Przywróć domyślne osie</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Zapisz jako plik</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Przełącz znaczniki osi X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Przełącz siatkę osi X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Przełącz znaczniki osi Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Przełącz siatkę osi Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Pokaż legendę</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Ponowne rysowanie wykresu...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Dodaj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Zapisz jako plik</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Oś pozioma (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Oś pionowa (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Typ wykresu</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Wykres punktowy</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Wykres liniowy</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Wykres słupkowy</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Wykres kołowy</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Pokaż legendę</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Tytuł osi X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Min. X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Maks. X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Tytuł osi Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Min. Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Maks. Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Resetuj X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Resetuj Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Znaczniki X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Siatka X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Znaczniki Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Siatka Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Równanie i R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Pokaż punkty danych</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Za dużo punktów danych, aby wyświetlić je wydajnie.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Szerokość przedziału:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Liczba przedziałów:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Histogram skumulowany</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Układaj zmienne Y w stos</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Pokaż etykiety obok wycinków</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Pokaż wartość</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Pokaż procent</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Sortuj według rozmiaru</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>punktowy</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>histogram</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>słupkowy</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>kołowy</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Kopiuj wykres (%1) do schowka</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Zapisz wykres (%1) w pliku - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Format pliku:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/drukowanie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczyste</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Kolor motywu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Niestandardowe:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Tekst i linie</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Przeciwne do tła</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Wybierz kolor tła</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Wybierz kolor tekstu</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompresja:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratna</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Jakość (stratna)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Dołącz kilka rozdzielczości</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Skalowalny (bez stałych wymiarów)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Stałe wymiary</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Renderowanie tekstu</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Zachowaj jako tekst</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Konwertuj na ścieżki</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Dokładność współrzędnych:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Pliki JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Pliki BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Pliki TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Pliki WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Pliki ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Pliki SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Nie można zapisać wykresu w &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać wykresu w &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Wykres już nie istnieje.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Za mało pamięci na obraz o wymiarach %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Eksport wykresu</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Wyeksportowano z %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Nie można rozpocząć drukowania.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Renderuj</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Wymagany jest zbiór danych osi X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Aktualizowanie wykresu...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Obliczanie histogramu...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Renderowanie wykresu zostało zatrzymane.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 wymagają danych liczbowych lub danych daty/godziny na osi X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Wykresy punktowe</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Wykresy liniowe</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 wymagają nieliczbowych danych na osi X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Wykresy kołowe</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Wykresy słupkowe</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Dodaj zbiory danych, aby utworzyć wykres.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Wykres punktowy</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Wykres liniowy</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Wykres słupkowy</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Wykres kołowy</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Liczba niepustych pól</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Liczba pustych pól</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Procent niepustych pól</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Minimalna długość pola</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Maksymalna długość pola</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Tytuł kolumny</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Te same kolumny</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Wszystkie kolumny</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Obliczanie analizy...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta poleceń</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżący</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Ogranicznik:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard analizy:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówka:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Wybierz kolumnę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Obsługiwane pliki (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Podgląd - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (pokazano %1 z %2 wiersza)</numerusform>
            <numerusform> (pokazano %1 z %2 wierszy)</numerusform>
            <numerusform> (pokazano %1 z %2 wierszy)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Wybierz plik dla kolumny %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wybierz spośród otwartych kart, ostatnich plików lub folderów paska bocznego.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Wpisz nazwę kolumny:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Zaznacz tylko tę wartość (kliknięcie prawym przyciskiem działa tak samo).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolumna %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Narzędzia kolumny</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtr wzorca</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtr SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analiza kolumn</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Unikatowe wartości</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Lista wartości</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Wartości z pierwszych %L1 wierszy; wartości położone niżej pozostają widoczne.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>Wiersz polecenia jest zbyt długi, aby przekazać go do działającej instancji programu Zelbrix.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Nie można przekazać wiersza polecenia do działającej instancji programu Zelbrix.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Sprawdź natywne zależności i ABI wtyczek, a następnie zakończ.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Uruchom bez wczytywania wtyczek.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Sprawdź dołączone środowisko uruchomieniowe TLS i zakończ.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Ustaw szerokość okna.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Ustaw wysokość okna.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Ustaw WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y lub +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Ustaw położenie okna w poziomie (x).</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Ustaw położenie okna w pionie (y).</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Zastąp ogranicznik przy otwieraniu. Użyj tab, space, semicolon, none lub jednego znaku.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Zastąp kodowanie przy otwieraniu.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Zastąp standard analizy.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Tryb otwierania: edit, stream-edit lub read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Przejdź do komórki, używając składni polecenia Przejdź do komórki.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Traktuj pozostałe argumenty jako ścieżki.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Użycie: zelbrix [opcje] [pliki-lub-foldery]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>Obsługa TLS: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Zaplecze TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Wersja kompilacji biblioteki TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Wersja uruchomieniowa biblioteki TLS: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Sprawdzenie środowiska uruchomieniowego TLS nie powiodło się: nie znaleziono działającego zaplecza TLS.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT musi wskazywać bezwzględną ścieżkę folderu z prawem zapisu: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Otwórz ostatni plik</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Zapisz widoczne dane jako</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Zamknij plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Zamknij folder</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importuj z JSON, XML lub Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Eksportuj do JSON, XML lub Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Wczytaj plik ponownie</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Wczytaj plik ponownie z innymi parametrami</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Ustaw parametry zapisu pliku</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Kopiuj ścieżkę pliku do schowka</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Kopiuj ścieżkę folderu do schowka</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Kopiuj nazwę pliku do schowka</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Scal pliki</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Podziel plik</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Duplikuj plik</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Przenieś plik</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Pokaż plik w systemie plików</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Otwórz zewnętrzny terminal w folderze pliku</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Otwórz plik w edytorze tekstu</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Otwórz okno odzyskiwania</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Wytnij komórki</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Kopiuj komórki</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Kopiuj komórki z nagłówkiem</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Kopiuj komórki jako Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Kopiuj komórki jako HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Wklej komórki</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Wklej komórki (specjalnie)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Edytuj zaznaczone komórki</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Zakończ edycję</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Autopodpowiedzi</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Przenieś zawartość komórek w górę</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Przenieś zawartość komórek w dół</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Przenieś zawartość komórek w lewo</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Przenieś zawartość komórek w prawo</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Przenieś wiersze w górę</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Przenieś wiersze w dół</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Przenieś kolumny w lewo</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Przenieś kolumny w prawo</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Przenieś zawartość komórek do ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Przenieś wiersze tuż nad wiersz ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Przenieś kolumny na lewo od kolumny ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Wstaw wiersze powyżej</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Wstaw kolumny z lewej</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Wstaw wiersze poniżej</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Wstaw kolumny z prawej</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Wstaw wiele wierszy powyżej</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Wstaw wiele kolumn z lewej</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Wstaw komórki, przesuń resztę wiersza w prawo</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Wstaw komórki, przesuń resztę kolumny w dół</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Wyczyść zawartość komórek</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Usuń wiersze</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Usuń kolumny</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Usuń zduplikowane wiersze</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Usuń zduplikowane kolumny</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Usuń zduplikowane wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Usuń zduplikowane kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Usuń puste wiersze</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Usuń puste kolumny</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Usuń puste wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Usuń puste kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Usuń zaznaczone komórki, przesuń resztę wiersza w lewo</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Usuń zaznaczone komórki, przesuń resztę kolumny w górę</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Usuń zaznaczone komórki i resztę ich wierszy</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Usuń zaznaczone komórki i resztę ich kolumn</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Usuń wszystkie odfiltrowane i ukryte dane</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplikuj zawartość komórek do ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w górę</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w dół</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w lewo</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w prawo</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplikuj wiersze</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplikuj kolumny</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplikuj wiersze wielokrotnie</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplikuj kolumny wielokrotnie</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Sortuj zaznaczoną kolumnę - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Sortuj zaznaczoną kolumnę - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Sortuj zaznaczony wiersz - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Sortuj zaznaczony wiersz - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Sortuj zaznaczone komórki poziomo - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Sortuj zaznaczone komórki poziomo - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Sortuj zaznaczone komórki pionowo - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Sortuj zaznaczone komórki pionowo - malejąco</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Dodaj filtr</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Dodaj filtr z wyrażeniami regularnymi</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nowy filtr SQL</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Wyświetl/edytuj filtry</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Zastosuj zapisany filtr</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Szybki filtr zaznaczonej kolumny</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Szybki filtr SQL</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtruj zaznaczony wiersz</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtruj zaznaczoną kolumnę</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtruj zaznaczony wiersz z wyrażeniami regularnymi</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtruj zaznaczoną kolumnę z wyrażeniami regularnymi</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone wiersze według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone kolumny według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Usuń poszczególne filtry</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Odśwież filtry</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ukryj zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ukryj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ukryj wszystko oprócz zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ukryj wszystko oprócz zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ukryj puste wiersze</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ukryj puste kolumny</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Pokaż wszystkie ukryte wiersze</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Pokaż wszystkie ukryte kolumny</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Pokaż ukryte wiersze w zaznaczeniu</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Pokaż ukryte kolumny w zaznaczeniu</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Pokaż puste wiersze</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Pokaż puste kolumny</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transponuj tabelę</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transponuj zaznaczone komórki</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Małe litery</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Każdy Wyraz Wielką Literą</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>UpperCamelCase</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>lowerCamelCase</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>UPPER_SNAKE_CASE</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>lower_snake_case</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Zamień na akronim</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Uzupełnij liczby całkowite zerami</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Konwertuj format liczb</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Usuń zera wiodące</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Wypełnij zaznaczone komórki losowymi liczbami całkowitymi</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Wypełnij zaznaczone komórki losowymi liczbami dziesiętnymi</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Ustaw liczbę miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Konwertuj format daty/godziny</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Wypełnij zaznaczone komórki bieżącą datą/godziną (teraz)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Kopiuj zawartość komórki głównej do wszystkich zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Wypełnij zaznaczone komórki serią</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Przekształć zaznaczone komórki wierszami</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Przekształć zaznaczone komórki kolumnami</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Połącz zaznaczone komórki poziomo</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Połącz zaznaczone komórki pionowo</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Połącz zaznaczone komórki poziomo, przesuń resztę wiersza w lewo</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Podziel zaznaczone komórki poziomo</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Podziel zaznaczone komórki pionowo</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Podziel zaznaczone komórki poziomo, przesuń resztę wiersza w prawo</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Zachowaj tylko lewą część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Zachowaj tylko środkową część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Zachowaj tylko prawą część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Dołącz na początku zawartości komórek</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Dołącz na końcu zawartości komórek</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Przytnij spacje w zaznaczonych komórkach</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Wypełnij zaznaczone komórki identyfikatorami UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Usuń zbędne wiersze i kolumny</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Dodaj lub zaktualizuj kolumnę identyfikatorów</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizuj zawartość zaznaczonych komórek jako tabelę</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nowe zapytanie SQL</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Zaznacz zakres</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Zaznacz od komórki głównej do ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Zaznacz w górę</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Zaznacz w dół</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Zaznacz w lewo</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Zaznacz w prawo</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Zaznacz blok w górę</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Zaznacz blok w dół</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Zaznacz blok w lewo</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Zaznacz blok w prawo</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Zaznacz w górę do początku kolumny (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Zaznacz w dół do końca kolumny</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Zaznacz w lewo do początku wiersza (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Zaznacz w prawo do końca wiersza</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Zaznacz całe kolumny</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Zaznacz całe kolumny (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Zaznacz całe wiersze</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Zaznacz całe wiersze (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Zaznacz całą tabelę</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Przesuń zaznaczenie w górę</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Przesuń zaznaczenie w dół</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Przesuń zaznaczenie w lewo</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Przesuń zaznaczenie w prawo</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Przesuń zaznaczenie o blok w górę</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Przesuń zaznaczenie o blok w dół</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Przesuń zaznaczenie o blok w lewo</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Przesuń zaznaczenie o blok w prawo</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Odwróć zaznaczenie według wierszy (bez nagłówka)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Odwróć zaznaczenie według kolumn (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Zaznacz zduplikowane wiersze</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Zaznacz zduplikowane kolumny</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Zaznacz zduplikowane wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Zaznacz zduplikowane kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Dodaj następne dopasowanie do zaznaczenia</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Zaznacz wszystkie dopasowania</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Znajdź/zastąp we wszystkich otwartych plikach</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Znajdź następne dopasowanie</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Znajdź poprzednie dopasowanie</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Znajdź wszystkie dopasowania</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Zastąp następne dopasowanie</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Zastąp poprzednie dopasowanie</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Zastąp wszystkie dopasowania</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Pokaż właściwości pliku</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Pokaż menedżer filtrów</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Ustaw wysokość zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Ustaw szerokość zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Ustaw wiersze nagłówka do zaznaczonego wiersza</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Ustaw kolumny nagłówka do zaznaczonej kolumny</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Ustaw nagłówki do zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Usuń wiersze nagłówka</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Usuń kolumny nagłówka</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Usuń wszystkie nagłówki</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Przełącz blokowanie wierszy i kolumn nagłówka</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Dodaj nowe okienko powyżej</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Dodaj nowe okienko poniżej</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Dodaj nowe okienko z lewej</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Dodaj nowe okienko z prawej</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Wyślij bieżący plik do okienka powyżej</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Wyślij bieżący plik do okienka poniżej</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Wyślij bieżący plik do okienka z lewej</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Wyślij bieżący plik do okienka z prawej</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Usuń bieżące okienko</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Wyświetl jedno okienko</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Wyświetl 2 kolumny okienek</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Wyświetl 3 kolumny okienek</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Wyświetl 4 kolumny okienek</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Wyświetl 2 wiersze okienek</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Wyświetl 3 wiersze okienek</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Przejdź do okienka powyżej</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Przejdź do okienka poniżej</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Przejdź do okienka z lewej</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Przejdź do okienka z prawej</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Przejdź do okienka 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Przejdź do okienka 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Przejdź do okienka 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Przejdź do okienka 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Przejdź do okienka 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Przejdź do okienka 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Przejdź do okienka 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Przejdź do okienka 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Przejdź do okienka 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Przejdź do okienka 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Paleta poleceń</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Otwórz okno analizy pliku</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statystyki - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statystyki - wszystkie kolumny</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statystyki - zaznaczone komórki</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statystyki - zaznaczone komórki według kolumn</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Analiza kolumn - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Analiza kolumn - wszystkie kolumny</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Unikatowe wartości - zaznaczona kolumna</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabela przestawna - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Wykres - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Wykres punktowy - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Wykres liniowy - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histogram - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Wykres słupkowy - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Wykres kołowy - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Wyszukiwanie w kolumnach</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Porównaj i uzgodnij kolumny</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Przejdź do kolumny według nazwy</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Przejdź do komórki</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Przejdź do pliku</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Przełącz na kartę z prawej</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Przełącz na kartę z lewej</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Przewiń o ekran w górę</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Przewiń o ekran w dół</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Przewiń o ekran w lewo</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Przewiń o ekran w prawo</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Przewiń na początek</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Przewiń na koniec</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Przewiń do lewej krawędzi</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Przewiń do prawej krawędzi</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Przejdź o ekran w górę</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Przejdź o ekran w dół</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Przejdź o ekran w lewo</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Przejdź o ekran w prawo</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Przejdź na początek</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Przejdź na koniec</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Przejdź do lewej krawędzi</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Przejdź do prawej krawędzi</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Otwórz zaznaczone hiperłącza</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Wyślij wiadomość na zaznaczone adresy e-mail</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Wyszukaj zaznaczone wyrażenia w internecie</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Wyszukaj zaznaczone miejsca na mapie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Edytuj ustawienia</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Edytuj skróty klawiaturowe</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Edytuj opcje rozszerzeń plików</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Zarządzaj wtyczkami</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Otwórz folder plików preferencji</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Otwórz folder danych aplikacji</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Zaproponuj funkcję</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Wypełnij ankietę</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Ogólne opinie/pytania</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Otwórz samouczek</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Przywróć domyślny samouczek</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Wyświetl historię zmian</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Zamknij wszystkie pliki oprócz bieżącego</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Przełącz na kartę 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Przełącz na kartę 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Przełącz na kartę 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Przełącz na kartę 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Przełącz na kartę 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Przełącz na kartę 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Przełącz na kartę 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Przełącz na kartę 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Przełącz na kartę 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Przełącz na kartę 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Wczytaj plik ponownie z ogranicznikiem</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Wczytaj plik ponownie z kodowaniem</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Wczytaj plik ponownie ze standardem analizy</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Ustaw ogranicznik do zapisu pliku</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Ustaw koniec linii do zapisu pliku</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Ustaw kodowanie do zapisu pliku</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Ustaw standard analizy do zapisu pliku</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Przełącz zapisywanie BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Przełącz zapisywanie z końcowymi ogranicznikami</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Przełącz ignorowanie transpozycji tabeli przy zapisie</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Ustaw zasady BOM dla istniejących plików Unicode</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Ustaw zasady BOM dla nowych plików UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Ustaw zasady BOM dla nowych plików UTF-16 i UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Ustaw zachowanie po zmianie pliku poza programem</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Ustaw zewnętrzny edytor tekstu</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Przełącz zapisywanie po każdej edycji</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Przełącz usuwanie zbędnych wierszy/kolumn przy zapisie pliku</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Przełącz automatyczne zapisywanie migawki odzyskiwania</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Przełącz autopodpowiedzi podczas edycji</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Ustaw tryb obsługi plików</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Przełącz zachowywanie sortowania i filtrów przy odświeżaniu pliku</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Przełącz przechwytywanie klawiszy nawigacji przez panel edytora komórek</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Przełącz sortowanie z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Ustaw format liczb</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Ustaw kolejność daty</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Ustaw typ UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Przełącz pokazywanie paska kart</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Przełącz pokazywanie paska bocznego</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Przełącz pokazywanie panelu narzędzi pomocniczych</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Przełącz pokazywanie panelu edytora tekstu</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Przełącz pokazywanie panelu analizy danych</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Przełącz pokazywanie panelu konsoli</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Przełącz pokazywanie panelu edytora komórek</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Przełącz pokazywanie otwartych plików na pasku bocznym</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Przełącz pokazywanie folderów na pasku bocznym</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Ustaw położenie panelu edytora tekstu</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Ustaw położenie panelu analizy danych</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Ustaw położenie panelu konsoli</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Przełącz przyciąganie do wiersza po przewinięciu</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Przełącz przyciąganie do kolumny po przewinięciu</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Ustaw język</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Przełącz pokazywanie białych znaków</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Przełącz zachowywanie stanu edytora między sesjami</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Ustaw minimalną liczbę wierszy tabeli</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Ustaw minimalną liczbę kolumn tabeli</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Ustaw liczbę wierszy buforowych</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Ustaw liczbę kolumn buforowych</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Ustaw domyślną wysokość wiersza</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Ustaw domyślną szerokość kolumny</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Przełącz autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Przełącz autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Ustaw minimalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Ustaw minimalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Ustaw maksymalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Ustaw maksymalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Przełącz cieniowanie co drugiego wiersza</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Przełącz cieniowanie co drugiej kolumny</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Przełącz wyróżnianie wiersza głównej zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Przełącz wyróżnianie kolumny głównej zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Przełącz przyciemnianie poza obszarem danych</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Przełącz pokazywanie etykiet kolumn</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Przełącz pokazywanie etykiet wierszy</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Ustaw indeks pierwszego wiersza</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Ustaw indeks pierwszej kolumny</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Przełącz oznaczanie kolumn literami</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Ustaw liczbę wierszy nagłówka</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Ustaw liczbę kolumn nagłówka</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Przełącz wyróżnianie wierszy nagłówka</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Przełącz wyróżnianie kolumn nagłówka</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Przełącz blokowanie wierszy nagłówka</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Przełącz blokowanie kolumn nagłówka</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Przełącz synchronizację okienek</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Ustaw motyw</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Ustaw domyślny motyw jasny</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Ustaw domyślny motyw ciemny</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Ustaw czcionkę tabeli</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Ustaw rozmiar czcionki tabeli</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Ustaw czcionkę edytora tekstu</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Ustaw rozmiar czcionki edytora tekstu</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Ustaw wyszukiwarkę</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Ustaw mapę online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Przełącz sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Przełącz wykrywanie typu importowanego pliku przy otwieraniu</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Przełącz wyciszanie ostrzeżeń autodopasowania</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Przenieś linię w górę</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Otwórz w zewnętrznym edytorze tekstu</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Przenieś linię w dół</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Wstaw linię poniżej</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Zaznacz bieżącą linię</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Wstaw linię powyżej</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Usuń linię</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Usuń do końca linii</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Zaznacz wyraz</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Duplikuj linię</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Zaznacz wszystkie wystąpienia wyrazu</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Połącz z linią poniżej</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Zakomentuj linię</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Zwiększ wcięcie linii</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Zmniejsz wcięcie linii</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nowy filtr</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Przejdź do filtru</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nowe zapytanie</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Przejdź do zapytania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Plik/Wczytaj ponownie</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Plik/Opcje zapisu</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Plik/Informacje o lokalizacji pliku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Dane/Przenieś</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Dane/Wstaw</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Dane/Usuń</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Dane/Duplikuj</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Dane/Sortuj</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Dane/Filtr</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Dane/Ukryj/pokaż</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Dane/Transponuj</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Dane/Wielkość liter</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Dane/Liczby</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Dane/Data i godzina</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Dane/Wiele komórek</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Dane/Operacje na tekście</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Widok/Rozmiar siatki</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Widok/Nagłówki</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Widok/Okienka</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Widok/Rozmiar tabeli</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Widok/Wygląd siatki</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Widok/Etykiety wierszy i kolumn</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Widok/Motyw</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Widok/Czcionka</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Edytor filtrów SQL</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Edytor zapytań SQL</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Porównaj i uzgodnij kolumny - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Kolumna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Kolumna B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Opcje porównania</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Przytnij białe znaki</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Dodaj brakujące kolumny</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Usuń wiersze</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zaznacz komórki</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Dodaj komórki do B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Dodaj kolumny z A, których nie ma w B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Scal kolumny do B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Usuń wiersze w A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Usuń wiersze w B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Zaznacz komórki w A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Zaznacz komórki w B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Scal kolumny A do B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Scal kolumny B do A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Dodaj kolumny, których nie ma w pliku docelowym</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Dodaj komórki do A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Dodaj kolumny z B, których nie ma w A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Scal kolumny do A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Cofnij wszystkie zmiany</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Wybierz plik i kolumnę zarówno dla A, jak i dla B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Porównywanie kolumn...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Porównanie anulowane.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Tylko A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>W A i w B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Tylko B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Porównanie zakończone. Liczba znalezionych unikatowych wartości: %1.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Tylko A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>W A i w B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Tylko B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Wczytywanie pliku dla kolumny %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Wczytywanie %1 dla kolumny %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Wczytywanie anulowane.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>nie można zapisać całego pliku (dysk może być pełny)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Uruchom konsolę</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Przenieś panel konsoli z powrotem do okna głównego</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Otwórz panel konsoli w osobnym oknie</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Brak konsol</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Zamknij panel konsoli</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Konsola</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Nie można zapisać &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>Kolumna %1 nie ma nagłówka; jej komórki zapisano pod &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>Kolumnę &apos;%1&apos; zapisano jako &apos;%2&apos;, ponieważ ścieżka innej kolumny biegnie dalej pod nią.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>Nagłówek kolumny &apos;%1...&apos; ma więcej niż %2 poziomów.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Eksportowanie JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Eksportowanie XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Tego źródła nie można przekształcić w tabelę.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Import tego źródła JSON wymagałby około %1 pamięci, więcej niż dostępne %2.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Nie można przeanalizować źródła JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Zagnieżdżenie źródła JSON przekracza %1 poziomów, czyli najwięcej, ile odczytuje import.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>Źródło dałoby tabelę zbyt dużą do zaimportowania (wiersze: %1, kolumny: %2).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Nie można zapisać zaimportowanego pliku.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Nie można przeanalizować źródła XML: %1 (linia %2, kolumna %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Element źródła XML ma %1 atrybutów, więcej niż %2 kolumn, które tworzy import (linia %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Element źródła XML ma %1 atrybutów na %2 znakach, więcej niż %3, które import odczytuje w tak długim znaczniku (linia %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Zagnieżdżenie źródła XML przekracza %1 poziomów, czyli najwięcej, ile odczytuje import.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Za mało pamięci, aby zaimportować to źródło.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Za mało pamięci, aby odczytać ten skoroszyt.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>Komórka w wierszu %1, kolumnie %2 zawiera znaki, których nie można zapisać w kodowaniu %3.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Zamknij panel analizy danych</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analiza kolumn</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Unikatowe wartości</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tabela przestawna</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Przenieś panel analizy danych z powrotem do okna głównego</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Otwórz panel analizy danych w osobnym oknie</translation>
    </message>
</context>
<context>
    <name>DelimiterOptions</name>
    <message>
        <source>(auto)</source>
        <translation>(auto)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Przecinek (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Średnik (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Kreska pionowa (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator jednostek</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>DownloadPluginsWindow</name>
    <message>
        <source>The plugin catalog does not contain any plugins.</source>
        <translation>Katalog wtyczek nie zawiera żadnych wtyczek.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>Nieprawidłowy JSON katalogu wtyczek: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Nieprawidłowy format katalogu wtyczek.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>Niezgodne ABI wtyczki</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Wymaga %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Brak adresu URL pobierania</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Brak SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępna</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Już zainstalowana</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Zainstalowana wersja %1 jest nowsza</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Aktualizacja z wersji %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Wersja %1 jest już zainstalowana. Możesz ją ponownie pobrać i zainstalować.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Pobierz wtyczki</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Wybierz wtyczki do pobrania i zainstalowania z katalogu wtyczek programu %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Szukaj wtyczek</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Pobierz i zainstaluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Wczytywanie katalogu wtyczek...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Nie można wczytać katalogu wtyczek: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>akceptowane są tylko adresy https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Żądanie katalogu anulowane.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Katalog wtyczek jest zbyt duży.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Nie można wczytać katalogu wtyczek. Stan HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>Dostępna jest 1 wtyczka.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>Dostępna jest %1 wtyczka.</numerusform>
            <numerusform>Dostępne są %1 wtyczki.</numerusform>
            <numerusform>Dostępnych jest %1 wtyczek.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Obecnie brak dostępnych wtyczek dla tej platformy.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Możliwości: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Pobierz i zainstaluj (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Nie można utworzyć tymczasowego folderu pobierania.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Pobieranie zaznaczonych wtyczek...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Pobieranie %1 (%2 z %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Pobieranie anulowane.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Pobieranie zakończone. Instalowanie zaznaczonych wtyczek...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>Nieprawidłowy adres URL pobierania dla %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Nie można utworzyć pliku pobierania: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>Pobrany rozmiar %1 nie zgadza się z katalogiem.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Nie można zapisać pliku pobierania: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Nie można pobrać %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Nie można pobrać %1. Stan HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Weryfikacja SHA-256 dla %1 nie powiodła się.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>Nie można zapisać &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Nie podano arkuszy do eksportu.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Nie podano ścieżki pliku wyjściowego.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Nie podano prawidłowych arkuszy do eksportu.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu wyjściowego &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Nie można utworzyć folderu tymczasowego dla eksportu do Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Eksport do Excel został anulowany.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Arkusz %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Eksport do Excel - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Pliki i karty</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Podgląd bieżącego pliku CSV</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opcje pliku Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Automatycznie wykrywaj daty</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Określa sposób eksportu plików, które mają więcej niż %1 wierszy lub %2 kolumn.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Obsługa dużych plików:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Obetnij</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Oddzielne karty</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Ścieżka pliku docelowego:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Nazwa pliku docelowego:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Wybierz ścieżkę pliku docelowego</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Podgląd bieżącego pliku CSV - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (obcięty)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Eksport do Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Przed eksportem dodaj co najmniej jeden plik z nazwą karty.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Przed eksportem wybierz ścieżkę i nazwę pliku docelowego.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Następujący plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Eksport do Excel nie powiódł się</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Nie można rozpocząć eksportu do Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Eksport do Excel nie powiódł się.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Eksport do Excel zakończył się pomyślnie. Czy pokazać plik w systemie plików?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Pokaż plik</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Plik został wyeksportowany, ale nie można otworzyć systemu plików.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Automatyczne wykrywanie dat może znacznie spowolnić eksport dużych plików do Excel.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Ten eksport zawiera około %1 komórek. Największy plik ma %2 wierszy. Kontynuować z włączonym wykrywaniem dat?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Wyłącz wykrywanie dat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Eksportowanie do Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Eksport do Excel został anulowany.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Plik Excel &apos;%1&apos; nie istnieje.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; nie jest obsługiwanym plikiem Excel OpenXML.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; nie jest prawidłowym skoroszytem Excel OpenXML. Brak &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Arkusz %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Nie można przeanalizować metadanych skoroszytu: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Skoroszyt nie zawiera żadnych arkuszy.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Nie można przeanalizować relacji skoroszytu: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Skoroszyt zawiera więcej współdzielonych tekstów, niż odczytuje import (najwyżej %L1 tekstów o łącznej długości %L2 znaków).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Nie można przeanalizować współdzielonych ciągów: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Nie można przeanalizować stylów skoroszytu: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Skoroszyt po rozpakowaniu zajmuje ponad %1, za dużo, aby zaimportować go z pliku o rozmiarze %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Nie podano miejsca docelowego skoroszytu.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Skoroszyt &apos;%1&apos; ma zbyt wiele komórek, aby go zaimportować.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>W arkuszu &apos;%1&apos; brakuje relacji ze skoroszytem.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Arkusz &apos;%1&apos; jest zbyt duży, aby go zaimportować (wiersze: %2, kolumny: %3).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Arkusz &apos;%1&apos; odwołuje się do komórki poza granicami arkusza (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Nie można przeanalizować arkusza &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (plik lokalny)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Arkusze:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (ukryty)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Nie uwzględniono</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Uwzględnij</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Ścieżka pliku:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Podgląd pliku:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Wystąpił błąd sieci.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Kliknij przycisk &lt;b&gt;Pobierz&lt;/b&gt;, aby sprawdzić stronę pobierania.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Analiza danych</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FileExtension</name>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>FileExtensionsManagerWidget</name>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parametry rozszerzeń plików</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Poniżej ustaw parametry dla różnych rozszerzeń plików.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Przywróć parametry domyślne</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Ogranicznik</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Koniec linii</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard analizy</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>To nie jest JSON, XML ani Excel. Nie można zaimportować.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (plik lokalny)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Nie można zapisać. Nieprawidłowy typ pliku).</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ścieżka folderu:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Wymiary pliku:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Tryb obsługi plików:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówka:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kolumny nagłówka:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Autodopasowanie:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Min. rozmiar (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Maks. rozmiar (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Pierwszy indeks:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format liczb:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Kolejność daty:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Ogranicznik:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec linii:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard analizy:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Tryb edycji strumieniowej</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Tryb tylko do odczytu</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Kropka dziesiętna</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Miesiąc dzień rok</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dzień miesiąc rok</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Rok miesiąc dzień</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(nie dotyczy)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(bez tytułu)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametry wczytywania</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametry zapisu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Wczytaj plik ponownie</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">wiersze: %L1 × kolumny: %L2</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Dotyczy tylko istniejących plików.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Dotyczy tylko plików Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Ma BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Nie ma BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Dotyczy tylko Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(niezapisany)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 wiersz</numerusform>
            <numerusform>%L1 wiersze</numerusform>
            <numerusform>%L1 wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 kolumna</numerusform>
            <numerusform>%L1 kolumny</numerusform>
            <numerusform>%L1 kolumn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nazwa karty</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Usuń plik z eksportu do Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>Filtr SQL</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(zapytaj)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(ukryty)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Zapisane filtry</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Nie można zapisać zapisanych filtrów.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Nieprawidłowy filtr SQL</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Wiersze %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Kolumny %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Bieżące filtry</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Ukryte wiersze i kolumny</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Odśwież filtry</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone kolumny według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Dodaj filtr</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Dodaj zapisany filtr</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Pokaż wszystkie zakresy (wyczyść listę ukrytych zakresów)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ukryj zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ukryj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Dodaj ukryty zakres</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Lokalizacja %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Wzorzec %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Uwzględniaj wielkość liter (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Wyrażenia regularne (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Tylko całe wyrazy (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Tylko całe komórki (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Tylko w zaznaczonych komórkach (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Wyróżnij dopasowania (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Podgląd zastępowania (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Znajdź wszystkie</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Zastąp następny</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Zastąp poprzedni</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Zamknij (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nie znaleziono dopasowań dla &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nie znaleziono dopasowań.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>Znaleziono 1 dopasowanie w 1 pliku:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>Znaleziono %1 dopasowanie w 1 pliku:</numerusform>
            <numerusform>Znaleziono %1 dopasowania w 1 pliku:</numerusform>
            <numerusform>Znaleziono %1 dopasowań w 1 pliku:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>Znaleziono %1 dopasowanie w %2 plikach:</numerusform>
            <numerusform>Znaleziono %1 dopasowania w %2 plikach:</numerusform>
            <numerusform>Znaleziono %1 dopasowań w %2 plikach:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>Znalezione dopasowania: %1:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>Znaleziono %1 dopasowanie:</numerusform>
            <numerusform>Znaleziono %1 dopasowania:</numerusform>
            <numerusform>Znaleziono %1 dopasowań:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 kolejne dopasowanie nie jest wyświetlone.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>%1 kolejne dopasowanie nie jest wyświetlone.</numerusform>
            <numerusform>%1 kolejne dopasowania nie są wyświetlone.</numerusform>
            <numerusform>%1 kolejnych dopasowań nie jest wyświetlonych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 dopasowanie</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 dopasowanie</numerusform>
            <numerusform> - %1 dopasowania</numerusform>
            <numerusform> - %1 dopasowań</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>w%1 k%2:</translation>
    </message>
</context>
<context>
    <name>FormulasPlugin</name>
    <message>
        <source>Formula Manager</source>
        <translation>Menedżer formuł</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formuła</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Skompresowany plik &apos;%1&apos; jest niekompletny (kończy się w środku danych).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Skompresowany plik &apos;%1&apos; po rozpakowaniu zajmie co najmniej %2, więcej niż %3 wolnego miejsca w &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Skompresowany plik &apos;%1&apos; po rozpakowaniu zajmie co najmniej %2, co pozostawiłoby mniej niż 10 % z %3 wolnego miejsca w &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Plik wejściowy &apos;%1&apos; nie istnieje lub nie jest plikiem.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Ścieżka wyjściowa jest pusta.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku wejściowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Nie można otworzyć pliku gzip &apos;%1&apos; do zapisu.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Błąd podczas odczytu pliku wejściowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Błąd podczas zapisu danych wyjściowych gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Błąd podczas zapisu danych wyjściowych gzip &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Nie można sfinalizować danych wyjściowych gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Nie można sfinalizować danych wyjściowych gzip &apos;%1&apos; (błąd zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Nie można zastąpić &apos;%1&apos; danymi wyjściowymi gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Wejściowy plik gzip &apos;%1&apos; nie istnieje lub nie jest plikiem.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Rozpakowywanie &apos;%1&apos; zostało anulowane.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Nie można otworzyć pliku gzip &apos;%1&apos; do odczytu.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku wyjściowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Błąd podczas zapisu rozpakowanych danych &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Błąd podczas odczytu danych gzip z &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Nie można sfinalizować odczytu gzip dla &apos;%1&apos; (błąd zlib %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Wyświetl/edytuj filtr</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Usuń filtr</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Pokaż ukryte wiersze lub kolumny</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Pokaż ukryte kolumny</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Pokaż ukryte wiersze</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Edytuj filtr (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 przekracza %2, które może odczytać import.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wybierz co najmniej jeden plik do otwarcia.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Import z Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Import z Excel jest obsługiwany tylko z plików lokalnych.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Import z Excel nie powiódł się</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Zapisz w folderze</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importowanie...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Importowanie JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Importowanie XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Importowanie z Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 z %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Te karty zapisałyby ten sam plik:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Następujący plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Następujące pliki już istnieją. Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nie zastępuj</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Następujących źródeł nie można zaimportować, ponieważ nie są w formacie JSON, XML ani Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Nie można zapisać zaimportowanego pliku.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Odczytywanie z Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Przeciągnij i upuść
pliki tutaj.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importuj z</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Pliki lokalne</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametry tabeli</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Ogranicznik:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec linii:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard analizy:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Zapisz w</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Zapisz pliki lokalne w ich folderze źródłowym</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opcje importu</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Otwórz pliki po zaimportowaniu</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Zachowaj oryginalną strukturę pliku</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Uwzględnij ukryte arkusze Excel</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Można importować tylko adresy http i https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Import z adresu URL jest zbyt duży</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Import z adresu URL został zatrzymany, ponieważ &quot;%1&quot; przekracza limit %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Pobieranie zostało zatrzymane, ponieważ serwer nic nie wysłał przez %1 s.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Wystąpił błąd sieci:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Serwer zdalny odrzucił połączenie (serwer nie przyjmuje żądań).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serwer zdalny przedwcześnie zamknął połączenie, zanim cała odpowiedź została odebrana i przetworzona.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Nie znaleziono nazwy hosta zdalnego (nieprawidłowa nazwa hosta).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Upłynął limit czasu połączenia z serwerem zdalnym.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Operacja została anulowana przed zakończeniem.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Uzgadnianie SSL/TLS nie powiodło się i nie można było ustanowić szyfrowanego kanału.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Połączenie zostało przerwane z powodu rozłączenia z siecią. System rozpoczął jednak przełączanie do innego punktu dostępu. Żądanie należy wysłać ponownie; zostanie przetworzone, gdy tylko połączenie zostanie przywrócone.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Połączenie zostało przerwane z powodu rozłączenia z siecią lub niepowodzenia uruchomienia sieci.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Żądanie w tle jest obecnie niedozwolone przez zasady platformy.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Podczas podążania za przekierowaniami osiągnięto maksymalny limit. Domyślnie limit wynosi 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Podczas podążania za przekierowaniami interfejs API dostępu do sieci wykrył przekierowanie z protokołu szyfrowanego (https) na nieszyfrowany (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Połączenie z serwerem proxy zostało odrzucone (serwer proxy nie przyjmuje żądań).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serwer proxy przedwcześnie zamknął połączenie, zanim cała odpowiedź została odebrana i przetworzona.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Nie znaleziono nazwy hosta proxy (nieprawidłowa nazwa hosta proxy).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Upłynął limit czasu połączenia z serwerem proxy lub serwer proxy nie odpowiedział na czas na wysłane żądanie.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Serwer proxy wymaga uwierzytelnienia, aby obsłużyć żądanie, ale nie przyjął podanych poświadczeń (jeśli je podano).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Odmówiono dostępu do zasobu zdalnego (podobnie jak przy błędzie HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Żądana operacja na zasobie zdalnym jest niedozwolona.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Nie znaleziono zasobu zdalnego na serwerze (podobnie jak przy błędzie HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Serwer zdalny wymaga uwierzytelnienia, aby udostępnić zasób, ale nie przyjął podanych poświadczeń (jeśli je podano).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Żądanie trzeba było wysłać ponownie, ale to się nie powiodło, na przykład dlatego, że nie można było drugi raz odczytać wysyłanych danych.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Nie można ukończyć żądania z powodu konfliktu z bieżącym stanem zasobu.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Żądany zasób nie jest już dostępny na serwerze.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>Interfejs API dostępu do sieci nie może obsłużyć żądania, ponieważ protokół jest nieznany.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Żądana operacja jest nieprawidłowa dla tego protokołu.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Serwer napotkał nieoczekiwany stan, który uniemożliwił mu obsłużenie żądania.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Serwer nie obsługuje funkcji wymaganej do obsłużenia żądania.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Serwer nie może obecnie obsłużyć żądania.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Wykryto nieznany błąd związany z siecią.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Wykryto nieznany błąd związany z serwerem proxy.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Wykryto nieznany błąd związany z zasobem zdalnym.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Wykryto błąd protokołu (błąd analizy, nieprawidłowe lub nieoczekiwane odpowiedzi itp.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Wykryto nieznany błąd związany z odpowiedzią serwera.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Żadna opcja nie pasuje do &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Nie przechwycono żadnych poleceń, które można nagrać.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Wiersz %1 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Kolumna %1 jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Brak aktywnej tabeli.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Wprowadź komórkę.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Wprowadź jedną komórkę, a nie zakres do nieskończoności.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Wprowadź prawidłową komórkę.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Wprowadź kolumnę.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Wprowadź jedną kolumnę, a nie zakres.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Użyj jednej nazwy kolumny w cudzysłowie.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Wprowadź literę kolumny lub nazwę kolumny w cudzysłowie.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Wprowadź numer kolumny lub nazwę kolumny w cudzysłowie.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Wprowadź co najmniej jedną kolumnę.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Między przecinkami jest pusta kolumna.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Nie zaznaczono żadnej kolumny.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Nieprawidłowe dane zapytania palety poleceń wtyczki.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Nie podano żadnych zapytań palety poleceń wtyczki.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Nie podano żadnych prawidłowych zapytań palety poleceń wtyczki.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Ten plik wygląda na zawierający dane binarne.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Otwarcie go jako CSV może wyświetlić nieczytelną zawartość. Zapisanie go może zmienić lub uszkodzić oryginalny plik.

Czy mimo to chcesz go otworzyć?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Otwórz mimo to</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Wygląda na to, że jest to plik %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Czy chcesz go zaimportować?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Następujące pliki można zaimportować.
Czy chcesz je zaimportować?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nie importuj</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Ten plik jest otwarty w oknie Porównaj i uzgodnij kolumny. Zamknięcie go usunie go z tego okna.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Czy chcesz zapisać zmiany w pliku %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Scalanie zakończone.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Przenieś plik</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Plik nie istnieje. Najpierw go zapisz.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Nie znaleziono pliku źródłowego w lokalizacji %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>W tej lokalizacji istnieje już plik. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nie zastępuj</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Nie można przenieść pliku:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Tryb edycji strumieniowej</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Tryb tylko do odczytu</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Tryb edycji wymaga około %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Dostępne jest tylko %3 MB pamięci.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Czy chcesz otworzyć go w innym trybie?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Tryb edycji strumieniowej: wymagane: %1 MB. Pozostała pamięć: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Tryb tylko do odczytu: wymagane: %1 MB. Pozostała pamięć: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 wymaga około %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Dostępne jest tylko %1 MB pamięci.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Czy chcesz otworzyć go w trybie tylko do odczytu?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Wymagane: %1 MB. Pozostała pamięć: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Prawdopodobnie nie masz wystarczającej ilości pamięci, aby otworzyć plik w którymkolwiek trybie.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Zalecane jest wcześniejsze zamknięcie innych plików lub aplikacji.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Tryb edycji: wymagane: %1 MB. Brakująca pamięć: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Tryb edycji strumieniowej: wymagane: %1 MB. Brakująca pamięć: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Tryb tylko do odczytu: wymagane: %1 MB. Brakująca pamięć: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Tryb edycji &amp;strumieniowej</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Tryb tylko do &amp;odczytu</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Tryb &amp;edycji</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Ten plik już nie istnieje:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>To jest duży plik.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Wczytywanie może chwilę potrwać.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Czy na pewno chcesz otworzyć okno eksportu?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Wczytywanie może chwilę potrwać, a wydruk może zużyć dużo papieru.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Czy na pewno chcesz otworzyć okno drukowania?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nie otwieraj</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 już istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Folder %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Nie można zmienić nazwy folderu.

Folder: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Nie można zmienić nazwy pliku.

Plik: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Przyczyna: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Plik: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Folder jest tylko do odczytu, więc nie można bezpiecznie zastąpić pliku; zapisz go w innym miejscu.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Plik %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Plik %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Bez rozszerzenia (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 jest otwarty na innej karcie.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Zapisanie w jego miejscu zamknie tę kartę.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 komórka zawiera podziały linii.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 komórka zawiera podziały linii.</numerusform>
            <numerusform>%1 komórki zawierają podziały linii.</numerusform>
            <numerusform>%1 komórek zawiera podziały linii.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Nie można zapisać w standardzie &lt;b&gt;Tylko ogranicznik&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Możesz:&lt;br&gt;&lt;br&gt;- zmienić standard analizy&lt;br&gt;- zastąpić je&lt;br&gt;- usunąć je&lt;br&gt;- anulować&lt;br&gt;&lt;br&gt;Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Zastąp podziały linii przez:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Niestandardowe zastąpienie podziałów linii:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Wybierz inny standard analizy:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Wszystko w cudzysłowie</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Minimalne cudzysłowy</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Ten plik został zmieniony poza programem.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Czy chcesz go ponownie wczytać?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Ten plik został zmieniony poza programem, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>ale masz niezapisane zmiany.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Czy chcesz ponownie wczytać plik, czy zignorować zmiany zewnętrzne?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nie wczytuj ponownie</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Ten plik został usunięty lub przeniesiony przez inny program.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Twoje zmiany są nadal otwarte. Czy chcesz zapisać je w innym pliku?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Ten plik w edycji strumieniowej został zmieniony poza programem, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Czy chcesz zapisać zmiany w innym pliku, czy ponownie wczytać plik i je odrzucić?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Plik w edycji strumieniowej został zmieniony poza programem. Ponowne wczytywanie...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Polecenie:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Polecenia ogranicznika:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Polecenia kodowania:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Polecenia filtru:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Polecenia wymiarów tabeli:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtr SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>Host palety poleceń jest niedostępny.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Żadne zapytanie palety poleceń wtyczki nie ma identyfikatora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Anulowano zmiany komórek.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Stosowanie wartości komórek...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Odśwież automatycznie.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Zapytaj mnie, co zrobić.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Zignoruj (nie rób nic).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Miesiąc dzień rok</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dzień miesiąc rok</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Rok miesiąc dzień</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Kropka dziesiętna</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Wprowadź domenę niestandardową</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Przykład: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Zachowanie po zmianie pliku poza programem:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Kolejność daty:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format liczb:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Tryb obsługi plików:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Losowy (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Uporządkowany według czasu (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Wybierz typ UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Wybierz czcionkę:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Wybierz czcionkę edytora tekstu:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Wybierz domenę map:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Wybierz domenę wyszukiwarki:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Wprowadź adres internetowy, np. %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Wprowadź niestandardową domenę map:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Przykład: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Można dołączyć część zasobu/klucza parametru, na przykład &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Opcjonalnie można dołączyć schemat (&lt;b&gt;https://&lt;/b&gt;) i prefiks hosta (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Wprowadź niestandardową domenę wyszukiwarki:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Można dołączyć część zasobu/klucza parametru, na przykład &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Jeśli jej nie dołączysz, przyjmowane jest &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Opcjonalnie można dołączyć schemat (&lt;b&gt;https://&lt;/b&gt;) i prefiks hosta (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Dołączyć wiersz nagłówka?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Dołącz nagłówek</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Wyklucz nagłówek</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Jak chcesz potraktować wiersze nagłówka?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Plik zawiera kilka wierszy nagłówka. Markdown dopuszcza tylko jeden wiersz nagłówka.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Użyj tylko ostatniego wiersza nagłówka</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Utwórz tabelę bez nagłówków</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Przykład: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Przykład: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Przykład: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Przykład: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format niestandardowy</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Przykład: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Instrukcja:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• Przykładowa data/godzina to bieżąca chwila, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Rok: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Miesiąc: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Dzień: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Godzina: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, tylko zegar 24-godzinny), &lt;b&gt;HH&lt;/b&gt; (05, tylko zegar 24-godzinny)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minuty: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Sekundy: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; lub &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; lub &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Tekst, który nie ma być interpretowany, ujmij w cudzysłów podwójny. Znak ucieczki to \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Przykład: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format wykryty automatycznie</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Przykład: 2020-04-10T08:57:02Z (T i Z opcjonalne, dozwolone milisekundy)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Wybierz format źródłowy:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Naciśnij Enter, aby użyć formatu wykrytego automatycznie.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Wprowadź bieżący format daty:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Milisekundy: &lt;b&gt;z&lt;/b&gt; lub &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Wybierz format docelowy:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Naciśnij Enter, aby użyć formatu niestandardowego.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Przykład: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Wprowadź nowy format daty:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Ułamki sekund: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Przykład: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Przykład: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Wybierz bieżący format daty/godziny:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Wprowadź format daty/godziny:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Przykład: 42137.24 lub 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Przykład: 42137,24 lub 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Zakłada się, że liczby mają obecnie przeciwny format).</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Wybierz pliki do eksportu:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Bieżący plik</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Wszystkie otwarte pliki</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Wybierz format eksportu:</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Wybierz miejsce zapisania pliku:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Wybierz miejsce zapisania plików:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Foldery źródłowe</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Folder źródłowy</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Inny folder</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Zapisz w folderze</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Plik JSON (*.json);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Plik XML (*.xml);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>bez tytułu</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Eksportuj niezapisany plik</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Następujący plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Następujące pliki już istnieją. Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Plik został zamknięty, zanim można było go wyeksportować.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Te pliki zostałyby wyeksportowane do tego samego pliku, więc niczego nie wyeksportowano:</translation>
    </message>
    <message>
        <source>%1 -&gt; %2
</source>
        <translation>%1 -&gt; %2
</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 failed: %3
</source>
        <translation>%1 -&gt; %2 nie powiodło się: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Następujące eksporty zostały wykonane pomyślnie:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Eksport niepełny</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Nie wszystkie eksporty udało się wykonać:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Pokaż wyeksportowane pliki w systemie plików.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Ogranicznik może składać się z jednego lub kilku znaków.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Aby nie używać ogranicznika, naciśnij Enter. Wszystkie dane zostaną wyświetlone w kolumnie 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Dla tabulatora wpisz &lt;b&gt;\t&lt;/b&gt; lub &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Dla spacji wpisz spację, &lt;b&gt;\s&lt;/b&gt; lub &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Ustaw ogranicznik:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Ustaw kodowanie:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Ustaw koniec linii:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Wybierz opcję analizy:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Zamknij folder:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Przejdź do pliku:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Otwórz ostatni plik:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Zmień nazwę pliku:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Nie można zmienić nazwy pliku:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Zmień nazwę folderu:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Folder docelowy nie istnieje.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>W tej lokalizacji istnieje już folder.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nazwa duplikatu pliku:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Wybierz nazwę inną niż oryginalna.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Nie można skopiować pliku:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Ten sam tekst dla wszystkich komórek.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Inny tekst dla każdej komórki.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Przykład: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standardowy (wielkie litery)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Przykład: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>W nawiasach klamrowych</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Przykład: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>W nawiasach klamrowych (wielkie litery)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Przykład: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Wybierz opcję dołączania na końcu:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Wybierz opcję dołączania na początku:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Dołącz na końcu następujący tekst:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Dołącz na początku następujący tekst:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>W przypadku tekstu oddzielaj spacjami.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Tekst zawierający spacje ujmij w cudzysłów podwójny.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;W tekście zawierającym cudzysłów podwójny użyj \ jako znaku ucieczki (tzn. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;W przypadku liczb pierwsza liczba to wartość początkowa. Druga liczba to przyrost.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Dołącz na końcu następującą serię:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Dołącz na początku następującą serię:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Wypełnij zaznaczone komórki serią:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Wybierz format:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Naciśnij Enter, aby użyć zakresu od 0.0 do 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Wpisz jedną liczbę, aby użyć zakresu od 0.0 do tej liczby.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Zakres: oddziel minimum i maksimum znakiem &lt;b&gt;-&lt;/b&gt;. Przykład: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Pojedyncze wartości: oddzielaj przecinkiem lub spacją. Przykład: &lt;b&gt;1.2,3.6,5&lt;/b&gt; lub &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Można podać kilka zakresów. Przykład: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Nie można łączyć zakresów i pojedynczych wartości. W takim przypadku pojedyncze wartości zostaną zignorowane.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Naciśnij Enter, aby użyć zakresu od 0 do 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Wpisz jedną liczbę, aby użyć zakresu od 0 do tej liczby.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Zakres: oddziel minimum i maksimum znakiem &lt;b&gt;-&lt;/b&gt;. Przykład: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Pojedyncze wartości: oddzielaj przecinkiem lub spacją. Przykład: &lt;b&gt;1,3,5&lt;/b&gt; lub &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Można łączyć zakresy i pojedyncze wartości. Przykład: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Można też podać kilka zakresów. Przykład: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Liczby są losowane z rozkładu jednostajnego.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Wprowadź zakres lub wartości do losowania:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Pierwszy numer identyfikatora:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Musi to być liczba całkowita.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Łączna liczba cyfr:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Musi to być liczba całkowita od 0 do %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Nie zaznaczono wiersza ani kolumny)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtr wzorca</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Użyj wzorców filtru programu %1, symboli wieloznacznych, porównań lub wyrażeń regularnych.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Użyj klauzuli SQL WHERE z nazwami kolumn z ostatniego wiersza nagłówka.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Składnia zapisanego filtru:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Składnia filtru:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; lub &lt;b&gt;G&lt;/b&gt; -&gt; kolumna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; lub &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; kolumna o nazwie last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; lub &lt;b&gt;r25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; lub &lt;b&gt;row25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Kolumna lub wiersz do filtrowania:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Pokazane zostaną tylko %1 zgodne z jednym z ciągów filtru.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolumny</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>wiersze</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; to symbol wieloznaczny.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;abc*&lt;/b&gt; pasuje do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; i &lt;b&gt;&amp;&lt;/b&gt; to operatory LUB i ORAZ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; pasuje do &lt;b&gt;def123abc&lt;/b&gt; lub &lt;b&gt;ghi&lt;/b&gt;, ale nie do &lt;b&gt;abc&lt;/b&gt; ani &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIE) pasuje tylko do fraz, które nie spełniają warunku.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;!*abc*&lt;/b&gt; pasuje do &lt;b&gt;def&lt;/b&gt;, ale nie do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; i &lt;b&gt;&amp;gt;&lt;/b&gt; oznaczają MNIEJSZE NIŻ i WIĘKSZE NIŻ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;&amp;lt;50&lt;/b&gt; pasuje do &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; i &lt;b&gt;&amp;gt;=&lt;/b&gt; oznaczają MNIEJSZE LUB RÓWNE i WIĘKSZE LUB RÓWNE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;&amp;lt;=50&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; i &lt;b&gt;-&lt;/b&gt; po liczbie również oznaczają MNIEJSZE LUB RÓWNE i WIĘKSZE LUB RÓWNE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;50+&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;70&lt;/b&gt;, ale nie do &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; między dwiema liczbami pasuje do liczb MIĘDZY nimi (włącznie).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;0-10&lt;/b&gt; pasuje do &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; i &lt;b&gt;10&lt;/b&gt;, ale nie do &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Flagi prefiksu na początku wzorca:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: uwzględnianie wielkości liter</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: wyrażenia regularne</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: częściowe dopasowanie komórki (nie trzeba otaczać znakami &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Flagi można łączyć w dowolnej kolejności. Po flagach musi następować spacja.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Przykład: &lt;b&gt;/c Red&lt;/b&gt; lub &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; jako pierwszy znak włącza wyrażenia regularne i pomija całą powyższą składnię.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; to znak ucieczki. Użyj go, aby dopasować powyższe znaki.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;tzn. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; lub &lt;b&gt;\#&lt;/b&gt;). Użyj &lt;b&gt;\/&lt;/b&gt;, aby dopasować ukośnik, gdy jest pierwszym znakiem.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Uwaga: &lt;b&gt;#&lt;/b&gt; trzeba poprzedzić znakiem ucieczki tylko wtedy, gdy jest pierwszym znakiem.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Dopasowanie nie uwzględnia wielkości liter, chyba że użyto &lt;b&gt;/c&lt;/b&gt;. Wyrażenia regularne z &lt;b&gt;#&lt;/b&gt; uwzględniają wielkość liter.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Wyświetl/edytuj filtr dla %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Kolumna lub wiersz:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Dodaj nowy filtr</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Wyświetl/edytuj filtr:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Usuń filtr:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Wpisz warunek WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Używaj nazw kolumn z ostatniego wiersza nagłówka. Nazwy ze spacjami ujmij w cudzysłów, np. &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Obsługiwana składnia: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; i &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Przykłady: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;</source>
        <translation>&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;SELECT * FROM csv WHERE&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;SELECT * FROM csv WHERE&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quick SQL Filter:</source>
        <translation>Szybki filtr SQL:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Wiersz </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Wiersze </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Kolumna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Kolumny </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; lub &lt;b&gt;row1-5&lt;/b&gt; -&gt; wiersze 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; lub &lt;b&gt;A&lt;/b&gt; -&gt; kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; wiersze 1-5, kolumny A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; lub &lt;b&gt;column 8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; lub &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolumny 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; wiersze 1-5, kolumny 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Wiersze/kolumny do ukrycia:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Kolumny do ukrycia:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Wiersze do ukrycia:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; wiersze 1, 3 i 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; kolumny A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; kolumny A, C i E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; lub &lt;b&gt;column 8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; lub &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolumny 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; lub &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; kolumny 1, 3 i 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Nie zaznaczono wierszy)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Wprowadź tylko zakresy wierszy)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Nie zaznaczono kolumn)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Wprowadź tylko zakresy kolumn)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Nie można odczytać &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; wiersz 25, bieżąca kolumna</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; lub &lt;b&gt;8A&lt;/b&gt; -&gt; wiersz 8, kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; lub &lt;b&gt;row25&lt;/b&gt; -&gt; wiersz 25, bieżąca kolumna</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8, bieżący wiersz</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; lub &lt;b&gt;c8 25&lt;/b&gt; -&gt; wiersz 25, kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; lub &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; wiersz 5, kolumna o nazwie last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; lub &lt;b&gt;row 7&lt;/b&gt; -&gt; wiersz 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; lub &lt;b&gt;r7&lt;/b&gt; -&gt; wiersz 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; lub &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; wiersz 5, kolumna o nazwie last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; lub &lt;b&gt;7-25&lt;/b&gt; -&gt; wiersze 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; lub &lt;b&gt;7A&lt;/b&gt; -&gt; komórka A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; kolumny A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; wiersze 7-9, kolumny A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; wiersze 3-7, kolumny B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; kilka zakresów</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; lub &lt;b&gt;A-cinf&lt;/b&gt; -&gt; zakresy do nieskończoności</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; kolumna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; wiersz 7, kolumna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; kolumny 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; wiersze 7-9, kolumny 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; to samo co r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; kilka zakresów</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; lub &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; zakresy do nieskończoności</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; bieżąca komórka główna</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; rozszerza wiersze i kolumny do końca</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; rozszerza wiersze do końca</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; rozszerza kolumny do końca</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Lokalizacje nie uwzględniają wielkości liter. Nazwy kolumn ujmij w cudzysłów podwójny lub pojedynczy. Słowa m, inf, rinf i cinf są zarezerwowane bez względu na wielkość liter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Kilka zakresów oddzielaj przecinkami. Przecinki wewnątrz nazw kolumn w cudzysłowie podwójnym lub pojedynczym są dozwolone.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; lub &lt;b&gt;a&lt;/b&gt; -&gt; kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; lub &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; zakresy kolumn</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; lub &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; zakresy kolumn</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; kilka kolumn według nazwy</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Nie zaznaczono zakresu)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Wpisz separator:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Może zawierać kilka znaków.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Naciśnij Enter, aby nie używać separatora.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Wpisz &lt;b&gt;\n&lt;/b&gt;, aby uzyskać nową linię.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Wpisz &lt;b&gt;\t&lt;/b&gt;, aby uzyskać tabulator.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Może składać się z kilku znaków.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Dołączyć separatory dla pustych komórek?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Zachowaj znaki separatora w miejscach pustych zaznaczonych komórek.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Pomiń puste zaznaczone komórki podczas tworzenia połączonej wartości.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Wpisz indeks i liczbę znaków:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Wpisz indeks:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Aby zachować pierwsze 4 znaki, wpisz &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Aby zachować wszystko oprócz ostatnich 4 znaków, wpisz &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Aby zachować ostatnie 4 znaki, wpisz &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Aby zachować wszystko oprócz pierwszych 4 znaków, wpisz &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Liczby oddzielaj spacjami.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indeksy:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Liczby dodatnie to indeksy liczone od lewej (indeks pierwszego znaku to 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Liczby ujemne to indeksy liczone od prawej (indeks ostatniego znaku to -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Liczba znaków:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Liczby dodatnie zachowują znaki na prawo od indeksu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Liczby ujemne zachowują znaki na lewo od indeksu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Przykład: dane wejściowe &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; zmienia się w &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Przykład: dane wejściowe &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; zmienia się w &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Przykład: dane wejściowe &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; zmienia się w &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Należy wprowadzić jeden prawidłowy indeks.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Należy wprowadzić dwie liczby: indeks i liczbę znaków.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplikuj zawartość komórek do:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Liczba wierszy:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Musi to być liczba całkowita od 1 do %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Bieżący plik)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Nie można otworzyć pliku:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Wybierz plik, z którego mają zostać pobrane dane:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Naciśnij Enter, aby użyć bieżącego pliku.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Wprowadź kolumnę klucza źródła:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Aby użyć zaznaczonej kolumny, pozostaw puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Wprowadź kolumny wartości źródła:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Aby użyć wszystkich kolumn oprócz kolumny klucza, wpisz *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Wybierz plik, do którego mają zostać zapisane dane:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Wprowadź kolumnę klucza celu:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Wprowadź kolumnę wartości celu:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Aby użyć pierwszej kolumny po kolumnie klucza, pozostaw puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Czy chcesz wstawić nowe kolumny, czy zastąpić istniejące?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Wstaw nowe kolumny</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Zastąp istniejące kolumny</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Wprowadź wartość dla komórek z niedopasowanymi kluczami:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Aby pozostawić je puste, pozostaw pole puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Przejdź do komórki:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Zaznacz do komórki:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Przenieś do komórki:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Możesz też przytrzymać Shift, kliknąć lewym przyciskiem i przeciągnąć komórki w inne miejsce.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Przenieś na lewo od kolumny:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Przenieś nad wiersz:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Przejdź do kolumny:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Wpisz nazwę kolumny:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Zaznacz zakres:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Musi to być liczba całkowita od %1 do %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Ustaw wysokość zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Ustaw szerokość zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa wysokość wiersza. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa szerokość kolumny. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Ustaw domyślną wysokość wiersza</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Ustaw domyślną szerokość kolumny</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Minimalna liczba kolumn tabeli:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Minimalna liczba wierszy tabeli:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Liczba kolumn buforowych:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Liczba wierszy buforowych:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Rozmiar czcionki tabeli (liczba całkowita):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Rozmiar czcionki edytora tekstu (liczba całkowita):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Liczba miejsc dziesiętnych:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Liczba kolumn nagłówka:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Liczba wierszy nagłówka:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indeks pierwszej kolumny:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Może być dodatni, ujemny lub równy 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indeks pierwszego wiersza:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Ustaw domyślną szerokość kolumny:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Ustaw domyślną wysokość wiersza:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Ustaw maksymalną szerokość kolumny:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa maksymalna szerokość kolumny. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Ustaw maksymalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Ustaw maksymalną wysokość wiersza:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa maksymalna wysokość wiersza. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Ustaw maksymalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Ustaw minimalną szerokość kolumny:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa minimalna szerokość kolumny. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Ustaw minimalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Ustaw minimalną wysokość wiersza:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Nieprawidłowa minimalna wysokość wiersza. Wprowadź wartość od 1 do %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Ustaw minimalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Ustaw szerokość zaznaczonych kolumn:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Ustaw wysokość zaznaczonych wierszy:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Brak zapisanych filtrów</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(zapytaj)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Zastosuj zapisany filtr</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Nieprawidłowy filtr SQL</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Wprowadź wiersz lub kolumnę, w której ma działać ten zapisany filtr.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Wprowadź wiersz lub kolumnę.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Pozostaw puste, aby przy uruchomieniu filtru zostać zapytanym o lokalizację.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Przykłady:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Uruchom zapisany filtr w:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Lokalizacja zapisanego filtru:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Lokalizacja zostanie określona przy uruchomieniu)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Po uruchomieniu ten zapisany filtr pokaże tylko wiersze lub kolumny zgodne z jednym z ciągów filtru.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; to symbol wieloznaczny. Przykład: &lt;b&gt;abc*&lt;/b&gt; pasuje do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; i &lt;b&gt;&amp;&lt;/b&gt; to operatory LUB i ORAZ. Przykład: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; pasuje do &lt;b&gt;def123abc&lt;/b&gt; lub &lt;b&gt;ghi&lt;/b&gt;, ale nie do &lt;b&gt;abc&lt;/b&gt; ani &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIE) pasuje tylko do fraz, które nie spełniają warunku. Przykład: &lt;b&gt;!*abc*&lt;/b&gt; pasuje do &lt;b&gt;def&lt;/b&gt;, ale nie do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; i &lt;b&gt;&amp;gt;&lt;/b&gt; oznaczają MNIEJSZE NIŻ i WIĘKSZE NIŻ. Przykład: &lt;b&gt;&amp;lt;50&lt;/b&gt; pasuje do &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; i &lt;b&gt;&amp;gt;=&lt;/b&gt; oznaczają MNIEJSZE LUB RÓWNE i WIĘKSZE LUB RÓWNE. Przykład: &lt;b&gt;&amp;lt;=50&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; i &lt;b&gt;-&lt;/b&gt; po liczbie również oznaczają MNIEJSZE LUB RÓWNE i WIĘKSZE LUB RÓWNE. Przykład: &lt;b&gt;50+&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;70&lt;/b&gt;, ale nie do &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; między dwiema liczbami pasuje do liczb MIĘDZY nimi (włącznie). Przykład: &lt;b&gt;0-10&lt;/b&gt; pasuje do &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; i &lt;b&gt;10&lt;/b&gt;, ale nie do &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Flagi prefiksu zmieniają dopasowanie: &lt;b&gt;/c&lt;/b&gt; uwzględnia wielkość liter, &lt;b&gt;/r&lt;/b&gt; używa wyrażeń regularnych, a &lt;b&gt;/p&lt;/b&gt; dopasowuje w dowolnym miejscu komórki. Można je łączyć w dowolnej kolejności. Po flagach musi następować spacja, np. &lt;b&gt;/c Red&lt;/b&gt; lub &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; jako pierwszy znak nadal włącza wyrażenia regularne, jak wcześniej, i pomija całą powyższą składnię.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; to znak ucieczki. Użyj go, aby dopasować powyższe znaki (tzn. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; lub &lt;b&gt;\#&lt;/b&gt;). Użyj &lt;b&gt;\/&lt;/b&gt;, aby dopasować ukośnik, gdy jest pierwszym znakiem.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Uwaga: &lt;b&gt;#&lt;/b&gt; trzeba poprzedzić znakiem ucieczki tylko wtedy, gdy jest pierwszym znakiem. &lt;b&gt;/&lt;/b&gt; trzeba poprzedzić znakiem ucieczki tylko wtedy, gdy jest pierwszym znakiem i w przeciwnym razie zostałby odczytany jako flagi, np. &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Dopasowanie nie uwzględnia wielkości liter, chyba że użyto &lt;b&gt;/c&lt;/b&gt;. Wyrażenia regularne z &lt;b&gt;#&lt;/b&gt;, jak wcześniej, uwzględniają wielkość liter.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Wzorzec zapisanego filtru:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Tabela, dla której otwarto ten filtr, jest zamknięta.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Otwórz tabelę, aby ją filtrować.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Stosowanie filtru SQL...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtr zapisany.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filtr zastosowany do: %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Na przykład: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; lub &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Naciśnij Enter lub wpisz &lt;b&gt;\t&lt;/b&gt;, aby użyć tabulatora.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Wybierz opcję podziału:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Podziel według ogranicznika</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Podziel według indeksu</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Wpisz ogranicznik:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Naciśnij Enter, aby nie używać ogranicznika. Każdy znak zostanie oddzielony.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Liczby oddzielaj spacjami.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Wpisz indeksy:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Przykład: dane wejściowe &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; zmienia się w &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Należy wprowadzić prawidłowy indeks (lub indeksy).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Liczba wierszy (lub kolumn – zobacz przykłady poniżej):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 wierszy</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 kolumn</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Liczba kolumn (lub wierszy – zobacz przykłady poniżej):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 kolumn</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; lub &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 wierszy</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nie określono kształtu)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>wiersz</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolumna</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%2: %1, %4: %3</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Wybierz format analizy:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Wykryj format automatycznie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Ogranicznik</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(tab)</source>
        <translation>(tab)</translation>
    </message>
    <message>
        <source>Insert or Overwrite?</source>
        <translation>Wstawić czy zastąpić?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Wstaw nowe kolumny</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Zastąp istniejące dane</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Wybierz format wklejania:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabela (pomiń puste komórki)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Zwykły tekst (jedna kolumna)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Wybierz motyw:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Domyślny motyw jasny:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Domyślny motyw ciemny:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Wybierz język:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Sprawdzanie pustych komórek...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Nowy plik:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nowy folder:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>W tej lokalizacji istnieje już plik lub folder.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Nie udało się utworzyć pliku.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Nie udało się utworzyć folderu.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wybierz co najmniej jeden plik do otwarcia.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Pliki tabel (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Czy na pewno chcesz usunąć plik %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nie usuwaj</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Nie można usunąć pliku:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Nie znaleziono folderu danych aplikacji.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Nie można utworzyć folderu danych aplikacji.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Nie można otworzyć folderu danych aplikacji.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Zasady BOM dla istniejących plików Unicode:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Zachowaj istniejący stan BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Zawsze zapisuj BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nigdy nie zapisuj BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Zapisuj BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Nie zapisuj BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Zadokowany</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Oddzielny</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Zasady BOM dla nowych plików UTF-8:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Zasady BOM dla nowych plików UTF-16 i UTF-32:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Położenie panelu konsoli:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Położenie panelu analizy danych:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Położenie panelu edytora tekstu:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Przełącz autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Przełącz autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Użyj DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Użyj serwera debugowania PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Skonfiguruj debugowanie</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Konfiguracja debugowania:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>Wybrane polecenie terminala nie ma składni.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Nie można otworzyć terminala.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Terminal jest zajęty wykonywaniem innego polecenia.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zastąp wszystko</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Wykonać %1 zastąpienie w %2 plikach?</numerusform>
            <numerusform>Wykonać %1 zastąpienia w %2 plikach?</numerusform>
            <numerusform>Wykonać %1 zastąpień w %2 plikach?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Nie zastępuj</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Przygotowywanie zmian skryptu...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Nieprawidłowe dane operacji skryptu: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Brak aktywnej tabeli.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Brak aktywnego modelu.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Trwa już inna operacja na komórkach.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Skrypt zakończył grupę cofania, która nie była otwarta.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Nieprawidłowe dane zapisów wtyczki: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Nieprawidłowe dane polecenia skryptu.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>W danych polecenia skryptu brakuje nazwy polecenia.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Nieznane polecenie skryptu: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Paleta poleceń została anulowana.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Polecenie nie zostało ukończone.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Zmiana wprowadzana przez skrypt została anulowana.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Uruchom skrypt: zmiana rozmiaru wierszy/kolumn</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Nieprawidłowe dane operacji filtru skryptu: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>Operacja filtru skryptu jest nieprawidłowa dla bieżącego stanu tabeli.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Grupa cofania skryptu jest już aktywna.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Wartością %1 musi być true lub false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Wartością %1 musi być liczba całkowita nie mniejsza niż %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Wartością %1 musi być liczba całkowita.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Dostęp do ustawienia nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Nieprawidłowe dane ustawienia skryptu.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Nieznane ustawienie skryptu: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Nieznana akcja ustawienia skryptu.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Nieznane kodowanie.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Nieznany standard analizy.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Nieznany koniec linii.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Nieznana kolejność daty.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Nieznany tryb obsługi plików.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Nieznany format liczb.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Nieobsługiwane ustawienie tabeli.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Nieznane zasady BOM.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Nieznany język.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Nieznane zachowanie odświeżania.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Nieznany typ UUID.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Nieznana czcionka: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Nieznany motyw: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Nieznane położenie panelu.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Scalanie nie dało wyniku.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowane.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Scalanie nie dało tabeli.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Nie można otworzyć wyniku scalania.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Otwieranie scalonej tabeli...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Nie można uruchomić zewnętrznego edytora tekstu &quot;%1&quot;. Wybierz inny w ustawieniu &quot;Zewnętrzny edytor tekstu&quot;.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Zatrzymaj nagrywanie makra</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Nagrywanie makra</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Zatrzymać nagrywanie bieżącego makra?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Kontynuuj nagrywanie</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Polecenie Zatrzymaj nagrywanie makra jest niedostępne.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsola</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analiza pliku - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Otwórz lub zamknij pasek boczny (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Otwórz lub zamknij właściwości pliku (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Wykonywanie zapytania SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Edycja strumieniowa</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>%1 SQL</source>
        <translation>%1 SQL</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtry: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Ogranicznik: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Ograniczniki (wczytywanie, zapis): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Transponowana</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Średnia: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Suma: ...    Średnia: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%2: %L1 × %4: %L3</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Zaznaczone – %2: %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">komórka</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">komórki</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Zaznaczone – %2: %1, %4: %3</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Zaznaczone: %1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Długość komórki: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Nagrywanie...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>W operacji open_table skryptu brakuje ścieżki pliku.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Tablica wpisów set_values musi zawierać obiekty.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Nieobsługiwana operacja skryptu: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Nie można utworzyć polecenia skryptu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>Operacja skryptu &quot;%1&quot; jest nieprawidłowa dla bieżącego stanu tabeli.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Nieprawidłowe dane sort_data skryptu.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Nieprawidłowe dane sort skryptu.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Nieprawidłowy kierunek duplikowania w skrypcie.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Nieprawidłowy typ końca linii w skrypcie.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Nieprawidłowy typ kodowania w skrypcie.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Nieprawidłowy standard analizy w skrypcie.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Nieprawidłowe dane operacji zmiany rozmiaru w skrypcie.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>Zaznaczenie skryptu ma nieprawidłową komórkę główną.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>Komórka główna zaznaczenia skryptu musi wskazywać jedną komórkę.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>Komórka główna zaznaczenia skryptu leży poza zaznaczeniem.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Wewnętrzny błąd zakresu skryptu.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>Operacja skryptu &quot;%1&quot; ma nieprawidłowe dane &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Otwórz &amp;ostatni plik</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opcje zapisu</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informacje o lokalizacji pliku</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dane</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Przenieś</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Wstaw</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Duplikuj</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtr</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>U&amp;kryj/pokaż</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponuj</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>W&amp;ielkość liter</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Liczby</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>Wiele ko&amp;mórek</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>&amp;Operacje na tekście</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Zaznaczenie</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>Wy&amp;szukiwanie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Rozmiar tabeli</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Rozmiar &amp;siatki</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Wygląd siatki</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Etykiety wierszy i kolumn</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Nagłówki</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Okienka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>P&amp;rzejdź</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Pre&amp;ferencje</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 wiersz</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 wiersz</numerusform>
            <numerusform>%1 wiersze</numerusform>
            <numerusform>%1 wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 kolumna</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 kolumna</numerusform>
            <numerusform>%1 kolumny</numerusform>
            <numerusform>%1 kolumn</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 komórka</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 komórka</numerusform>
            <numerusform>%1 komórki</numerusform>
            <numerusform>%1 komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Zaznaczone: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Zaznaczone: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Scal pliki - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Pliki do scalenia</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opcje scalania</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Dodaj co najmniej dwa pliki, aby rozpocząć konfigurowanie scalania.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Anulowanie scalania...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Kolumny (zaznacz kolumny kluczy)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Wyróżnione kolumny występują w wybranym pliku. Zaznacz kolumny, które identyfikują pasujące rekordy w różnych plikach.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Wybór rekordów</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Określa, które rekordy z kluczami trafią do scalonego wyniku. Niedostępne, dopóki nie zostanie zaznaczona co najmniej jedna kolumna klucza.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Suma zbiorów</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Uwzględnij każdy rekord, którego klucz występuje w którymkolwiek z wybranych plików.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Część wspólna</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Uwzględnij tylko rekordy, których klucz występuje w każdym z wybranych plików.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Kolejność wierszy</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Według plików w kolejności listy</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Kolejność rosnąca</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Kolejność malejąca</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Konflikty kolumn</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Określa sposób obsługi kolumn niebędących kluczami o tej samej nazwie. Niedostępne, dopóki nie zostanie zaznaczona co najmniej jedna kolumna klucza.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Uwzględnij wszystkie kolumny</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Zachowaj każdą kolumnę źródłową i dodaj etykietę pliku, aby zduplikowane nazwy kolumn pozostały rozdzielone.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Scal kolumny o tej samej nazwie w jedną kolumnę wyjściową, łącząc niepuste wartości tekstowe.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Wybierz jedną</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Scal kolumny o tej samej nazwie w jedną kolumnę wyjściową, biorąc jedną niepustą wartość według wybranej reguły.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Specjalna obsługa liczb</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Gdy wszystkie kolidujące wartości są liczbami, połącz je wybranym obliczeniem liczbowym zamiast obsługi tekstowej.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Umieść etykietę pliku przed oryginalną nazwą kolumny.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufiks</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Umieść etykietę pliku po oryginalnej nazwie kolumny.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Użyj nazwy każdego pliku źródłowego jako etykiety zduplikowanych kolumn.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Użyj pozycji pliku źródłowego na liście jako etykiety zduplikowanych kolumn.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Oddziel za pomocą:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Tekst wstawiany między etykietą pliku a oryginalną nazwą kolumny.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Tekst używany do łączenia kilku niepustych wartości w połączonej kolumnie.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Preferowany plik</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Użyj wartości z wybranego pliku, jeśli istnieje, a w przeciwnym razie pierwszej niepustej wartości.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Preferowany plik źródłowy dla konfliktów w trybie Wybierz jedną.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Pierwsza niepusta</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Użyj pierwszej niepustej wartości w kolejności listy plików.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Obliczenie liczbowe używane, gdy wszystkie kolidujące wartości są liczbami.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametry bieżącego pliku</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Ogranicznik:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard analizy:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówka:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Podgląd bieżącego pliku</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Podgląd bieżącego pliku - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (obcięty)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> Pominięto %1 wiersz z powtórzonym kluczem.</numerusform>
            <numerusform> Pominięto %1 wiersze z powtórzonym kluczem.</numerusform>
            <numerusform> Pominięto %1 wierszy z powtórzonym kluczem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Dodaj co najmniej dwa pliki, aby wyświetlić podgląd scalania.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Błąd podglądu: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Wynik końcowy może wyglądać inaczej, ponieważ pliki zostały obcięte na potrzeby podglądu)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Podgląd zaktualizowany.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wybierz co najmniej dwa pliki do scalenia.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Scalanie...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Scalanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowane.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Scalanie plików...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta poleceń</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 nie jest obsługiwanym typem pliku.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 jest już na liście.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Dodano %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Wybierz pliki do scalenia</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Obsługiwane pliki (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Dodaj pliki do scalenia</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wybierz spośród otwartych kart, ostatnich plików lub folderów paska bocznego.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Przeniesiono %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Usunięto %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Usuń ten plik</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Otwórz adres URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>Przygotowywanie do wczytania pliku...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Wczytywanie...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Przygotowywanie do zapisu pliku...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Zapisywanie...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Paleta poleceń</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Wariancja</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Odch. std.</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Kopiuj zaznaczone komórki</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Kopiuj całą tabelę</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Suma końcowa</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Suma końcowa</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Nagłówki z lewej</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Nagłówki u góry</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Miary</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Dodaj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Zamień lewe i górne</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Wariancja</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Odch. std.</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Obliczanie tabeli przestawnej...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Obliczanie tabeli przestawnej zostało zatrzymane.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Wypełnij listę Dane, aby zobaczyć tabele.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Użyj przycisku &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Dodaj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Wybierz co najmniej jedną miarę.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Wybierz też co najmniej jedną miarę.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; to łańcuch dowiązań, który się nie kończy.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>ABI wtyczki nie pasuje do tej aplikacji (wymagana rewizja %1). Skompiluj ponownie lub zaktualizuj wtyczkę.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Rewizje ABI w manifeście i pliku binarnym wtyczki są niezgodne.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Wtyczka została skompilowana dla innego systemu operacyjnego.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Wtyczka nie zawiera architektury procesora aplikacji (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Wtyczka używa niezgodnych ustawień środowiska uruchomieniowego C++. Skompiluj ją ponownie narzędziami aplikacji.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Wtyczka wymaga niezgodnego środowiska uruchomieniowego Qt (%1; środowisko aplikacji: %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Tryby debug/release wtyczki i aplikacji nie są zgodne.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Nieprawidłowa minimalna wersja aplikacji w metadanych wtyczki.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Wymaga programu Zelbrix w wersji %1 lub nowszej.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Uwzględniaj wielkość liter (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Wyrażenia regularne (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Tylko całe wyrazy (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Zamknij (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Znajdź wszystkie</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Zastąp następny</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Zastąp poprzedni</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zastąp wszystkie</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nie znaleziono dopasowań.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>Znaleziono 1 dopasowanie:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>Znaleziono %n dopasowanie:</numerusform>
            <numerusform>Znaleziono %n dopasowania:</numerusform>
            <numerusform>Znaleziono %n dopasowań:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Formuły</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skrypty</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Nie można utworzyć folderu docelowego: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Nie można utworzyć folderu docelowego: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Nie można usunąć istniejącego pliku: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Nie można otworzyć pliku źródłowego &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Nie można otworzyć pliku docelowego &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać pliku &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Nie można zapisać pliku &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Instalacja wtyczki została anulowana.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Folder źródłowy nie istnieje: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Nie można utworzyć współdzielonego folderu Pythona: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Nie można utworzyć folderu znaczników odinstalowania wtyczek: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Nie można zapisać znacznika odinstalowania wtyczki: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Nie można oznaczyć wtyczki do usunięcia: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Nie można usunąć folderu: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Nie można usunąć pliku: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Nie można utworzyć folderu tymczasowego.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Nie można wyodrębnić pakietu: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>Brak pliku manifest.json w pakiecie.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>Nieprawidłowy plik manifest.json.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>Brak plugin_id w pliku manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>Nieprawidłowy plugin_id w pliku manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Weryfikacja podpisu nie powiodła się: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Nie można skopiować plików wtyczki: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Nie można przenieść &apos;%1&apos; do &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Nie można zainstalować współdzielonych plików Pythona: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Nie można utworzyć folderu konfiguracji wtyczki.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Pliki wtyczki zostały zainstalowane, ale nie udało się jej wczytać.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>W pakiecie zależności Pythona brakuje możliwości python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>W pakiecie zależności Pythona brakuje zawartości python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Nie można zainstalować metadanych zależności Pythona: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Dowiązania symboliczne nie są dozwolone w pakietach wtyczek: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Brak oczekiwanej biblioteki wtyczki: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Oczekiwanej biblioteki wtyczki nie można wczytać: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Wtyczki są wyłączone w tej sesji.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Pominięto po przerwanym uruchamianiu wtyczek. Wybierz Ponów próbę, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Nie można zapisać rekordu odzyskiwania uruchamiania wtyczek.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Wtyczka nie implementuje interfejsu wtyczek programu %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Nie można utworzyć instancji wtyczki.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Nie można przekształcić obiektu wtyczki w interfejs wtyczek programu %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Wtyczka o nazwie &quot;%1&quot; jest już wczytana z %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Inicjalizacja wtyczki nie powiodła się.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Nie znaleziono wtyczki.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Nie można wyczyścić rekordu odzyskiwania uruchamiania wtyczek.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Nie można wczytać wtyczki.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Ostrzeżenie: tej wtyczki nie można uruchomić, dopóki nie zostanie zainstalowany pakiet Zależność Pythona.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Wyłączona: weryfikacja podpisu lub skrótu plików wtyczki nie powiodła się.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Wyłączona: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Zależność Pythona</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Zainstalowane współdzielone wbudowane środowisko uruchomieniowe Pythona i pliki pomocnicze Pythona używane przez wtyczki oparte na Pythonie.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Przykładowa wtyczka prezentująca system wtyczek programu %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Dodaje do programu %1 formuły oparte na Pythonie, dzięki którym można obliczać wartości bezpośrednio w komórkach.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Dodaje do programu %1 skrypty oparte na Pythonie z zapytaniami palety poleceń i dostępem do poleceń cofania.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Polecenia terminala</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Dodaje do programu %1 wielokrotnego użytku polecenia terminala, dzięki którym można uruchamiać procesy powłoki w kontekście bieżącej tabeli.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Nie znaleziono wtyczki: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Nie można usunąć współdzielonych plików Pythona: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Nie można usunąć folderu konfiguracji wtyczki: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Nie można otworzyć pliku do weryfikacji skrótu: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Niezgodność skrótu dla: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Niebezpieczna ścieżka w hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Nieobsługiwany wpis systemu plików w pakiecie wtyczki: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Niebezpieczna ścieżka pliku w pakiecie wtyczki: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Nie można usunąć pliku pamięci podręcznej kodu bajtowego Pythona: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Brak podpisanego pliku w pakiecie wtyczki: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>W pakiecie wtyczki jest niepodpisany plik: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Oczekiwana biblioteka wtyczki nie jest podpisana: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Brak pliku signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>Nieprawidłowy plik signature.json.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Brak pola signature w pliku signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Brak pliku hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Weryfikacja podpisu Ed25519 nie powiodła się.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>Nieprawidłowy plik hashes.json.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Plik hashes.json nie zawiera żadnych plików.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Nieprawidłowy manifest wtyczki.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Wtyczka nie implementuje interfejsu wtyczek programu Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>Brak pliku manifest.json w katalogu głównym pakietu wtyczki.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Przez %1 s nie nadeszły żadne dane.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Wtyczki</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Instaluj wtyczki i zarządzaj nimi. Akcje wczytanych wtyczek pojawiają się w menu Narzędzia i w panelu narzędzi pomocniczych. Przeciągnij i upuść pliki lub kliknij Zainstaluj z pliku.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Zainstaluj z pliku...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Zainstaluj wtyczkę z pliku</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Pobierz wtyczki...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Pobierz wtyczki z katalogu programu %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Zainstalowane wtyczki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (dostępna %2)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Zainstalowana jest wersja %1. Dostępna jest wersja %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Wyświetl dokumentację</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Dokumentacja niedostępna</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Ponów próbę wczytania tej wtyczki</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Brak dostępnych aktualizacji</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uaktualnij</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Odinstaluj %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Potwierdź odinstalowanie</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Czy na pewno chcesz odinstalować wtyczkę &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Wybierz pakiet wtyczki</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Pakiety wtyczek (*.zbrx-plugin *.zbrx-dependency);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Wtyczka skryptów</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formuła</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Wtyczka formuł</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Polecenie terminala</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Wtyczka poleceń terminala</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Wtyczka %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; nie wskazuje żadnego folderu wtyczki.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Folder konfiguracji jest nieznany.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Pod &quot;%1&quot; istnieje już inna kopia zapasowa.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Nie można utworzyć folderu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferencje - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiaturowe</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opcje rozszerzeń plików</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Wtyczki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Drukuj - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Podgląd pokazuje pierwsze %1 z %2 stron; drukowane są wszystkie.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Nie można utworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Sprawdź, czy folder istnieje i czy masz w nim uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Drukowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Nie można rozpocząć drukowania.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Sprawdź połączenie i ustawienia drukarki.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Wystąpił nieznany błąd podczas tworzenia pliku PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>Utworzono plik PDF</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Plik PDF został pomyślnie utworzony.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Czy chcesz otworzyć plik, czy folder, w którym się znajduje?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Eksportowanie do PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Ustawienia strony</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetry</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Rozmiar strony:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marginesy:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Drukuj do pliku (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrotna kolejność</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Plik wyjściowy:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopie:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Długa krawędź (pionowo)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Krótka krawędź (poziomo)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Druk dwustronny:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Zakres wydruku</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Drukuj wszystko</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Zakres stron:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Przykład: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Tylko zaznaczenie:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opcje CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Nagłówki:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Nagłówki wierszy</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Nagłówki kolumn</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etykiety:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etykiety wierszy</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etykiety kolumn</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Linie siatki:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linie siatki wierszy</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linie siatki kolumn</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Wyśrodkuj na stronie:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>W pionie</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>W poziomie</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Różne:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Tytuł pliku</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numery stron</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Wierszami</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Kolumnami</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Kolejność stron:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Pliki PDF (*.pdf);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWidget</name>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
</context>
<context>
    <name>PythonTerminalWidget</name>
    <message>
        <source>Failed to start Python process: </source>
        <translation>Nie można uruchomić procesu Pythona: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Zainstaluj Python 3 lub dodaj go do zmiennej PATH, a następnie zamknij tę kartę i ponownie uruchom konsolę.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Proces Pythona zakończył działanie.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Kopiuj wszystkie dane wyjściowe</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Wyczyść historię poleceń</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Kopiuj historię poleceń</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Zapisz dane wyjściowe w pliku...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Zapisz dane wyjściowe</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Nie można zapisać danych wyjściowych w %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(pusta tabela)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Nie wybrano pliku dla kolumny A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nie wybrano kolumny dla A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Nie wybrano pliku dla kolumny B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nie wybrano kolumny dla B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowane.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wybierz co najmniej dwa pliki do scalenia.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Scalanie wymaga co najmniej dwóch prawidłowych plików.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Ta konfiguracja scalania nie dała żadnych wierszy.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Nie można zapisać wyniku scalania: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Nie można utworzyć pliku wyniku scalania: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Nie można sfinalizować pliku wyniku scalania: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Nazwa kolumny w cudzysłowie jest niekompletna.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Nie można zinterpretować &quot;%1&quot; jako komórki, wiersza ani kolumny.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Zakres jest niekompletny.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Użyj nazwy kolumny w cudzysłowie samej lub z jednym numerem wiersza.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Użyj numeru wiersza z nazwą kolumny w cudzysłowie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Nazwa kolumny &quot;%1&quot; występuje więcej niż raz.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono nazwy kolumny &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Wiersz %1 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Ta kolumna jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Kolumna %1 jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Samodzielny symbol nieskończoności wymaga skończonego początku.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Zakres wymaga skończonego początku.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Zakresy od wiersza do kolumny nie są obsługiwane.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Ten zakres nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Użyj jednego zakresu wierszy i jednego zakresu kolumn.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Brak aktywnej tabeli.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Wprowadź zakres.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Między przecinkami jest pusty zakres.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Użyj jednej komórki, wiersza lub kolumny albo dwóch takich elementów rozdzielonych spacją lub &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Nieprawidłowy zakres &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Komórka %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Wiersz %1, kolumny %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Wiersze %1, kolumna %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Wiersze %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Wiersze %1, kolumny %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Kolumny %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Anulowano zmiany komórek.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Dane set_cells muszą być tablicą.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Tablica set_cells musi zawierać obiekty.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Każdy wpis set_cells musi zawierać prawidłowe wartości row i col.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Dane set_cells nie mogą zawierać zduplikowanych współrzędnych.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Nieprawidłowe współrzędne zakresu skryptu.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Nieprawidłowy typ filtru skryptu.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Filtry skryptu wymagają zakresów wierszy lub kolumn.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Brak obiektu zakresu.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Nieprawidłowy zakres skryptu.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Brak zakresu skryptu.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Nieprawidłowy typ zakresu skryptu.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Nagrywanie makra już trwa.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Nie trwa żadne nagrywanie makra.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Nie można przenieść pliku konfiguracji: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migracja konfiguracji</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Nieukończona migracja konfiguracji nie pasowała już do plików konfiguracji. Odłożono ją w %1, a pliki pozostawiono bez zmian.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Odłożono go jako %2, a program uruchamia się z domyślnymi ustawieniami tego pliku.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Nie można ukończyć migracji konfiguracji. Twoje oryginalne pliki zostały zachowane.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Element o nazwie &quot;%1&quot; już istnieje.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Nie można odłożyć nieczytelnego pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Nie można utworzyć folderu konfiguracji aplikacji.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Nieczytelny plik &quot;%1&quot; zachowano jako &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Nie można utworzyć folderu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>bez tytułu</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Wprowadź warunek SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 wymaga dokładnie jednego argumentu w znaku %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 wymaga dokładnie %2 argumentów w znaku %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 wymaga co najmniej %2 argumentów w znaku %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 wymaga od %2 do %3 argumentów w znaku %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>Warunek jest zbyt długi: może zawierać najwyżej %1 wyrazów i operatorów.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Nieoczekiwany element &apos;%1&apos; w znaku %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Zbyt głębokie zagnieżdżenie warunku w znaku %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Oczekiwano NULL po IS w znaku %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Oczekiwano AND w wyrażeniu BETWEEN w znaku %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Oczekiwano &apos;(&apos; po IN w znaku %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Oczekiwano &apos;)&apos; po liście IN w znaku %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Nieobsługiwany operator &apos;%1&apos; w znaku %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Nieobsługiwana funkcja &apos;%1&apos; w znaku %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Oczekiwano &apos;)&apos; po argumentach %1 w znaku %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Oczekiwano &apos;)&apos; w znaku %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Nieprawidłowa liczba &apos;%1&apos; w znaku %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Oczekiwano wartości, nazwy kolumny lub wyrażenia w znaku %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Nazwa kolumny &apos;%1&apos; jest niejednoznaczna. Użyj unikatowej nazwy nagłówka.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Nieznana kolumna &apos;%1&apos;. Nazwy kolumn pochodzą z ostatniego wiersza nagłówka.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Niezakończony literał ciągu w znaku %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Niezakończony identyfikator w cudzysłowie w znaku %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Nieoczekiwany znak &apos;%1&apos; w znaku %2.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Obliczanie
histogramu...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Karta %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>Nagłówek migawki odzyskiwania jest zbyt duży.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operacja odzyskiwania została anulowana.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>Migawka odzyskiwania jest uszkodzona lub ma nieobsługiwany format.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Nie można zapisać całego pliku odzyskiwania.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Plik odzyskiwania &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Nie można zablokować pliku odzyskiwania do zapisu: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Nie można zastąpić pliku: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Nie można otworzyć pliku do zapisu: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Nie można usunąć pliku odzyskiwania: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>Lista plików odzyskiwania zawiera nieprawidłową lokalizację.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>Migawka odzyskiwania zawiera nieprawidłową lokalizację pliku.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Nie można odczytać listy plików odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Nie można utworzyć folderu odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>Migawka odzyskiwania zawiera nieprawidłowe dane tabeli.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Nie można ukończyć operacji odzyskiwania.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Operacja odzyskiwania już trwa.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Okno odzyskiwania</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Brak kopii tego niezapisanego dokumentu. Nie można go przywrócić.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Nie można zapisać preferencji uruchamiania okna odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Nie można otworzyć odzyskanego dokumentu.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Odzyskiwanie dokumentu...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Zamknij %1 przed zastąpieniem.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatyczna migawka odzyskiwania</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operacja odzyskiwania została anulowana.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Zachowywanie źródła odzyskiwania...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Plik został zapisany, ale nie można zaktualizować jego migawki odzyskiwania.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Przenoszenie plików odzyskiwania...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Zapisywanie migawki odzyskiwania...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Nie można wczytać danych źródłowych.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Dane źródłowe zmieniły się od utworzenia tej migawki odzyskiwania. Pliki odzyskiwania zostały zachowane.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>Migawka odzyskiwania zawiera nieprawidłowe wymiary tabeli.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Ten plik jest otwarty i ma niezapisane zmiany. Zamknij go przed zastosowaniem decyzji o odzyskiwaniu.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Okno odzyskiwania</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Nie znaleziono migawek odzyskiwania.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Czas migawki</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Dla zaznaczonych plików:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Zachowaj tylko odzyskaną wersję. Usuń ostatnio zapisany plik.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Zachowaj tylko ostatnio zapisaną wersję. Usuń jej migawkę odzyskiwania.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Zachowaj obie wersje. Użyj oryginalnej nazwy dla odzyskanej wersji.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>Do nazwy ostatnio zapisanej wersji zostanie dodane &quot;before_recovery&quot;.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Zachowaj obie wersje. Użyj oryginalnej nazwy dla ostatnio zapisanej wersji.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>Do nazwy odzyskanej wersji zostanie dodane &quot;recovered&quot;.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Otwórz:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Odzyskane pliki</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Ostatnio zapisane pliki</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Dla zaznaczonych niezapisanych dokumentów:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Otwórz w niezapisanej tabeli.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Odrzuć.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Pokazuj to okno przy uruchamianiu, gdy ma to zastosowanie.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Brak oryginalnego pliku. Jego dane odzyskiwania są nadal dostępne.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(niezapisany dokument)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Program Zelbrix został nieprawidłowo zamknięty i znaleziono następujące migawki odzyskiwania. Co chcesz z nimi zrobić?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Spowoduje to usunięcie plików odzyskiwania tych dokumentów. Czy na pewno?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Spowoduje to usunięcie ostatnio zapisanych wersji tych plików i zastąpienie ich odzyskanymi wersjami. Czy na pewno?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Te pliki mają kilka oczekujących migawek. Ich odzyskane wersje zostaną zapisane jako osobne pliki, a oryginały zostaną zachowane.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Zastąp zapisane wersje</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Usuń pliki odzyskiwania</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Zastosowano do %1 z %2 zaznaczonych elementów.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Odzyskiwanie zostało anulowane.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Wskaż nazwę pliku, aby zobaczyć szczegóły.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Zamknij %1 przed zastąpieniem.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Nie można zamknąć pliku w celu odzyskania.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Miejsce docelowe już istnieje: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Nie można zachować ostatnio zapisanego pliku: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Nie można zapisać odzyskanego pliku: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Odzyskany plik został zapisany, ale nie można usunąć poprzedniej wersji: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Usuwanie plików odzyskiwania...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Odzyskiwanie pliku...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; ma więcej niż %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Nie można odczytać &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Folder tymczasowy jest niedostępny.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Nie można zablokować folderu tymczasowego &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Wprowadź wartość.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; nie jest prawidłową lokalizacją komórki.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; nie jest prawidłowym zakresem.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; nie jest prawidłową nazwą kolumny.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; nie jest prawidłowym numerem wiersza.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; nie jest prawidłową literą kolumny.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; nie jest prawidłowym numerem kolumny.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Niestandardowy walidator zapytania zgłosił błąd.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Błąd walidacji</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Wartość nie spełnia wymaganych kryteriów.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Nieprawidłowe dane wejściowe</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Nieprawidłowa liczba całkowita</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nieprawidłowa liczba</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Menedżer skryptów</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>Autodopasowanie</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Bez autodopasowania</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Bez uwzględniania wielkości liter</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Wykrywaj</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Nie wykrywaj</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Przyciemnione</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Nieprzyciemnione</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Niezablokowane</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Wyróżnione</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Niewyróżnione</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Nie ignoruj</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Zachowywane</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Niezachowywane</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Cieniowane</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Niecieniowane</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Widoczne</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Przyciągaj</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Nie przyciągaj</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Wyciszaj</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Nie wyciszaj</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Nie synchronizuj</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisuj</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Ogranicznik</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard analizy</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Koniec linii</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Zapisuj BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Zapisuj z końcowymi ogranicznikami</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignoruj transpozycję tabeli przy zapisie</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Zasady BOM dla istniejących plików Unicode</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Zasady BOM dla nowych plików UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Zasady BOM dla nowych plików UTF-16 i UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Zachowanie po zmianie pliku poza programem</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Zewnętrzny edytor tekstu</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Zapisuj po każdej edycji</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Usuwaj zbędne wiersze/kolumny przy zapisie pliku</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatyczna migawka odzyskiwania</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Autopodpowiedzi podczas edycji</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Tryb obsługi plików</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Zachowuj sortowanie i filtry przy odświeżaniu pliku</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Pozwól panelowi edytora komórek przechwytywać klawisze nawigacji</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Sortowanie z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Format liczb</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Kolejność daty</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Typ UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Pokazuj pasek kart</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Pokazuj pasek boczny</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Pokazuj panel narzędzi pomocniczych</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Pokazuj panel edytora tekstu</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Pokazuj panel analizy danych</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Pokazuj panel konsoli</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Pokazuj panel edytora komórek</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Pokazuj otwarte pliki na pasku bocznym</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Pokazuj foldery na pasku bocznym</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Położenie panelu edytora tekstu</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Położenie panelu analizy danych</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Położenie panelu konsoli</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Przyciągaj do wiersza po przewinięciu</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Przyciągaj do kolumny po przewinięciu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Pokazuj białe znaki</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Zachowuj stan edytora między sesjami</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Minimalna liczba wierszy tabeli</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Minimalna liczba kolumn tabeli</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Liczba wierszy buforowych</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Liczba kolumn buforowych</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Domyślna wysokość wiersza</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Domyślna szerokość kolumny</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Minimalna wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Minimalna szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maksymalna wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maksymalna szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Cieniuj co drugi wiersz</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Cieniuj co drugą kolumnę</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Wyróżniaj wiersz głównej zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Wyróżniaj kolumnę głównej zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Przyciemniaj poza obszarem danych</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Pokazuj etykiety kolumn</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Pokazuj etykiety wierszy</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indeks pierwszego wiersza</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indeks pierwszej kolumny</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Oznaczaj kolumny literami</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Liczba wierszy nagłówka</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Liczba kolumn nagłówka</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Wyróżniaj wiersze nagłówka</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Wyróżniaj kolumny nagłówka</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Blokuj wiersze nagłówka</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Blokuj kolumny nagłówka</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Synchronizuj okienka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Domyślny motyw jasny</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Domyślny motyw ciemny</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Czcionka tabeli</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Rozmiar czcionki tabeli</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Czcionka edytora tekstu</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Rozmiar czcionki edytora tekstu</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mapa online</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Wykrywaj typ importowanego pliku przy otwieraniu</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Wyciszaj ostrzeżenia autodopasowania</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Limit pamięci historii cofania (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Miesiąc dzień rok</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dzień miesiąc rok</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Rok miesiąc dzień</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Zachowaj stan BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Zawsze zapisuj</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Nigdy nie zapisuj</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Tryb edycji strumieniowej</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Tryb tylko do odczytu</translation>
    </message>
    <message>
        <source>Windows (CRLF)</source>
        <translation>Windows (CRLF)</translation>
    </message>
    <message>
        <source>Unix/Linux (LF)</source>
        <translation>Unix/Linux (LF)</translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation>Separator rekordów</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Zapisuj BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Nie zapisuj BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Kropka dziesiętna (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Przecinek dziesiętny (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Zadokowany</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Oddzielny</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Odśwież automatycznie.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Zapytaj mnie, co zrobić.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Zignoruj (nie rób nic).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Losowy (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Uporządkowany według czasu (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Ustawienia globalne</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Ustawienia globalne są stosowane natychmiast do wszystkich plików.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Domyślne ustawienia tabel</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Domyślne ustawienia tabel dotyczą tylko nowo otwieranych plików.&lt;br&gt;Aby zmienić ustawienia bieżącego pliku, użyj okienka Właściwości pliku.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Przywrócić domyślne wartości wszystkich ustawień?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Dodaj skrót</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Edytuj skrót</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Naciśnij wybrany skrót, a następnie kliknij Zapisz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderWidget</name>
    <message>
        <source>Add alternate shortcut</source>
        <translation>Dodaj skrót alternatywny</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Kliknij, aby nagrać ten skrót</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Edytuj ten skrót</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Usuń ten skrót</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Kliknij skrót, aby go edytować. Dodaj kolejne przyciskiem &quot;+&quot;. Usuń przyciskiem &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Przywróć domyślne skróty</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Brak konfliktów</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Pokazywane konflikty (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Pokaż konflikty (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Pokaż tylko polecenia z kolidującymi skrótami.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Nie znaleziono kolidujących skrótów. Kliknij, aby wrócić do pełnej listy skrótów.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Nie znaleziono kolidujących skrótów.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Nieprawidłowy skrót: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Przywrócić domyślne skróty wszystkich poleceń?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Następujące skróty są przypisane do kilku poleceń.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Jeśli konflikty nie zostaną rozwiązane, te skróty nie będą działać w żadnym z poleceń.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Czy mimo to chcesz zamknąć, czy pozostać i je poprawić?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Pozostań i popraw</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Zamknij wszystkie pozostałe pliki</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Zamknij wszystkie pliki powyżej</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Zamknij wszystkie pliki poniżej</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Pokaż folder w systemie plików</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Otwórz terminal w folderze</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Usuń folder z paska bocznego</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ukryj pasek boczny</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwarte pliki</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ukryj otwarte pliki</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Pokaż otwarte pliki</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ukryj foldery</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Pokaż foldery</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Brak tabeli źródłowej do podziału.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Nie podano folderu wyjściowego.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Nie można utworzyć folderu wyjściowego: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Podział nie dał żadnych plików wyjściowych.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Nie można zapisać pliku podziału: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Podział anulowany.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Puste)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Nieliczbowe</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Podziel plik - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Wybierz kolumnę</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Wpisz nazwę kolumny:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Brak)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Przykład: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Jeśli nie podano jawnie, przyjmowane jest 0.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(W nawiasach)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Podział na równe części</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Zakresy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separatory</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Liczba plików</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Wierszy na plik</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Kolumn na plik</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Kolumna do oceny:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grupuj według:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Pierwsza litera</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Wartość liczbowa</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Przy każdej zmianie</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Połącz wpisy o tej samej wartości</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Zdefiniuj jawnie (oddziel spacją lub przecinkiem)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Liczba liter na grupę</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Liczba podziałów</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Wiersze początkowe (oddziel spacją lub przecinkiem):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Użyj zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Kolumny początkowe (oddziel spacją lub przecinkiem):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Użyj zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Puste wiersze</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Reguła</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolumna:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Zawiera</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Działanie końcowe</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Otwórz pliki po podziale</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nazwy plików</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerowane</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Według indeksów wierszy/kolumn</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Według grupy</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Wierszami</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Kolumnami</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Gdzie umieścić dodany tekst</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametry pliku</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Dziedzicz parametry oryginalnego pliku</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Ogranicznik:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec linii:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard analizy:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Liczba podziałów wierszy</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Liczba podziałów kolumn</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Ten wymiar</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Nieprawidłowe ustawienia podziału</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Ustawienia podziału są nieprawidłowe; kontynuowanie spowoduje brak podziałów dla: %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Następujące pliki już istnieją:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Zastąp go</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Zastąp je</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Dołącz numer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Podział nie powiódł się</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Brak dostępnej tabeli źródłowej.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Nie można wykonać podziału.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Podział nie dał żadnych plików wyjściowych.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Dzielenie pliku...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Zapisane filtry</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Zastąp zapisany filtr</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Filtr o nazwie &quot;%1&quot; już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Nie można zmienić nazwy filtru.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Przejdź do filtru:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Brak zapisanych filtrów</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>bez tytułu</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nowy filtr SQL</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Polecenie filtru SQL:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Zapisać zmiany przed zamknięciem?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Nie można zapisać filtru.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtr zapisany.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Nie można ponownie wczytać pliku.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nowy filtr</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Pokaż wszystkie filtry</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Zastosuj filtr</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Zapisz filtr</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nowe zapytanie SQL</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Polecenie zapytania SQL:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Uruchom zapytanie</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Zapisz zapytanie</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Wstaw do zapytania</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Zamknij plik</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabele i kolumny</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Zapisane zapytania</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nowe zapytanie</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Pokaż wszystkie zapytania</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Zastąp zapisane zapytanie</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Zapytanie o nazwie &quot;%1&quot; już istnieje. Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Nie można zapisać zapytania.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Zapytanie zapisane.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Nie można zmienić nazwy zapytania.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Przejdź do zapytania:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Brak zapisanych zapytań</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Nie można ponownie wczytać pliku.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Zapisać zmiany przed zamknięciem?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>bez tytułu</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>Tabela &apos;%1&apos; nie ma kolumn.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Sterownik SQLite biblioteki Qt jest niedostępny.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Wynik zapytania jest zbyt duży: wynik może mieć najwyżej %1 wierszy, %2 kolumn, %3 komórek i %4 MB tekstu.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Można wyeksportować tylko jedną instrukcję SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Wprowadź zapytanie SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Można eksportować tylko zapytania SELECT tylko do odczytu.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Można eksportować tylko zapytania zwracające zbiór wyników.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>Zapytanie nie zwróciło żadnych kolumn.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>Zapytanie wymaga więcej pamięci niż dozwolone %1 MB i zostało zatrzymane.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Nie można utworzyć tabeli wyników.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>Kolumna &quot;%1&quot; wyniku zawiera znaki, których nie można zapisać w kodowaniu %2.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>nie można utworzyć jego kopii: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Liczba punktów danych</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Wariancja</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20. percentyl</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40. percentyl</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60. percentyl</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80. percentyl</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Tytuł kolumny</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ukryj kolumny bez danych</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Te same kolumny</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Wszystkie kolumny</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Zaznaczone komórki</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Zaznaczenie według kolumn</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Obliczanie statystyk...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Nowa tabela</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Pokaż wszystkie karty</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ukryj pasek kart</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Zamknij wszystkie pozostałe pliki</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Zamknij wszystkie pliki z lewej</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Zamknij wszystkie pliki z prawej</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Brak otwartych kart</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>Komórka w wierszu %1, kolumnie %2 zawiera znaki, których nie można zapisać w kodowaniu %3. Kodowanie nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Tekst komórki w wierszu %1, kolumnie %2 zawiera znaki, których nie można zapisać w kodowaniu %3. Komórka nie została zmieniona.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Nie można odczytać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Nie można utworzyć pliku tymczasowego &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Tabela jest nadal wczytywana.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nie podano ścieżki pliku.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Nie można skompresować danych CSV do formatu gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Tymczasowy plik gzip nie mógł zastąpić pliku docelowego.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Zmienianie kodowania...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Zapisywanie pliku...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Zliczanie komórek z podziałami linii...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Żądany zakres tabeli jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Trwa już inna operacja na komórkach.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Podsumowywanie danych tabeli...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Odczytywanie danych tabeli...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Odczyt tabeli przez skrypt został anulowany.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Nie można wysłać danych tabeli do skryptu.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Średnia: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Suma: %1      Średnia: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Zakres stron nie wybiera żadnej z %1 stron.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>TableSizeLimit</name>
    <message>
        <source>A table can have at most %1 rows and %2 columns.</source>
        <translation>Tabela może mieć najwyżej %1 wierszy i %2 kolumn.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Autodopasowywanie wysokości wierszy...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Autodopasowywanie szerokości kolumn...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Ten plik ma bardzo dużo wierszy (%1) i kolumn (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Autodopasowanie wysokości wierszy i autodopasowanie szerokości kolumn są włączone, więc wczytywanie potrwa dłuższą chwilę.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Czy chcesz je wyłączyć?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Ten plik ma bardzo dużo wierszy (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Autodopasowanie wysokości wierszy jest włączone, więc wczytywanie potrwa dłuższą chwilę.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Czy chcesz wyłączyć autodopasowanie wysokości wierszy?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Ten plik ma bardzo dużo kolumn (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Autodopasowanie szerokości kolumn jest włączone, więc wczytywanie potrwa dłuższą chwilę.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Czy chcesz wyłączyć autodopasowanie szerokości kolumn?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Wyłącz autodopasowanie</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Zachowaj autodopasowanie</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopiowanie...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Tabela jest tylko do odczytu: aby ją edytować, zmień jej tryb poleceniem &quot;Ustaw tryb obsługi plików&quot;.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>jej filtrów</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>jej ukrytych wierszy i kolumn, które są znów widoczne</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Tabela została ponownie wczytana w kodowaniu %1 bez %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Czy chcesz zapisać zmiany w pliku %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>Przycisk Nie zapisuj odrzuca zmiany i ponownie wczytuje plik.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Wypełnianie komórek losowymi liczbami całkowitymi...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Wypełnianie komórek losowymi liczbami dziesiętnymi...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Wypełnianie komórek identyfikatorami UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Wypełnianie komórek seriami...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Dodaj kolumnę identyfikatorów</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Aktualizowanie filtrów...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Zastępowanie...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Zmień rozmiar kolumn</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Zmień rozmiar wierszy</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Połącz zaznaczone komórki poziomo, przesuń resztę wiersza w lewo</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Podziel zaznaczone komórki poziomo, przesuń resztę wiersza w prawo</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Otwórz zaznaczone hiperłącza</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Nie znaleziono prawidłowych łączy.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Otworzyć łącza (%1)?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Otworzyć łącze ze schematem &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>To łącze używa schematu URL, który nie jest otwierany automatycznie. Jego otwarcie może uruchomić inną aplikację. Kontynuuj tylko wtedy, gdy ufasz tej zawartości CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Wyślij wiadomość na zaznaczone adresy e-mail</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nie znaleziono prawidłowych adresów e-mail.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Plik: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Przyczyna: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Ten plik ma niezapisane zmiany.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Czy chcesz najpierw zapisać plik, odrzucić zmiany, czy anulować?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Stosowanie zmian komórek...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wklejanie...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizuj zawartość zaznaczonych komórek jako tabelę</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Przełącz autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Przełącz autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Ustaw maksymalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Ustaw minimalną szerokość kolumny dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Ustaw maksymalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Ustaw minimalną wysokość wiersza dla autodopasowania</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Ustaw szerokość zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Ustaw wysokość zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Ustaw domyślną wysokość wiersza</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Ustaw domyślną szerokość kolumny</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Zmień rozmiar wierszy/kolumn</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplikowanie zawartości komórek...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Wyszukiwanie zduplikowanych wierszy...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Wyszukiwanie zduplikowanych kolumn...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Usuwanie zawartości komórek...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Zamiana na wielkie litery...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Zamiana na małe litery...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Zamiana na styl Każdy Wyraz Wielką Literą...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Zamiana na UpperCamelCase...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Zamiana na lowerCamelCase...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Zamiana na UPPER_SNAKE_CASE...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Zamiana na lower_snake_case...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Zamiana na akronimy...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Konwertowanie formatu daty/godziny...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Konwertowanie formatu liczb...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Zachowywanie lewych części komórek...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Zachowywanie środkowych części komórek...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Zachowywanie prawych części komórek...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Usuwanie zer wiodących...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Ustawianie miejsc dziesiętnych...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Uzupełnianie komórek zerami...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Przycinanie spacji w komórkach...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Dołączanie na początku komórek...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Dołączanie na końcu komórek...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Wypełnianie komórek...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Kopiowanie zawartości komórki głównej...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Polecenia terminala</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Nie można uruchomić procesu</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Proces uległ awarii</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Upłynął limit czasu procesu</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Sesja terminala zamknięta. Aby ją wznowić, użyj polecenia Rozpocznij nową sesję terminala z menu kontekstowego.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Interaktywna pętla REPL %1 nie jest obsługiwana w tym terminalu. Uruchom zamiast tego interpreter z argumentami lub modułami.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: Nie ma takiego pliku ani folderu
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Kopiuj wszystkie dane wyjściowe</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Kopiuj ostatnie polecenie z danymi wyjściowymi</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Kopiuj historię poleceń</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Wyczyść historię poleceń</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Zakończ działające polecenie</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Rozpocznij nową sesję terminala</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Przejdź do folderu bieżącego pliku</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Zapisz dane wyjściowe...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Otwórz folder roboczy</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Kopiuj ścieżkę folderu roboczego</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Zapisz dane wyjściowe terminala</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Nie można zapisać danych wyjściowych terminala w %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Folder roboczy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Folder bieżącego pliku jest niedostępny.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Folder nie istnieje: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Folder roboczy to już %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Zmieniono folder roboczy na %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Przenieś panel edytora tekstu z powrotem do okna głównego</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Otwórz panel edytora tekstu w osobnym oknie</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Zapytanie SQL</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtr SQL</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Zamknij panel edytora tekstu</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>Zastąpiono: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 dopasowanie</numerusform>
            <numerusform>%1 dopasowania</numerusform>
            <numerusform>%1 dopasowań</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Księżyc w pełni</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Ciemny klasyczny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized ciemny</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized jasny</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Zieleń retro</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Skala szarości ciemna</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Skala szarości jasna</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Czerń absolutna</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>Promienna czerwień</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Nocny błękit</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Odcień błękitu</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Jasny klasyczny</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Aksamitny fiolet</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Przywróć plik</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Zamknij samouczek</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Samouczek - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Stosowanie filtrów...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Cofanie filtrów...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplikowanie zawartości komórek...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Przenoszenie zawartości komórek...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Anulowanie operacji na komórkach...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Cofanie operacji na komórkach...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplikowanie kolumn...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Cofanie duplikowania kolumn...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Duplikowanie wierszy...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Cofanie duplikowania wierszy...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Wstawianie wierszy...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Wstawianie kolumn...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Cofanie wstawienia wierszy...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Cofanie wstawienia kolumn...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wklejanie...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Anulowanie wklejania...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Cofanie wklejenia...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Usuwanie odfiltrowanych/ukrytych danych...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Cofanie usunięcia odfiltrowanych/ukrytych danych...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Usuwanie kolumn...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Cofanie usunięcia kolumn...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Usuwanie wierszy...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Cofanie usunięcia wierszy...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Zastąp podziały linii</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Sortowanie...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Cofanie sortowania...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Anulowanie sortowania...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Anulowanie przywracania kolejności...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Dzielenie komórek...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Łączenie komórek...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>Historia cofania osiągnęła limit pamięci: starszych kroków nie można już cofnąć.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Wyklucz puste komórki</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Ta sama kolumna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Zaznaczona kolumna</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Uwzględnij zaznaczone wartości</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Wyklucz zaznaczone wartości</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Usuń filtr</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Obliczanie unikatowych wartości...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Sortowanie unikatowych wartości...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Filtrowanie według zaznaczonych wartości wymaga wyniku z jedną kolumną.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopiowanie...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format wykryty automatycznie</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format niestandardowy</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (tylko data)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Czas uniksowy (sekundy)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Czas uniksowy (milisekundy)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Za mało pamięci na tę operację: jej %1 komórek wymaga około %2 MB, a wolne jest %3 MB.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Wybierz edytor tekstu.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Pliki wykonywalne (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Wszystkie pliki(*)</translation>
    </message>
    <message>
        <source>(auto)</source>
        <translation>(auto)</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation>UTF-16</translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation>UTF-16BE</translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation>UTF-16LE</translation>
    </message>
    <message>
        <source>UTF-32</source>
        <translation>UTF-32</translation>
    </message>
    <message>
        <source>UTF-32LE</source>
        <translation>UTF-32LE</translation>
    </message>
    <message>
        <source>UTF-32BE</source>
        <translation>UTF-32BE</translation>
    </message>
    <message>
        <source>ISO 8859-1 (Western European)</source>
        <translation>ISO 8859-1 (zachodnioeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (środkowoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (południowoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (północnoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (łacińskie/cyrylica)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (łacińskie/arabskie)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (łacińskie/greckie)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (łacińskie/hebrajskie)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (tureckie)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (bałtyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (południowo-wschodnioeuropejskie)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (środkowoeuropejskie)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cyrylica)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (zachodnioeuropejskie, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (greckie)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (tureckie)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hebrajskie)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabskie)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (bałtyckie)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (wietnamskie)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (koreańskie)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (koreańskie)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japońskie)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japońskie)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japońskie)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chińskie)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chińskie)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chińskie)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ukraińskie)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (rosyjskie)</translation>
    </message>
    <message>
        <source>Windows (CR LF)</source>
        <translation>Windows (CR LF)</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Mac/Linux (LF)</source>
        <translation>Mac/Linux (LF)</translation>
    </message>
    <message>
        <source>Unix</source>
        <translation>Unix</translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation>Separator rekordów</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Tylko ogranicznik</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Wszystko w cudzysłowie</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Minimalne cudzysłowy</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Wartości rozdzielane znakami ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Tryb edycji strumieniowej</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Tryb podglądu</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Tryb tylko do odczytu</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>(platform)</source>
        <translation>(platforma)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Nieprawidłowy standard</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Zachowaj stan BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Zawsze zapisuj BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nigdy nie zapisuj BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Zachowaj istniejący stan BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Zapisuj BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Nie zapisuj BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Nie zaznaczono komórki)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Komórka %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Kolumny %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niezdefiniowane</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Miesiąc dzień rok</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dzień miesiąc rok</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Rok miesiąc dzień</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Kropka dziesiętna</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Zadokowany</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Oddzielny</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Losowy (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Uporządkowany według czasu (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Menedżer filtrów</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZipUtils</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Failed to read entry &apos;%1&apos;</source>
        <translation>Nie można odczytać wpisu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć archiwum &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Ścieżka ZIP jest pusta.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Nie podano plików do archiwizacji.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Nie można utworzyć folderu archiwum &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Folder bazowy &apos;%1&apos; nie istnieje.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Nie można zarejestrować wywołań zwrotnych postępu ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Tworzenie pliku ZIP zostało anulowane.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Plik &apos;%1&apos; nie istnieje lub nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Plik &apos;%1&apos; nie znajduje się w folderze bazowym &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Plik &apos;%1&apos; dał pustą ścieżkę w archiwum.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Plik &apos;%1&apos; odpowiada niebezpiecznej ścieżce w archiwum &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Zduplikowany wpis archiwum &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Nie można otworzyć pliku źródłowego &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Nie można dodać wpisu archiwum &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Nie można sfinalizować archiwum</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Archiwum &apos;%1&apos; nie istnieje lub nie jest plikiem.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Folder wyjściowy jest pusty.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu wyjściowego &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Nie można wyliczyć wpisów archiwum</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Archiwum ma %1 wpisów, co przekracza limit %2 wpisów.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Wyodrębnianie archiwum zostało anulowane.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Nie można pobrać informacji o wpisie o indeksie %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>Wpis archiwum o indeksie %1 nie ma nazwy.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Zablokowano niebezpieczną bezwzględną ścieżkę wpisu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Zablokowano wpis z przechodzeniem po ścieżce &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Zablokowano wpis wychodzący poza folder wyjściowy &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Wpis archiwum &apos;%1&apos; ma %2 B, co przekracza limit wyodrębniania %3 na plik.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Wyodrębnianie archiwum przekroczyłoby łączny limit rozmiaru %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Nie można utworzyć folderu nadrzędnego dla &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Nie można otworzyć wpisu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku wyjściowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Wpis archiwum &apos;%1&apos; przekracza limit wyodrębniania %2 na plik.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Wyodrębnianie archiwum przekracza łączny limit rozmiaru %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać wyodrębnionego pliku &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Nie można zamknąć archiwum</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Nie można odczytać wpisu o indeksie %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry wymaga bufora docelowego.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Nazwa wpisu archiwum jest pusta.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Zablokowano niebezpieczną ścieżkę wpisu archiwum &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Nie znaleziono wpisu archiwum &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Wpis archiwum &apos;%1&apos; jest folderem.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Wpis archiwum &apos;%1&apos; ma %2 B, co przekracza limit odczytu %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Wpis archiwum &apos;%1&apos; przekracza limit odczytu %2.</translation>
    </message>
</context>
</TS>
