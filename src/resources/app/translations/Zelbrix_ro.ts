<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Mulțumiri:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versiunea %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Fișierele bibliotecii sunt incluse. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Codul sursă aici</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Fișierul nu a putut fi deschis: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motiv necunoscut</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Fișierul nu a putut fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Doar o parte a acestui fișier a fost încărcată, așa că salvarea sub propriul nume ar reduce fișierul la acea parte. Salvați-l sub alt nume.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Salvarea a fost revocată.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Fișierul nu a putut fi scris complet.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Fișierul nu a putut fi citit complet, așa că tabelul nu a fost salvat.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Fișierul temporar de salvare nu a putut înlocui fișierul original.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Nu există suficientă memorie pentru a încărca acest fișier.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Fișierul nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Fișierul nu a putut fi citit complet (%1 din %2 octeți)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Fișierul are mai multe rânduri decât poate cuprinde un tabel (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Un rând al fișierului are mai multe celule decât poate cuprinde un tabel.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Rândul %1 are lungimea %2; un rând mai lung de 4 GiB nu poate fi încărcat.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Rândurile de la %1 la %2 au împreună lungimea %3; 1024 de rânduri consecutive care depășesc 4 GiB nu pot fi încărcate.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>Codificarea %1 nu este disponibilă pe acest sistem, așa că fișierul nu poate fi citit în ea.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Fișierul nu a putut fi citit complet (%1 din %2 octeți).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Fișierul nu a putut fi citit complet.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Linia de bază pentru recuperare nu a putut fi scrisă.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nu a fost specificată nicio cale de fișier.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Fișierul nu poate fi încărcat: rândul %1 are %2 celule, iar un tabel de %3 × %4 celule necesită aproximativ %5 de memorie.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Fișierul nu poate fi încărcat: poziția celulei sale (%1 celulă) necesită aproximativ %2 de memorie, iar disponibil este aproximativ %3.</numerusform>
            <numerusform>Fișierul nu poate fi încărcat: pozițiile celor %1 celule ale sale necesită aproximativ %2 de memorie, iar disponibil este aproximativ %3.</numerusform>
            <numerusform>Fișierul nu poate fi încărcat: pozițiile celor %1 de celule ale sale necesită aproximativ %2 de memorie, iar disponibil este aproximativ %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Fișierul a fost modificat sau eliminat după deschidere, așa că tabelul nu poate fi salvat din el.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Fișierul s-a modificat în timp ce era citit.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Un tabel deschis doar în citire poate fi salvat numai în codificarea fișierului său.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Fișierul din care a fost încărcat tabelul s-a modificat pe disc, așa că tabelul nu a fost salvat.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Celulele nu au putut fi citite din fișierul din care a fost încărcat tabelul, așa că tabelul nu a fost salvat.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Fișierul salvat nu a putut fi reîncărcat.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Fișierul s-a modificat în timp ce era încărcat.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Comanda editorului de text:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Salt la fișier:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Fișierul „%1” a fost eliminat.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Acest fișier a fost modificat din exterior, dar aveți modificări nesalvate.

Doriți să reîncărcați fișierul sau să ignorați modificările externe?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Acest fișier a fost modificat din exterior.

Doriți să-l reîncărcați?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Reîncărcare</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nu reîncărca</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorare</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportament când fișierul este modificat din exterior:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Reîmprospătare automată.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Întreabă-mă ce să fac.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorare (nu face nimic).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Nu există niciun fișier de deschis.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Editorul de text extern nu a putut fi deschis.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Separatori de mii</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Deschide terminalul</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>Configurația ferestrelor nu a fost citită: %1
Fișierul rămâne neschimbat, așa că ceea ce modifică această rulare în aranjarea ferestrelor, fișierele și folderele recente nu se păstrează.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Instalarea pluginului nu a reușit</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Pluginul nu a putut fi instalat:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Se instalează pluginul...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Instalare plugin</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Dezinstalarea pluginului nu a reușit</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Pluginul „%1” nu a putut fi dezinstalat:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Încărcarea pluginului nu a reușit</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Preferințele nu au putut fi salvate în %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Preferințele nu au putut fi salvate în aceste fișiere:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferințe nesalvate</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Sesiunea editorului</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>Sesiunea editorului nu a fost restaurată complet: se redeschid cel mult %1 ferestre și cel mult %2 file în fiecare cadru.
Ferestre omise: %3
File omise: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>Sesiunea editorului nu a fost restaurată: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Comandă plugin</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Pluginuri</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Această comandă rapidă intră în conflict cu următoarele comenzi:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Dacă nu este rezolvat conflictul, comanda rapidă nu va funcționa pentru nicio comandă aflată în conflict.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>Î&amp;napoi la editare</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Editare în &amp;Comenzi rapide</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salvare oricum</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Versiunea %1 este disponibilă pentru descărcare.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Aceasta este o nouă versiune majoră. Aduce îmbunătățiri semnificative în următoarele domenii:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Performanță
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Analiza datelor
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Funcții de editare
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Aspect
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Toate micile detalii care vă îmbunătățesc experiența
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Pentru a afla mai multe, faceți clic pe butonul de descărcare.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Nu mă mai avertiza la pornire despre această versiune.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Momentan nu există actualizări disponibile.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Căutare actualizări - eroare de rețea</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Folderul fișierului nu a fost găsit.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix nu a putut deschide linia de comandă.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Jurnal de modificări - %1</translation>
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
        <translation>Niciun punct în apropiere.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Nicio serie în apropiere.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Interval: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Niciun interval.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Niciun sector.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Resetare axe la valorile implicite</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salvare ca fișier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Comutare diviziuni X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Comutare grilă X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Comutare diviziuni Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Comutare grilă Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afișare legendă</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Se redesenează diagrama...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adăugare coloane selectate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Golire date</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salvare ca fișier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Axa orizontală (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Axa verticală (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Tip de diagramă</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Diagramă prin puncte</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Diagramă cu linii</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Diagramă cu bare</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Diagramă circulară</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opțiuni generale</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titlu:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afișare legendă</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Titlu X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Minim X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Maxim X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Titlu Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Minim Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Maxim Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Resetare X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Resetare Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Diviziuni X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Grilă X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Diviziuni Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Grilă Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Ecuație și R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Afișare puncte de date</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Prea multe puncte de date pentru a fi afișate eficient.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Lățimea intervalului:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Numărul de intervale:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Histogramă cumulativă</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Stivuire variabile Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Afișare etichete lângă sectoare</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Afișare valoare</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Afișare procentaj</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Sortare după mărime</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Diagramă prin puncte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bare</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circulară</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramă</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Copiere diagramă %1 în clipboard</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Salvare diagramă %1 în fișier - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Format de fișier:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Imprimare</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Culoarea temei</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negru</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Alb</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizat:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Text și linii</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Opusul fundalului</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Serii</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Selectare culoare de fundal</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Selectare culoare text</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valoare:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiuni</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Menținere raport de aspect</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Lățime:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Înălțime:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresie:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Fără pierderi</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Calitate (cu pierderi)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Includere rezoluții multiple</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Scalabil (fără dimensiuni fixe)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Dimensiuni fixe</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unități:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Redarea textului</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Păstrare ca text</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Conversie în contururi</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> zecimale</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Precizia coordonatelor:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Fișiere JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Fișiere BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Fișiere TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Fișiere WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Fișiere ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Fișiere SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salvare diagramă</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvare PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Eroare la export</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Diagrama nu a putut fi scrisă în „%1”.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Diagrama nu a putut fi scrisă în „%1”: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Diagrama nu mai există.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Memorie insuficientă pentru o imagine de %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Export diagramă</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Exportat din %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Eroare la imprimare</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Imprimarea nu a putut porni.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Este necesar un set de date pentru axa X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Se actualizează diagrama...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Se calculează histograma...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Redarea diagramei a fost oprită.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 necesită date numerice sau de dată/oră pe axa X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Diagramele prin puncte</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Diagramele cu linii</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 necesită date nenumerice pe axa X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Diagramele circulare</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Diagramele cu bare</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Adăugați seturi de date pentru a crea o diagramă.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Diagramă prin puncte</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Diagramă cu linii</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Diagramă cu bare</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Diagramă circulară</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramă</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Număr de câmpuri</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Număr de câmpuri nevide</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Număr de câmpuri goale</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Procentaj de câmpuri nevide</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Lungimea minimă a câmpului</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Lungimea maximă a câmpului</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tip de date</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titlul coloanei</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizare separatori de mii</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tot tabelul</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selectate</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Aceleași coloane</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloane selectate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toate coloanele</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Se calculează analiza...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Niciun fișier selectat</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fișier:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoire...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lansator</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Curent</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de analiză:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selectare coloană</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selectare fișier</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fișiere acceptate (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Previzualizare - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (se afișează %1 din %2 rând)</numerusform>
            <numerusform> (se afișează %1 din %2 rânduri)</numerusform>
            <numerusform> (se afișează %1 din %2 de rânduri)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Selectare fișier pentru coloana %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Alegeți dintre filele deschise, fișierele recente sau folderele din bara laterală.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Tastați numele coloanei:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Selectare doar a acestei valori (clicul dreapta face același lucru).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(gol)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coloană</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coloana %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Instrumente pentru coloane</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtru după model</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtru SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analiza coloanei</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valori unice</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescător</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descrescător</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Lista valorilor</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortare</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Valorile primelor %L1 rânduri; valorile de mai jos rămân afișate.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselectare totală</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inversare</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>Linia de comandă este prea lungă pentru a fi transmisă instanței Zelbrix care rulează.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Linia de comandă nu a putut fi transmisă instanței Zelbrix care rulează.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afișează acest ajutor și iese.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Afișează versiunea și iese.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Validează dependențele și ABI-ul pluginurilor native, apoi iese.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Pornește fără a încărca pluginuri.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Validează mediul TLS inclus în pachet și iese.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Setează lățimea ferestrei.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Setează înălțimea ferestrei.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Setează LĂȚIMExÎNĂLȚIME, LĂȚIMExÎNĂLȚIME+X+Y sau +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Setează poziția x a ferestrei.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Setează poziția y a ferestrei.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Înlocuiește delimitatorul la deschidere. Utilizați tab, space, semicolon, none sau un singur caracter.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Înlocuiește codificarea la deschidere.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Înlocuiește standardul de analiză.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Modul de deschidere: edit, stream-edit sau read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Salt la o celulă folosind sintaxa „Salt la celulă”.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Tratează argumentele rămase drept căi.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Utilizare: zelbrix [opțiuni] [fișiere-sau-foldere]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS acceptat: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Backend TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Versiunea de compilare a bibliotecii TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Versiunea de rulare a bibliotecii TLS: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Validarea mediului TLS nu a reușit: nu s-a găsit niciun backend TLS funcțional.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT trebuie să indice un folder absolut, care poate fi scris: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Fereastră nouă</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschidere folder</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Deschidere fișier recent</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Salvare fișier ca</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Salvare date vizibile ca</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salvare toate fișierele</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Închidere fișier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Închidere toate fișierele</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Închidere folder</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Import din JSON, XML sau Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Export în JSON, XML sau Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Export în PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Reîncărcare fișier</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Reîncărcare fișier cu alți parametri</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Setare parametri pentru salvarea fișierului</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copiere cale fișier în clipboard</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copiere cale folder în clipboard</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copiere nume fișier în clipboard</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Combinare fișiere</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Divizare fișier</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Dublare fișier</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mutare fișier</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Redenumire fișier</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Ștergere fișier</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Afișare fișier în sistemul de fișiere</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Deschidere terminal extern în folderul fișierului</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Deschidere fișier în editorul de text</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Deschidere fereastră de recuperare</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Decupare celule</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Copiere celule</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copiere celule cu antet</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Copiere celule ca Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Copiere celule ca HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Lipire celule</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Lipire celule (specială)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Editare celule selectate</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Oprire editare</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Sugestie automată</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Mutare conținut celule în sus</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Mutare conținut celule în jos</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Mutare conținut celule la stânga</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Mutare conținut celule la dreapta</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Mutare rânduri în sus</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Mutare rânduri în jos</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Mutare coloane la stânga</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Mutare coloane la dreapta</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Mutare conținut celule la ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Mutare rânduri imediat deasupra rândului ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Mutare coloane la stânga coloanei ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Inserare rânduri deasupra</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Inserare coloane la stânga</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Inserare rânduri dedesubt</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Inserare coloane la dreapta</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Inserare mai multe rânduri deasupra</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Inserare mai multe coloane la stânga</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Inserare celule, mutare rest rând la dreapta</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Inserare celule, mutare rest coloană în jos</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Golire conținut celule</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Eliminare rânduri</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Eliminare coloane</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Eliminare rânduri duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Eliminare coloane duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Eliminare rânduri duplicate (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Eliminare coloane duplicate (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Eliminare rânduri goale</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Eliminare coloane goale</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Eliminare rânduri goale (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Eliminare coloane goale (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Eliminare celule selectate, mutare rest rând la stânga</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Eliminare celule selectate, mutare rest coloană în sus</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Eliminare celule selectate și restul rândurilor lor</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Eliminare celule selectate și restul coloanelor lor</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Eliminare toate datele filtrate și ascunse</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Dublare conținut celule la ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Dublare conținut celule selectate în sus</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Dublare conținut celule selectate în jos</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Dublare conținut celule selectate la stânga</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Dublare conținut celule selectate la dreapta</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Dublare rânduri</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Dublare coloane</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Dublare rânduri de mai multe ori</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Dublare coloane de mai multe ori</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Sortare coloană selectată - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Sortare coloană selectată - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Sortare rând selectat - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Sortare rând selectat - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Sortare orizontală celule selectate - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Sortare orizontală celule selectate - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Sortare verticală celule selectate - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Sortare verticală celule selectate - descrescător</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adăugare filtru</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Adăugare filtru cu expresii regulate</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Filtru SQL nou</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Vizualizare/editare filtre</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Aplicare filtru salvat</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Filtru rapid pe coloana selectată</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Filtru SQL rapid</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrare rând selectat</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrare coloană selectată</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrare rând selectat cu expresii regulate</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrare coloană selectată cu expresii regulate</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrare rânduri selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrare coloane selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Eliminare filtre individuale</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Eliminare toate filtrele</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Reîmprospătare filtre</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ascundere rânduri selectate</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ascundere coloane selectate</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ascundere toate, cu excepția rândurilor selectate</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ascundere toate, cu excepția coloanelor selectate</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ascundere rânduri goale</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ascundere coloane goale</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Afișare toate rândurile ascunse</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Afișare toate coloanele ascunse</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Afișare rânduri ascunse din selecție</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Afișare coloane ascunse din selecție</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Afișare rânduri goale</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Afișare coloane goale</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transpunere tabel</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transpunere celule selectate</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Majusculă la fiecare cuvânt</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>CamelCase cu majusculă inițială</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>camelCase cu minusculă inițială</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>SNAKE_CASE cu majuscule</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>snake_case cu minuscule</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Conversie în acronim</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Completare cu zerouri a numerelor întregi</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Conversie format numeric</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Eliminare zerouri inițiale</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Umplere celule selectate cu numere întregi aleatorii</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Umplere celule selectate cu numere zecimale aleatorii (float)</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Setare număr de zecimale</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Conversie format dată/oră</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Umplere celule selectate cu data/ora curentă (acum)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copiere conținut celulă principală în toate celulele selectate</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Umplere celule selectate cu serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Remodelare celule selectate pe rânduri</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Remodelare celule selectate pe coloane</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unire orizontală celule selectate</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unire verticală celule selectate</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unire orizontală celule selectate, mutare rest rând la stânga</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Divizare orizontală celule selectate</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Divizare verticală celule selectate</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Divizare orizontală celule selectate, mutare rest rând la dreapta</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Păstrare doar partea stângă a celulelor selectate</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Păstrare doar partea din mijloc a celulelor selectate</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Păstrare doar partea dreaptă a celulelor selectate</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Adăugare la începutul conținutului celulelor</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Adăugare la sfârșitul conținutului celulelor</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Eliminare spații din celulele selectate</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Umplere celule selectate cu UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Eliminare rânduri și coloane de prisos</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Adăugare sau actualizare coloană ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analiză conținut celule selectate ca tabel</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Interogare SQL nouă</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Selectare zonă</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Selectare de la celula principală până la ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Selectare în sus</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Selectare în jos</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Selectare la stânga</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Selectare la dreapta</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Selectare în sus cu un bloc</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Selectare în jos cu un bloc</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Selectare la stânga cu un bloc</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Selectare la dreapta cu un bloc</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Selectare în sus până la începutul coloanei (fără antet)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Selectare în jos până la sfârșitul coloanei</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Selectare la stânga până la începutul rândului (fără antet)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Selectare la dreapta până la sfârșitul rândului</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Selectare coloane întregi</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Selectare coloane întregi (fără antet)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Selectare rânduri întregi</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Selectare rânduri întregi (fără antet)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Selectare tabel întreg</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Mutare selecție în sus</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Mutare selecție în jos</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Mutare selecție la stânga</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Mutare selecție la dreapta</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Mutare selecție în sus cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Mutare selecție în jos cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Mutare selecție la stânga cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Mutare selecție la dreapta cu un bloc</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inversare selecție pe rânduri (fără antet)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inversare selecție pe coloane (fără antet)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Selectare rânduri duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Selectare coloane duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Selectare rânduri duplicate (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Selectare coloane duplicate (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Adăugare potrivire următoare la selecție</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Selectare toate potrivirile</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Căutare/înlocuire în toate fișierele deschise</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Căutare potrivire următoare</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Căutare potrivire anterioară</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Căutare toate potrivirile</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Înlocuire potrivire următoare</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Înlocuire potrivire anterioară</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Înlocuire toate potrivirile</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Afișare proprietăți fișier</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Afișare manager de filtre</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Setare înălțime rânduri selectate</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Setare lățime coloane selectate</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Setare rânduri de antet până la rândul selectat</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Setare coloane de antet până la coloana selectată</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Setare antete până la celula selectată</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Eliminare rânduri de antet</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Eliminare coloane de antet</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Eliminare toate antetele</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Comutare înghețare rânduri și coloane de antet</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Adăugare cadru nou deasupra</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Adăugare cadru nou dedesubt</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Adăugare cadru nou la stânga</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Adăugare cadru nou la dreapta</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Trimitere fișier curent în cadrul de deasupra</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Trimitere fișier curent în cadrul de dedesubt</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Trimitere fișier curent în cadrul din stânga</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Trimitere fișier curent în cadrul din dreapta</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Eliminare cadru curent</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Afișare un singur cadru</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Afișare 2 coloane de cadre</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Afișare 3 coloane de cadre</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Afișare 4 coloane de cadre</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Afișare 2 rânduri de cadre</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Afișare 3 rânduri de cadre</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Salt la cadrul de deasupra</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Salt la cadrul de dedesubt</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Salt la cadrul din stânga</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Salt la cadrul din dreapta</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Salt la cadrul 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Salt la cadrul 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Salt la cadrul 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Salt la cadrul 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Salt la cadrul 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Salt la cadrul 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Salt la cadrul 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Salt la cadrul 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Salt la cadrul 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Salt la cadrul 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lansator de comenzi</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Deschidere fereastră de analiză a fișierului</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statistici - coloane selectate</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistici - toate coloanele</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistici - celule selectate</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistici - celule selectate pe coloane</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Analiza coloanei - coloane selectate</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Analiza coloanei - toate coloanele</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valori unice - coloana selectată</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabel pivot - coloane selectate</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Diagramă - coloane selectate</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Diagramă prin puncte - coloane selectate</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Diagramă cu linii - coloane selectate</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histogramă - coloane selectate</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Diagramă cu bare - coloane selectate</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Diagramă circulară - coloane selectate</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Căutare în coloană</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparare și reconciliere coloane</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Salt la coloană după nume</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Salt la celulă</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Salt la fișier</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Comutare la fila din dreapta</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Comutare la fila din stânga</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Defilare în sus cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Defilare în jos cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Defilare la stânga cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Defilare la dreapta cu un ecran</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Defilare la început</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Defilare la sfârșit</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Defilare la extrema stângă</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Defilare la extrema dreaptă</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Deplasare în sus cu un ecran</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Deplasare în jos cu un ecran</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Deplasare la stânga cu un ecran</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Deplasare la dreapta cu un ecran</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Salt la început</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Salt la sfârșit</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Salt la extrema stângă</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Salt la extrema dreaptă</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Deschidere hyperlinkuri selectate</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Trimitere e-mail la adresele selectate</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Căutare pe web a termenilor selectați</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Căutare pe hartă a locurilor selectate</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editare setări</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Editare comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Editare opțiuni pentru extensii de fișier</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Gestionare pluginuri</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Deschidere folder cu fișierele de preferințe</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Deschidere folder cu datele aplicației</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Raportare eroare</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Solicitare funcție</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Participare la sondaj</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Feedback general/întrebări</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Deschidere tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Restaurare tutorial la starea implicită</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Vizualizare jurnal de modificări</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Redenumire folder</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Închidere toate fișierele, cu excepția celui curent</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Comutare la fila 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Comutare la fila 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Comutare la fila 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Comutare la fila 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Comutare la fila 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Comutare la fila 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Comutare la fila 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Comutare la fila 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Comutare la fila 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Comutare la fila 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Reîncărcare fișier cu delimitator</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Reîncărcare fișier cu codificare</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Reîncărcare fișier cu standard de analiză</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Setare delimitator pentru salvarea fișierului</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Setare sfârșit de linie pentru salvarea fișierului</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Setare codificare pentru salvarea fișierului</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Setare standard de analiză pentru salvarea fișierului</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Comutare scriere BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Comutare salvare cu delimitatori la final</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Comutare ignorare transpunere tabel la salvare</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Setare politică BOM pentru fișierele Unicode existente</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Setare politică BOM pentru fișierele UTF-8 noi</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Setare politică BOM pentru fișierele UTF-16 și UTF-32 noi</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Setare comportament când fișierul este modificat din exterior</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Setare editor de text extern</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Comutare salvare după fiecare editare</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Comutare eliminare rânduri/coloane de prisos la salvarea fișierului</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Comutare salvare automată instantaneu de recuperare</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Comutare sugestie automată la editare</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Setare mod de gestionare a fișierelor</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Comutare păstrare sortare și filtre la reîmprospătarea fișierului</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Comutare preluare taste de navigare de către panoul editorului de celule</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Comutare sortare sensibilă la majuscule</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Setare format numeric</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Setare ordine dată</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Setare tip UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Comutare afișare bară de file</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Comutare afișare bară laterală</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Comutare afișare panou de utilitare</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Comutare afișare panou editor de text</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Comutare afișare panou de analiză a datelor</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Comutare afișare panou consolă</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Comutare afișare panou editor de celule</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Comutare afișare fișiere deschise în bara laterală</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Comutare afișare foldere în bara laterală</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Setare amplasare panou editor de text</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Setare amplasare panou de analiză a datelor</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Setare amplasare panou consolă</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Comutare aliniere la rând după defilare</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Comutare aliniere la coloană după defilare</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Setare limbă</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Comutare afișare spații albe</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Comutare păstrare stare editor între sesiuni</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Setare număr minim de rânduri ale tabelului</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Setare număr minim de coloane ale tabelului</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Setare număr de rânduri de rezervă</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Setare număr de coloane de rezervă</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Setare înălțime implicită a rândurilor</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Setare lățime implicită a coloanelor</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Comutare potrivire automată înălțime rânduri</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Comutare potrivire automată lățime coloane</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Setare înălțime minimă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Setare lățime minimă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Setare înălțime maximă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Setare lățime maximă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Comutare umbrire rânduri alternative</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Comutare umbrire coloane alternative</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Comutare evidențiere rând al celulei principale selectate</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Comutare evidențiere coloană a celulei principale selectate</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Comutare estompare în afara zonei de date</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Comutare afișare etichete de coloană</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Comutare afișare etichete de rând</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Setare index primul rând</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Setare index prima coloană</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Comutare reprezentare coloane ca litere</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Setare număr de rânduri de antet</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Setare număr de coloane de antet</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Comutare evidențiere rânduri de antet</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Comutare evidențiere coloane de antet</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Comutare înghețare rânduri de antet</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Comutare înghețare coloane de antet</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Comutare sincronizare cadre</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Setare temă</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Setare temă deschisă implicită</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Setare temă întunecată implicită</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Setare font tabel</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Setare dimensiune font tabel</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Setare font editor de text</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Setare dimensiune font editor de text</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Setare motor de căutare</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Setare hartă online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Comutare activare căutare actualizări</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Comutare detectare tip fișier importat la deschidere</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Comutare suprimare avertismente de potrivire automată</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Mutare linie în sus</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulare</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Deschidere în editorul de text extern</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Mutare linie în jos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Inserare linie dedesubt</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Selectare linie curentă</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Închidere filă</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Inserare linie deasupra</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Ștergere linie</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Ștergere până la sfârșitul liniei</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Selectare cuvânt</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Dublare linie</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Selectare toate cuvintele</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Unire cu linia de dedesubt</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Comentare linie</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Indentare linie</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Reducere indentare linie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Filtru nou</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Salt la filtru</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Interogare nouă</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Salt la interogare</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Fișier/Reîncărcare</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Fișier/Opțiuni de salvare</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Fișier/Informații despre locația fișierului</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Date/Mutare</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Date/Inserare</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Date/Ștergere</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Date/Dublare</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Date/Sortare</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Date/Filtrare</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Date/Ascundere/afișare</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Date/Transpunere</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Date/Majuscule și minuscule</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Date/Numere</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Date/Dată și oră</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Date/Mai multe celule</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Date/Manipulare text</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Vizualizare/Dimensiune grilă</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Vizualizare/Antete</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Vizualizare/Cadre</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Salt</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contactați-ne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Vizualizare/Dimensiune tabel</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Vizualizare/Aspect grilă</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Vizualizare/Etichete de rând și coloană</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Vizualizare/Temă</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Vizualizare/Font</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de text</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Editor de filtre SQL</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Editor de interogări SQL</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparare și reconciliere coloane - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Coloana A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Coloana B</translation>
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
        <translation>Opțiuni de comparare</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Eliminare spații de la capete</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Adăugare coloane lipsă</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Eliminare rânduri</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Selectare celule</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Adăugare celule în B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Adăugare coloane din A care nu există în B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Combinare coloane în B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Eliminare rânduri în A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Eliminare rânduri în B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Selectare celule în A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Selectare celule în B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Combinare coloane A în B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Combinare coloane B în A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Adăugare coloane care nu există în fișierul țintă</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Adăugare celule în A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Adăugare coloane din B care nu există în A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Combinare coloane în A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Anulare ultima modificare</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Anulare toate modificările</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selectați un fișier și o coloană atât pentru A, cât și pentru B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Se compară coloanele...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Compararea a fost revocată.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Eroare: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Doar în A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Atât în A, cât și în B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Doar în B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Comparare finalizată. S-au găsit %1 valori unice.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Doar în A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>Atât în A, cât și în B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Doar în B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Se încarcă fișierul pentru coloana %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Se încarcă %1 pentru coloana %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Încărcarea a fost revocată.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>fișierul nu a putut fi scris integral (discul poate fi plin)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Pornire consolă</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Mutare panou consolă înapoi în fereastra principală</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Deschidere panou consolă într-o fereastră</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Nicio consolă</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Închidere panou consolă</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Consolă</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>„%1” nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>Coloana %1 nu are antet; celulele sale au fost scrise sub „%1”.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>Coloana „%1” a fost scrisă ca „%2”, deoarece calea altei coloane continuă sub ea.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>Antetul de coloană „%1...” are mai mult de %2 niveluri.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Se exportă JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Se exportă XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Această sursă nu poate fi convertită în tabel.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Importul acestei surse JSON ar necesita aproximativ %1 de memorie, mai mult decât cei %2 disponibili.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Sursa JSON nu a putut fi analizată.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Sursa JSON este imbricată pe mai mult de %1 niveluri, maximul pe care îl citește un import.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>Sursa ar produce un tabel prea mare pentru import (%1 rânduri, %2 coloane).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Fișierul importat nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Sursa XML nu a putut fi analizată: %1 (linia %2, coloana %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Un element al sursei XML are %1 atribute, mai multe decât cele %2 coloane pe care le creează un import (linia %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Un element al sursei XML are %1 atribute în %2 caractere, mai multe decât cele %3 pe care le citește un import într-o etichetă atât de lungă (linia %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Sursa XML este imbricată pe mai mult de %1 niveluri, maximul pe care îl citește un import.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Nu există suficientă memorie pentru a importa această sursă.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Nu există suficientă memorie pentru a citi acest registru de lucru.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>Celula din rândul %1, coloana %2 conține caractere pe care codificarea %3 nu le poate reprezenta.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Închidere panou de analiză a datelor</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analiza coloanei</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valori unice</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tabel pivot</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramă</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Mutare panou de analiză a datelor înapoi în fereastra principală</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Deschidere panou de analiză a datelor într-o fereastră</translation>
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
        <translation>Virgulă (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punct și virgulă (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Bară verticală (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator de unitate</translation>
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
        <translation>Catalogul de pluginuri nu conține niciun plugin.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>JSON nevalid în catalogul de pluginuri: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Format nevalid al catalogului de pluginuri.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>ABI de plugin incompatibil</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Necesită %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Lipsește URL-ul de descărcare</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Lipsește SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibil</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Deja instalat</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Versiunea instalată %1 este mai nouă</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Actualizare de la %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Versiunea %1 este deja instalată. O puteți descărca și instala din nou.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Descărcare pluginuri</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Selectați pluginurile de descărcat și instalat din catalogul de pluginuri %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Căutare pluginuri</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Descărcare și instalare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Se încarcă catalogul de pluginuri...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Catalogul de pluginuri nu a putut fi încărcat: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>se acceptă doar adrese https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Solicitarea catalogului a fost revocată.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Catalogul de pluginuri este prea mare.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Catalogul de pluginuri nu a putut fi încărcat. Stare HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 plugin disponibil.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 plugin disponibil.</numerusform>
            <numerusform>%1 pluginuri disponibile.</numerusform>
            <numerusform>%1 de pluginuri disponibile.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Momentan nu există pluginuri disponibile pentru această platformă.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Capabilități: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Descărcare și instalare (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Descărcarea nu a reușit</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Nu s-a putut crea un folder temporar de descărcare.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Se descarcă pluginurile selectate...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Se descarcă %1 (%2 din %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descărcarea a fost revocată.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Descărcare finalizată. Se instalează pluginurile selectate...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>URL de descărcare nevalid pentru %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Fișierul de descărcare nu a putut fi creat: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>Dimensiunea descărcată pentru %1 nu corespunde catalogului.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Fișierul de descărcare nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>%1 nu a putut fi descărcat: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>%1 nu a putut fi descărcat. Stare HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Verificarea SHA-256 a eșuat pentru %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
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
        <translation>„%1” nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Folderul „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Nu a fost furnizată nicio foaie pentru export.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Nu a fost furnizată nicio cale pentru fișierul de ieșire.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Nu a fost furnizată nicio foaie validă pentru export.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Folderul de ieșire „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Nu s-a putut crea un folder temporar pentru exportul Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Exportul Excel a fost revocat.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foaia %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Export Excel - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Fișiere și file</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Previzualizare fișier CSV curent</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opțiuni fișier Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Detectare automată a datelor calendaristice</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Controlează modul în care sunt exportate fișierele cu mai mult de %1 rânduri sau %2 coloane.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Gestionarea fișierelor mari:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Trunchiere</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>File separate</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Calea fișierului salvat:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Numele fișierului salvat:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Selectare cale pentru fișierul salvat</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Previzualizare fișier CSV curent - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (trunchiat)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Adăugați cel puțin un fișier cu nume de filă înainte de export.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Alegeți o cale și un nume pentru fișierul salvat înainte de export.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Următorul fișier există deja. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Suprascriere</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Exportul Excel nu a reușit</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Exportul Excel nu a putut porni.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Exportul Excel nu a reușit.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Exportul Excel a reușit. Doriți să afișați fișierul în sistemul de fișiere?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Afișare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Afișare fișier</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Fișierul a fost exportat, dar sistemul de fișiere nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Detectarea automată a datelor calendaristice poate încetini mult exportul Excel pentru fișierele mari.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Acest export conține aproximativ %1 celule. Cel mai mare fișier are %2 rânduri. Continuați cu detectarea datelor calendaristice activată?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Dezactivare detectare date calendaristice</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Se exportă Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Exportul Excel a fost revocat.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Fișierul Excel „%1” nu există.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>„%1” nu este un fișier Excel OpenXML acceptat.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>„%1” nu este un registru de lucru Excel OpenXML valid. Lipsește „%2”.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foaia %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Metadatele registrului de lucru nu au putut fi analizate: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Registrul de lucru nu conține nicio foaie de lucru.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Relațiile registrului de lucru nu au putut fi analizate: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Registrul de lucru conține mai multe texte partajate decât citește un import (cel mult %L1 texte cu %L2 caractere în total).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Șirurile partajate nu au putut fi analizate: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Stilurile registrului de lucru nu au putut fi analizate: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Registrul de lucru se dezarhivează la mai mult de %1, prea mult pentru a importa dintr-un fișier de %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Nu a fost furnizată nicio destinație pentru registrul de lucru.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Registrul de lucru „%1” are prea multe celule pentru import.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Foii de lucru „%1” îi lipsește relația cu registrul de lucru.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Foaia „%1” este prea mare pentru import (%2 rânduri, %3 coloane).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Foaia de lucru „%1” face referire la o celulă din afara limitelor foii (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Foaia de lucru „%1” nu a putut fi analizată: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Sursă:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fișier local)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salvare în:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Foi:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Conținut:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (ascunsă)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Neinclusă</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Includere</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Calea fișierului:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Previzualizare fișier:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>A apărut o eroare de rețea.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Faceți clic pe butonul &lt;b&gt;Descărcare&lt;/b&gt; pentru a verifica pagina de descărcare.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Analiza datelor</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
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
        <translation>Parametrii extensiilor de fișier</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Setați mai jos parametrii pentru diverse extensii de fișier.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Restaurare parametri impliciți</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitator</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Sfârșit de linie</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificare</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard de analiză</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>Nu este JSON, XML sau Excel. Nu se poate importa.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Sursă:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fișier local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salvare în:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Conținut:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Nu se poate salva. Tip de fișier nevalid.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Calea folderului:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensiune fișier:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensiunile fișierului:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Mod de gestionare a fișierului:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Coloane de antet:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Potrivire automată:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Dimensiune minimă (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Dimensiune maximă (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primul index:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format numeric:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordinea datei:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de analiză:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mod de editare</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mod de editare în flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mod doar în citire</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Zecimale cu punct</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Zecimale cu virgulă</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Lună zi an</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Zi lună an</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>An lună zi</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Înghețare</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidențiere</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rând</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coloană</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(nu se aplică)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 octeți)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 octeți)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 octeți)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 octeți)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octeți</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(fără titlu)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietăți fișier</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametri de încărcare</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametri de salvare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Reîncărcare fișier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 rânduri x %L2 coloane</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Se aplică doar fișierelor existente.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Se aplică doar fișierelor Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Are BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Nu are BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Se aplică doar pentru Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nesalvat)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 rând</numerusform>
            <numerusform>%L1 rânduri</numerusform>
            <numerusform>%L1 de rânduri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 coloană</numerusform>
            <numerusform>%L1 coloane</numerusform>
            <numerusform>%L1 de coloane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nume filă</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Eliminare fișier din exportul Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>Filtru SQL</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(întreabă)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(ascuns)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dublare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulare</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtre salvate</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Filtrele salvate nu au putut fi scrise.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtru SQL nevalid</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Rândurile %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Coloanele %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Filtre curente</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Rânduri și coloane ascunse</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Eliminare toate filtrele</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Reîmprospătare filtre</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrare coloane selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adăugare filtru</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Adăugare filtru salvat</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Afișare toate zonele (golire listă zone ascunse)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ascundere rânduri selectate</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ascundere coloane selectate</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Adăugare zonă ascunsă</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Locația %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Modelul %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Sensibil la majuscule (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expresii regulate (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Potrivire cuvânt întreg (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Potrivire celulă întreagă (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Potrivire doar în celulele selectate (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Evidențiere potriviri (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Previzualizare înlocuire (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Căutare toate</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Înlocuire următorul</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Înlocuire anteriorul</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Înlocuire toate</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Închidere (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nu s-au găsit potriviri pentru „%1”.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nu s-a găsit nicio potrivire.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>S-a găsit 1 potrivire într-un fișier:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>S-a găsit %1 potrivire într-un fișier:</numerusform>
            <numerusform>S-au găsit %1 potriviri într-un fișier:</numerusform>
            <numerusform>S-au găsit %1 de potriviri într-un fișier:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>S-a găsit %1 potrivire în %2 fișiere:</numerusform>
            <numerusform>S-au găsit %1 potriviri în %2 fișiere:</numerusform>
            <numerusform>S-au găsit %1 de potriviri în %2 fișiere:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>S-a găsit %1 potrivire:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>S-a găsit %1 potrivire:</numerusform>
            <numerusform>S-au găsit %1 potriviri:</numerusform>
            <numerusform>S-au găsit %1 de potriviri:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>Încă 1 potrivire nu este listată.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>Încă %1 potrivire nu este listată.</numerusform>
            <numerusform>Încă %1 potriviri nu sunt listate.</numerusform>
            <numerusform>Încă %1 de potriviri nu sunt listate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Fără titlu</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 potrivire</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 potrivire</numerusform>
            <numerusform> - %1 potriviri</numerusform>
            <numerusform> - %1 de potriviri</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>r%1 c%2:</translation>
    </message>
</context>
<context>
    <name>FormulasPlugin</name>
    <message>
        <source>Formula Manager</source>
        <translation>Manager de formule</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formulă</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Restabilire</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizare</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Fișierul comprimat „%1” este incomplet (se termină în mijlocul datelor sale).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Fișierul comprimat „%1” se dezarhivează la cel puțin %2, mai mult decât cei %3 liberi în „%4”.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Fișierul comprimat „%1” se dezarhivează la cel puțin %2, ceea ce ar lăsa liberi mai puțin de 10 % din cei %3 din „%4”.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Folderul „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Fișierul de intrare „%1” nu există sau nu este un fișier.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Calea de ieșire este goală.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Fișierul de intrare „%1” nu a putut fi deschis: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Fișierul gzip „%1” nu a putut fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Eroare la citirea fișierului de intrare „%1”: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Eroare la scrierea ieșirii gzip „%1”: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Eroare la scrierea ieșirii gzip „%1”.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Ieșirea gzip „%1” nu a putut fi finalizată: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Ieșirea gzip „%1” nu a putut fi finalizată (eroare zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>„%1” nu a putut fi înlocuit cu ieșirea gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Fișierul gzip de intrare „%1” nu există sau nu este un fișier.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Dezarhivarea „%1” a fost revocată.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Fișierul gzip „%1” nu a putut fi deschis pentru citire.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Fișierul de ieșire „%1” nu a putut fi deschis: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Eroare la scrierea ieșirii decomprimate „%1”: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Eroare la citirea datelor gzip din „%1”.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Citirea gzip pentru „%1” nu a putut fi finalizată (eroare zlib %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Vizualizare/editare filtru</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Eliminare filtru</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Afișare rânduri sau coloane ascunse</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Afișare coloane ascunse</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Afișare rânduri ascunse</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Editare filtru (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 este mai mare decât cei %2 pe care îi poate citi un import.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selectați unul sau mai multe fișiere de deschis.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Import Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Importurile Excel sunt acceptate doar din fișiere locale.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Importul Excel nu a reușit</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salvare în folder</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Se importă...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Se importă JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Se importă XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Se importă Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 din %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Aceste file ar scrie același fișier:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Următorul fișier există deja. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Următoarele fișiere există deja. Doriți să le suprascrieți?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Suprascriere</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nu suprascrie</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Următoarele surse nu pot fi importate deoarece nu sunt JSON, XML sau Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Fișierul importat nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importul nu a reușit</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Se citește Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Trageți și plasați
fișierele aici.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Import din</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Fișiere locale</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametrii tabelului</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de analiză:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salvare în</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Salvare fișiere locale în folderul de origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opțiuni de import</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Deschidere fișiere după import</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Păstrare structură originală a fișierului</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Includere foi Excel ascunse</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Pot fi importate doar adrese http și https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Se descarcă...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Import URL prea mare</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Importul URL a fost oprit deoarece „%1” depășește limita de %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Descărcarea a fost oprită deoarece serverul nu a trimis nimic timp de %1 secunde.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>A apărut o eroare de rețea:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Eroare de rețea</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Serverul la distanță a refuzat conexiunea (serverul nu acceptă solicitări).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serverul la distanță a închis conexiunea prematur, înainte ca întregul răspuns să fie primit și procesat.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Numele gazdei la distanță nu a fost găsit (nume de gazdă nevalid).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Conexiunea la serverul la distanță a expirat.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Operațiunea a fost revocată înainte de a se termina.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Negocierea SSL/TLS a eșuat și canalul criptat nu a putut fi stabilit.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Conexiunea a fost întreruptă din cauza deconectării de la rețea. Totuși, sistemul a inițiat roamingul către alt punct de acces. Solicitarea trebuie retrimisă și va fi procesată imediat ce conexiunea este restabilită.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Conexiunea a fost întreruptă din cauza deconectării de la rețea sau a imposibilității de a porni rețeaua.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Solicitarea în fundal nu este permisă momentan din cauza politicii platformei.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>La urmărirea redirecționărilor s-a atins limita maximă. Limita este setată implicit la 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>La urmărirea redirecționărilor, API-ul de acces la rețea a detectat o redirecționare de la un protocol criptat (https) la unul necriptat (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Conexiunea la serverul proxy a fost refuzată (serverul proxy nu acceptă solicitări).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serverul proxy a închis conexiunea prematur, înainte ca întregul răspuns să fie primit și procesat.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Numele gazdei proxy nu a fost găsit (nume de gazdă proxy nevalid).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Conexiunea la proxy a expirat sau proxy-ul nu a răspuns la timp la solicitarea trimisă.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Proxy-ul necesită autentificare pentru a onora solicitarea, dar nu a acceptat acreditările oferite (dacă au existat).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Accesul la conținutul la distanță a fost refuzat (similar cu eroarea HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Operațiunea solicitată asupra conținutului la distanță nu este permisă.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Conținutul la distanță nu a fost găsit pe server (similar cu eroarea HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Serverul la distanță necesită autentificare pentru a furniza conținutul, dar acreditările furnizate nu au fost acceptate (dacă au existat).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Solicitarea trebuia trimisă din nou, dar acest lucru a eșuat, de exemplu deoarece datele de încărcat nu au putut fi citite a doua oară.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Solicitarea nu a putut fi finalizată din cauza unui conflict cu starea curentă a resursei.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Resursa solicitată nu mai este disponibilă pe server.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API-ul de acces la rețea nu poate onora solicitarea deoarece protocolul nu este cunoscut.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Operațiunea solicitată nu este validă pentru acest protocol.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Serverul a întâmpinat o condiție neașteptată care l-a împiedicat să îndeplinească solicitarea.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Serverul nu acceptă funcționalitatea necesară pentru a îndeplini solicitarea.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Serverul nu poate gestiona solicitarea în acest moment.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de rețea.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de proxy.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de conținutul la distanță.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>A fost detectată o defecțiune de protocol (eroare de analiză, răspunsuri nevalide sau neașteptate etc.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de răspunsul serverului.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>A apărut o eroare necunoscută.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Nicio opțiune nu corespunde cu „%1”.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Nu a fost capturată nicio comandă înregistrabilă.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Rândul %1 nu este valid.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Coloana %1 nu este validă.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Niciun tabel nu este activ.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Introduceți o celulă.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Introduceți o singură celulă, nu o zonă infinită.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Introduceți o celulă validă.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Introduceți o coloană.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Introduceți o singură coloană, nu o zonă.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Utilizați un singur nume de coloană între ghilimele.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Introduceți o literă de coloană sau un nume de coloană între ghilimele.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Introduceți un număr de coloană sau un nume de coloană între ghilimele.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Introduceți una sau mai multe coloane.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Există o coloană goală între virgule.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Nu a fost selectată nicio coloană.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Conținut nevalid al interogării de lansator a pluginului.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Nu a fost furnizată nicio interogare de lansator a pluginului.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Nu a fost furnizată nicio interogare validă de lansator a pluginului.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Acest fișier pare să conțină date binare.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Deschiderea ca CSV poate afișa conținut ilizibil. Salvarea poate modifica sau deteriora fișierul original.

Doriți să-l deschideți oricum?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Deschidere oricum</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Revocare</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Acesta pare să fie un fișier %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Doriți să-l importați?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Următoarele fișiere pot fi importate.
Doriți să le importați?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nu importa</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Acest fișier este deschis în Comparare și reconciliere coloane. Închiderea lui îl va elimina din acea fereastră.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Î&amp;nchidere</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Doriți să salvați modificările în %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvare</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nu salva</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Combinare finalizată.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Folderul nu există.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mutare fișier</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Fișierul nu există. Salvați-l mai întâi.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectare folder</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Fișierul sursă nu a fost găsit la %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Acolo există deja un fișier. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Suprascriere</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nu suprascrie</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Fișierul nu a putut fi mutat:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mod de editare în flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mod doar în citire</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mod de editare</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Modul de editare necesită aproximativ %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Sunt disponibili doar %3 MB de memorie.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Doriți să-l deschideți într-un alt mod?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Mod de editare în flux: necesar: %1 MB. Memorie rămasă: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Mod doar în citire: necesar: %1 MB. Memorie rămasă: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 necesită aproximativ %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Sunt disponibili doar %1 MB de memorie.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Doriți să-l deschideți în modul doar în citire?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Necesar: %1 MB. Memorie rămasă: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Probabil nu aveți suficientă memorie pentru a-l deschide în vreun mod.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Se recomandă să închideți mai întâi alte fișiere sau aplicații.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Mod de editare: necesar: %1 MB. Depășire de memorie: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Mod de editare în flux: necesar: %1 MB. Depășire de memorie: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Mod doar în citire: necesar: %1 MB. Depășire de memorie: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Editare în &amp;flux</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>&amp;Doar în citire</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Acest fișier nu mai există:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Acesta este un fișier mare.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Încărcarea poate dura ceva timp.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Sigur doriți să deschideți fereastra de export?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Încărcarea poate dura ceva timp și poate consuma multă hârtie.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Sigur doriți să deschideți fereastra de imprimare?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschidere</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nu deschide</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nu există.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 există deja.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folderul %1 nu există.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Folderul %1 este doar în citire.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Folderul nu a putut fi redenumit.

Folder: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Fișierul nu a putut fi redenumit.

Fișier: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motiv: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Fișier: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Folderul este doar în citire, așa că fișierul nu poate fi înlocuit în siguranță; salvați-l în altă parte.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Fișier %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Fișier %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Fără extensie (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 este deschis în altă filă.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Salvarea peste el închide acea filă.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Înl&amp;ocuire</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să-l înlocuiți?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 celulă conține sfârșituri de rând.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 celulă conține sfârșituri de rând.</numerusform>
            <numerusform>%1 celule conțin sfârșituri de rând.</numerusform>
            <numerusform>%1 de celule conțin sfârșituri de rând.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Nu se poate salva ca &lt;b&gt;Doar delimitator&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Puteți:&lt;br&gt;&lt;br&gt;- Schimba standardul de analiză&lt;br&gt;- Le înlocui&lt;br&gt;- Le elimina&lt;br&gt;- Revoca&lt;br&gt;&lt;br&gt;Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Schimbare</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Înlocuire sfârșituri de rând cu:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgulă</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Înlocuire personalizată a sfârșiturilor de rând:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Selectați alt standard de analiză:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Toate între ghilimele</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Ghilimele doar unde e necesar</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Acest fișier a fost modificat din exterior.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Doriți să-l reîncărcați?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Acest fișier a fost modificat din exterior, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>dar aveți modificări nesalvate.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Doriți să reîncărcați fișierul sau să ignorați modificările externe?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Reîncărcare</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nu reîncărca</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorare</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Acest fișier a fost șters sau mutat de alt program.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Modificările dvs. sunt încă deschise. Doriți să le salvați în alt fișier?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvare &amp;ca...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Mai &amp;târziu</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Acest fișier în editare în flux a fost modificat din exterior, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Doriți să salvați modificările în alt fișier sau să reîncărcați fișierul și să renunțați la ele?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Fișierul în editare în flux a fost modificat din exterior. Se reîncarcă...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comandă:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comenzi pentru delimitator:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comenzi pentru codificare:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comenzi pentru filtre:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comenzi pentru dimensiunile tabelului:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtru SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>Gazda lansatorului nu este disponibilă.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Nicio interogare de lansator a pluginului nu are id-ul „%1”.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modificările celulelor au fost revocate.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Se aplică valorile celulelor...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Reîmprospătare automată.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Întreabă-mă ce să fac.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorare (nu face nimic).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Lună zi an</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Zi lună an</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>An lună zi</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Zecimale cu punct</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Zecimale cu virgulă</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Introduceți domeniul personalizat</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplu: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportament când fișierul este modificat din exterior:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordinea datei:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format numeric:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Mod de gestionare a fișierului:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatoriu (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonat în timp (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Selectați tipul UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Selectați un font:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Selectați un font pentru editorul de text:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Selectați un domeniu pentru hartă:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Selectați un domeniu pentru motorul de căutare:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Introduceți o adresă web, de exemplu %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Introduceți domeniul personalizat pentru hartă:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Exemplu: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Poate fi inclusă partea de resursă/cheie de parametru, de exemplu &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Partea de schemă (&lt;b&gt;https://&lt;/b&gt;) și prefixul de gazdă web (&lt;b&gt;www.&lt;/b&gt;) pot fi incluse opțional.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Introduceți domeniul personalizat pentru motorul de căutare:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemple:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Poate fi inclusă partea de resursă/cheie de parametru, de exemplu &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Dacă nu o includeți, se presupune că este &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Partea de schemă (&lt;b&gt;https://&lt;/b&gt;) și prefixul de gazdă web (&lt;b&gt;www.&lt;/b&gt;) pot fi incluse opțional.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Includeți rândul de antet?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Includere antet</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Excludere antet</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Cum doriți să fie tratate rândurile de antet?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Fișierul are mai multe rânduri de antet. Markdown permite un singur rând de antet.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Utilizare doar a ultimului rând de antet</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Creare tabel fără antete</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Exemplu: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Exemplu: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Exemplu: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Exemplu: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personalizat</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Exemplu: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Ghid:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• Data/ora de exemplu este acum, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• An: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Lună: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (apr.), &lt;b&gt;MMMM&lt;/b&gt; (aprilie)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Zi: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (mie.), &lt;b&gt;dddd&lt;/b&gt; (miercuri)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Oră: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, doar ceas de 24 de ore), &lt;b&gt;HH&lt;/b&gt; (05, doar ceas de 24 de ore)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minute: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Secunde: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; sau &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; sau &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Utilizați ghilimele duble pentru textul care nu trebuie analizat. Caracterul de escape este \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Exemplu: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format detectat automat</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Exemplu: 2020-04-10T08:57:02Z (T și Z opționale, milisecundele sunt permise)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Selectați formatul din care se convertește:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Apăsați Enter pentru formatul detectat automat.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Introduceți formatul curent al datei:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Milisecunde: &lt;b&gt;z&lt;/b&gt; sau &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Selectați formatul în care se convertește:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Apăsați Enter pentru formatul personalizat.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Exemplu: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Introduceți noul format al datei:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Fracțiuni de secundă: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Exemplu: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Exemplu: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Selectați formatul curent al datei/orei:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Introduceți formatul datei/orei:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Exemplu: 42137.24 sau 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Exemplu: 42137,24 sau 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Presupune că numerele sunt acum în formatul opus.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Selectați fișierele de exportat:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Fișierul curent</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Toate fișierele deschise</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Selectați formatul în care se exportă:</translation>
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
        <translation>Selectați unde se salvează fișierul:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Selectați unde se salvează fișierele:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Folderele de origine</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Folderul de origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Alt folder</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salvare în folder</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Fișier JSON (*.json);;Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Fișier XML (*.xml);;Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>fără titlu</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Export fișier nesalvat</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Următorul fișier există deja. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Următoarele fișiere există deja. Doriți să le suprascrieți?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Fișierul a fost închis înainte de a putea fi exportat.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Exportul a fost revocat.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Aceste fișiere ar fi exportate în același fișier, așa că nu s-a exportat nimic:</translation>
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
        <translation>%1 -&gt; %2 a eșuat: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export finalizat</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Următoarele exporturi au fost efectuate cu succes:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Export incomplet</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Nu toate exporturile au putut fi efectuate:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Afișare fișiere exportate în sistemul de fișiere.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Delimitatorul poate avea unul sau mai multe caractere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Pentru niciun delimitator, apăsați Enter. Toate datele vor apărea în coloana 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru tab, tastați &lt;b&gt;\t&lt;/b&gt; sau &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru spațiu, tastați un spațiu sau &lt;b&gt;\s&lt;/b&gt; sau &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Setare delimitator:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Setare codificare:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Setare sfârșit de linie:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Selectați o opțiune de analiză:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Închidere folder:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Salt la fișier:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Deschidere fișier recent:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Redenumire fișier:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Fișierul nu a putut fi redenumit:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Redenumire folder:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Folderul de destinație nu există.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Acolo există deja un folder.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dublare</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nume pentru fișierul dublat:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Alegeți un nume diferit de cel original.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Fișierul nu a putut fi copiat:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Același text pentru toate celulele.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Text diferit pentru fiecare celulă.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Exemplu: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standard (majuscule)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Exemplu: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Între acolade</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Exemplu: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Între acolade (majuscule)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Exemplu: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Selectați o opțiune de adăugare la sfârșit:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Selectați o opțiune de adăugare la început:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Adăugare la sfârșit a următorului text:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Adăugare la început a următorului text:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Pentru text, separați cu spații.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Pentru textul care conține spații, încadrați-l între ghilimele duble.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Pentru textul care conține ghilimele duble, utilizați \ drept caracter de escape (adică \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Pentru numere, primul număr este prima valoare. Al doilea număr este intervalul.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Adăugare la sfârșit a următoarei serii:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Adăugare la început a următoarei serii:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Umplere celule selectate cu seria:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Selectați formatul:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Apăsați Enter pentru 0.0 până la 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Tastați un singur număr pentru intervalul de la 0.0 până la acel număr.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Interval: separați minimul și maximul cu &lt;b&gt;-&lt;/b&gt;. Exemplu: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valori individuale: separați cu virgulă sau spațiu. Exemplu: &lt;b&gt;1.2,3.6,5&lt;/b&gt; sau &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Puteți avea mai multe intervale. Exemplu: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Nu puteți combina intervale și valori individuale. Dacă încercați, valorile individuale vor fi ignorate.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Apăsați Enter pentru 0 până la 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Tastați un singur număr pentru intervalul de la 0 până la acel număr.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Interval: separați minimul și maximul cu &lt;b&gt;-&lt;/b&gt;. Exemplu: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valori individuale: separați cu virgulă sau spațiu. Exemplu: &lt;b&gt;1,3,5&lt;/b&gt; sau &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Puteți combina intervale și valori individuale. Exemplu: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Puteți avea și mai multe intervale. Exemplu: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Numerele sunt alese după o distribuție uniformă.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Introduceți intervalul sau valorile din care se alege:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primul număr ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Trebuie să fie un număr întreg.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Numărul total de cifre:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Trebuie să fie un număr întreg de la 0 la %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Niciun rând sau coloană selectată)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtru după model</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Utilizați modele de filtrare %1, metacaractere, comparații sau expresii regulate.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Utilizați o clauză SQL WHERE cu nume de coloane din ultimul rând de antet.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Sintaxa filtrului salvat:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Sintaxa filtrului:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; sau &lt;b&gt;G&lt;/b&gt; -&gt; Coloana G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; sau &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Coloana numită last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; sau &lt;b&gt;r25&lt;/b&gt; -&gt; Rândul 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; sau &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; Coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; sau &lt;b&gt;row25&lt;/b&gt; -&gt; Rândul 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Coloana sau rândul de filtrat:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Se vor afișa doar %1 care se potrivesc cu unul dintre șirurile de filtrare.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>coloane</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rânduri</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; este metacaracterul.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;abc*&lt;/b&gt; se potrivește cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; și &lt;b&gt;&amp;&lt;/b&gt; sunt operatorii SAU și ȘI.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; se potrivește cu &lt;b&gt;def123abc&lt;/b&gt; sau &lt;b&gt;ghi&lt;/b&gt;, dar nu cu &lt;b&gt;abc&lt;/b&gt; sau &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NU) se potrivește doar cu expresiile care nu îndeplinesc condiția.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;!*abc*&lt;/b&gt; se potrivește cu &lt;b&gt;def&lt;/b&gt;, dar nu cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; și &lt;b&gt;&amp;gt;&lt;/b&gt; înseamnă MAI MIC DECÂT și MAI MARE DECÂT.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;&amp;lt;50&lt;/b&gt; se potrivește cu &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; și &lt;b&gt;&amp;gt;=&lt;/b&gt; înseamnă MAI MIC SAU EGAL și MAI MARE SAU EGAL.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;&amp;lt;=50&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; și &lt;b&gt;-&lt;/b&gt; după un număr înseamnă tot MAI MIC SAU EGAL și MAI MARE SAU EGAL.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;50+&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;70&lt;/b&gt;, dar nu cu &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; între două numere se potrivește cu numerele ÎNTRE cele două (inclusiv).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;0-10&lt;/b&gt; se potrivește cu &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; și &lt;b&gt;10&lt;/b&gt;, dar nu cu &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Indicatori de prefix la începutul modelului:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: sensibil la majuscule</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: expresii regulate</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: potrivire parțială a celulei (nu e nevoie de încadrare cu „*”.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combinați indicatorii în orice ordine. Indicatorii trebuie urmați de un spațiu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Exemplu: &lt;b&gt;/c Red&lt;/b&gt; sau &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; ca prim caracter utilizează expresii regulate și ignoră toată sintaxa de mai sus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; este caracterul de escape. Utilizați-l pentru a căuta caracterele de mai sus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;adică &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; sau &lt;b&gt;\#&lt;/b&gt;). Utilizați &lt;b&gt;\/&lt;/b&gt; pentru a căuta o bară oblică atunci când este primul caracter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Notă: &lt;b&gt;#&lt;/b&gt; trebuie precedat de caracterul de escape doar dacă este primul caracter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Potrivirea nu ține cont de majuscule, cu excepția cazului în care se utilizează &lt;b&gt;/c&lt;/b&gt;. Expresiile regulate cu &lt;b&gt;#&lt;/b&gt; sunt sensibile la majuscule.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Vizualizare/editare filtru pentru %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Rândul 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Coloană sau rând:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Adăugare filtru nou</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Vizualizare/editare filtru:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Golire filtru:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Tastați o condiție WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Utilizați nume de coloane din ultimul rând de antet. Puneți între ghilimele numele cu spații, de exemplu &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Sintaxă acceptată: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; și &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemple: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Filtru SQL rapid:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Rândul </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Rândurile </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Coloana </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Coloanele </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; sau &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rândurile 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; sau &lt;b&gt;A&lt;/b&gt; -&gt; Coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rândurile 1-5, coloanele A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; sau &lt;b&gt;column 8&lt;/b&gt; -&gt; Coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; sau &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Coloanele 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rândurile 1-5, coloanele 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Rânduri/coloane de ascuns:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Coloane de ascuns:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Rânduri de ascuns:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rândurile 1, 3 și 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Coloanele A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Coloanele A, C și E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; sau &lt;b&gt;column 8&lt;/b&gt; -&gt; Coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; sau &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Coloanele 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; sau &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Coloanele 1, 3 și 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Niciun rând selectat)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Introduceți doar intervale de rânduri)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Nicio coloană selectată)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Introduceți doar intervale de coloane)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(„%1” nu a putut fi citit)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Rândul 25, coloana curentă</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; sau &lt;b&gt;8A&lt;/b&gt; -&gt; Rândul 8, coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; sau &lt;b&gt;r25&lt;/b&gt; sau &lt;b&gt;row25&lt;/b&gt; -&gt; Rândul 25, coloana curentă</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; Coloana 8, rândul curent</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; sau &lt;b&gt;c8 25&lt;/b&gt; -&gt; Rândul 25, coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; sau &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Rândul 5, coloana numită last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; sau &lt;b&gt;row 7&lt;/b&gt; -&gt; Rândul 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; sau &lt;b&gt;r7&lt;/b&gt; -&gt; Rândul 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; sau &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Rândul 5, coloana numită last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; sau &lt;b&gt;7-25&lt;/b&gt; -&gt; Rândurile 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; sau &lt;b&gt;7A&lt;/b&gt; -&gt; Celula A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Coloanele A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rândurile 7-9, coloanele A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rândurile 3-7, coloanele B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Mai multe zone</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; sau &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Zone până la infinit</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Coloana 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Rândul 7, coloana 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Coloanele 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rândurile 7-9, coloanele 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; La fel ca r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Mai multe zone</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; sau &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Zone până la infinit</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Celula principală curentă</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extinde rândurile și coloanele până la sfârșit</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extinde rândurile până la sfârșit</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extinde coloanele până la sfârșit</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Locațiile nu țin cont de majuscule. Utilizați ghilimele duble sau simple pentru numele coloanelor. Cuvintele m, inf, rinf și cinf sunt rezervate indiferent de majuscule.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Separați zonele multiple prin virgule. Virgulele din numele de coloane între ghilimele duble sau simple sunt permise.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; sau &lt;b&gt;a&lt;/b&gt; -&gt; Coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; Coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; sau &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Zone de coloane</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; sau &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Zone de coloane</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Mai multe coloane după nume</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Nicio zonă selectată)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Tastați un separator:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Poate conține mai multe caractere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Apăsați Enter pentru niciun separator.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Tastați &lt;b&gt;\n&lt;/b&gt; pentru linie nouă.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Tastați &lt;b&gt;\t&lt;/b&gt; pentru tab.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Poate avea mai multe caractere.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Includeți separatori pentru celulele goale?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Păstrează caracterele separatoare acolo unde apar celule selectate goale.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Omite celulele selectate goale la construirea valorii unite.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Tastați indexul și numărul de caractere:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Tastați indexul:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pentru a păstra primele 4 caractere, tastați &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pentru a păstra toate caracterele, cu excepția ultimelor 4, tastați &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pentru a păstra ultimele 4 caractere, tastați &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pentru a păstra toate caracterele, cu excepția primelor 4, tastați &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separați numerele cu spații.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indexuri:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Numerele pozitive sunt indexuri de la stânga (indexul primului caracter este 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Numerele negative sunt indexuri de la dreapta (indexul ultimului caracter este -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Numărul de caractere:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Numerele pozitive păstrează caracterele din dreapta indexului.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Numerele negative păstrează caracterele din stânga indexului.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplu: intrarea &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; devine &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplu: intrarea &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; devine &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplu: intrarea &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; devine &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Trebuie introdus un singur index valid.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Trebuie introduse două numere: un index și un număr de caractere.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Dublare conținut celule la:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Număr de coloane:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Număr de rânduri:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Număr de coloane:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Trebuie să fie un număr întreg de la 1 la %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Fișierul curent)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Fișierul nu a putut fi deschis:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Selectați fișierul din care se caută datele:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Apăsați Enter pentru fișierul curent.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Introduceți coloana cheie sursă:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Pentru coloana selectată, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Introduceți coloanele de valori sursă:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Pentru toate coloanele, cu excepția coloanei cheie, tastați *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Selectați fișierul în care se scriu datele:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Introduceți coloana cheie de destinație:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Introduceți coloana de valori de destinație:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Pentru prima coloană după coloana cheie, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Doriți să inserați coloane noi sau să suprascrieți coloanele existente?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Inserare coloane noi</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Suprascriere coloane existente</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Introduceți valoarea pentru celulele cu chei fără corespondent:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Pentru a le lăsa goale, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Salt la celulă:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Selectare până la celula:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Mutare la celula:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Alternativ, țineți apăsat Shift, faceți clic stânga și trageți celulele în altă locație.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Mutare la stânga coloanei:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Mutare deasupra rândului:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Salt la coloana:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Tastați numele coloanei:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Selectare zonă:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Trebuie să fie un număr întreg de la %1 la %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Setare înălțime rânduri selectate</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Setare lățime coloane selectate</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Înălțime de rând nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Lățime de coloană nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Setare înălțime implicită a rândurilor</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Setare lățime implicită a coloanelor</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Numărul minim de coloane ale tabelului:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Numărul minim de rânduri ale tabelului:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Numărul de coloane de rezervă:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Numărul de rânduri de rezervă:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Dimensiunea fontului tabelului (număr întreg):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Dimensiunea fontului editorului de text (număr întreg):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Număr de zecimale:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Număr de coloane de antet:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Număr de rânduri de antet:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indexul primei coloane:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Poate fi pozitiv, negativ sau 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indexul primului rând:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Setare lățime implicită a coloanelor:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Setare înălțime implicită a rândurilor:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Setare lățime maximă a coloanelor:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Lățime maximă de coloană nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Setare lățime maximă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Setare înălțime maximă a rândurilor:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Înălțime maximă de rând nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Setare înălțime maximă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Setare lățime minimă a coloanelor:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Lățime minimă de coloană nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Setare lățime minimă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Setare înălțime minimă a rândurilor:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Înălțime minimă de rând nevalidă. Introduceți o valoare de la 1 la %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Setare înălțime minimă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Setare lățime coloane selectate:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Setare înălțime rânduri selectate:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Niciun filtru salvat</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(întreabă)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Aplicare filtru salvat</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtru SQL nevalid</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Introduceți rândul sau coloana unde trebuie să ruleze acest filtru salvat.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Introduceți un rând sau o coloană.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Lăsați gol pentru a se cere o locație la rularea filtrului.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Exemple:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Rulare filtru salvat la:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Locația filtrului salvat:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Se va cere o locație la rulare)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Când rulează acest filtru salvat, se vor afișa doar rândurile sau coloanele care se potrivesc cu unul dintre șirurile de filtrare.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; este metacaracterul. Exemplu: &lt;b&gt;abc*&lt;/b&gt; se potrivește cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; și &lt;b&gt;&amp;&lt;/b&gt; sunt operatorii SAU și ȘI. Exemplu: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; se potrivește cu &lt;b&gt;def123abc&lt;/b&gt; sau &lt;b&gt;ghi&lt;/b&gt;, dar nu cu &lt;b&gt;abc&lt;/b&gt; sau &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NU) se potrivește doar cu expresiile care nu îndeplinesc condiția. Exemplu: &lt;b&gt;!*abc*&lt;/b&gt; se potrivește cu &lt;b&gt;def&lt;/b&gt;, dar nu cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; și &lt;b&gt;&amp;gt;&lt;/b&gt; înseamnă MAI MIC DECÂT și MAI MARE DECÂT. Exemplu: &lt;b&gt;&amp;lt;50&lt;/b&gt; se potrivește cu &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; și &lt;b&gt;&amp;gt;=&lt;/b&gt; înseamnă MAI MIC SAU EGAL și MAI MARE SAU EGAL. Exemplu: &lt;b&gt;&amp;lt;=50&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; și &lt;b&gt;-&lt;/b&gt; după un număr înseamnă tot MAI MIC SAU EGAL și MAI MARE SAU EGAL. Exemplu: &lt;b&gt;50+&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;70&lt;/b&gt;, dar nu cu &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; între două numere se potrivește cu numerele ÎNTRE cele două (inclusiv). Exemplu: &lt;b&gt;0-10&lt;/b&gt; se potrivește cu &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; și &lt;b&gt;10&lt;/b&gt;, dar nu cu &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Indicatorii de prefix pot schimba potrivirea: &lt;b&gt;/c&lt;/b&gt; ține cont de majuscule, &lt;b&gt;/r&lt;/b&gt; utilizează expresii regulate, iar &lt;b&gt;/p&lt;/b&gt; găsește potriviri oriunde în celulă. Combinați-i în orice ordine. Indicatorii trebuie urmați de un spațiu, de exemplu &lt;b&gt;/c Red&lt;/b&gt; sau &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; ca prim caracter utilizează în continuare expresii regulate, ca înainte, și ignoră toată sintaxa de mai sus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; este caracterul de escape. Utilizați-l pentru a căuta caracterele de mai sus (adică &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; sau &lt;b&gt;\#&lt;/b&gt;). Utilizați &lt;b&gt;\/&lt;/b&gt; pentru a căuta o bară oblică atunci când este primul caracter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Notă: &lt;b&gt;#&lt;/b&gt; trebuie precedat de caracterul de escape doar dacă este primul caracter. &lt;b&gt;/&lt;/b&gt; trebuie precedat de caracterul de escape doar dacă este primul caracter și altfel ar fi citit ca indicatori, de exemplu &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Potrivirea nu ține cont de majuscule, cu excepția cazului în care se utilizează &lt;b&gt;/c&lt;/b&gt;. Expresiile regulate cu &lt;b&gt;#&lt;/b&gt; rămân sensibile la majuscule, ca înainte.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Modelul filtrului salvat:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Tabelul pentru care a fost deschis acest filtru este închis.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Deschideți un tabel pentru filtrare.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Se aplică filtrul SQL...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtru salvat.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filtru aplicat la %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• De exemplu: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; sau &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Apăsați Enter sau &lt;b&gt;\t&lt;/b&gt; pentru tab.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Selectați o opțiune de divizare:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Divizare după delimitator</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Divizare după index</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Tastați un delimitator:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Apăsați Enter pentru niciun delimitator. Fiecare caracter va fi separat.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Separați numerele cu spații.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Tastați indexurile:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Exemplu: intrarea &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; devine &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Trebuie introdus un index valid (sau mai multe).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Număr de rânduri (sau coloane - vedeți exemplele de mai jos):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 de rânduri</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 coloane</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Număr de coloane (sau rânduri - vedeți exemplele de mai jos):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 de coloane</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; sau &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rânduri</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nicio formă definită)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>rând</translation>
    </message>
    <message>
        <source>column</source>
        <translation>coloană</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Selectați formatul de analiză:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Detectare automată a formatului</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitator</translation>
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
        <translation>Inserare sau suprascriere?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Inserare coloane noi</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Suprascriere date existente</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Selectați formatul de lipire:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabel (omite celulele goale)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Text simplu (o singură coloană)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Selectați o temă:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Tema deschisă implicită:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Tema întunecată implicită:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Selectați o limbă:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Se caută celule goale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder nou</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Fișier nou:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Folder nou:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Acolo există deja un fișier sau un folder.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Fișierul nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Folderul nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selectați unul sau mai multe fișiere de deschis.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Fișiere tabel (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschidere folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Sigur doriți să ștergeți fișierul %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Șt&amp;ergere</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nu șterge</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Fișierul nu a putut fi șters:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Se caută...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Folderul cu datele aplicației nu a fost găsit.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Folderul cu datele aplicației nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Folderul cu datele aplicației nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Politica BOM pentru fișierele Unicode existente:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Păstrare stare BOM existentă</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Scriere BOM întotdeauna</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nu se scrie niciodată BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scriere BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Fără scriere BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Andocat</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Politica BOM pentru fișierele UTF-8 noi:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Politica BOM pentru fișierele UTF-16 și UTF-32 noi:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Amplasarea panoului consolă:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Amplasarea panoului de analiză a datelor:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Amplasarea panoului editor de text:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Comutare potrivire automată lățime coloane</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Comutare potrivire automată înălțime rânduri</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Utilizare DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Utilizare server de depanare PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Configurare depanare</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Configurare depanare:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>Comanda de terminal selectată nu are sintaxă.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Terminalul nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Terminalul este ocupat cu rularea altei comenzi.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Înlocuire toate</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Efectuați %1 înlocuire în %2 fișiere?</numerusform>
            <numerusform>Efectuați %1 înlocuiri în %2 fișiere?</numerusform>
            <numerusform>Efectuați %1 de înlocuiri în %2 fișiere?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Nu înlocui</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Se pregătesc editările scriptului...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Conținut nevalid al operațiilor scriptului: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Niciun tabel activ.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Niciun model activ.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Rulare script</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>O altă operație pe celule este deja în curs.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Scriptul a încheiat un grup de anulare care nu era deschis.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Conținut nevalid al scrierilor pluginului: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Conținut nevalid al comenzii scriptului.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>Conținutului comenzii scriptului îi lipsește numele comenzii.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Comandă de script necunoscută: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Lansatorul a fost revocat.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Comanda nu s-a finalizat.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Editarea scriptului a fost revocată.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Rulare script: redimensionare rânduri/coloane</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Conținut nevalid al operației de filtrare a scriptului: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>Operația de filtrare a scriptului nu este validă pentru starea curentă a tabelului.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Un grup de anulare al scriptului este deja activ.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Valoarea %1 trebuie să fie true sau false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Valoarea %1 trebuie să fie un număr întreg de cel puțin %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Valoarea %1 trebuie să fie un număr întreg.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Accesul la setare nu a reușit: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Conținut nevalid al setării scriptului.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Setare de script necunoscută: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Acțiune necunoscută pentru setarea scriptului.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Codificare necunoscută.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Standard de analiză necunoscut.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Sfârșit de linie necunoscut.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Ordine a datei necunoscută.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Mod de gestionare a fișierelor necunoscut.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Format numeric necunoscut.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Setare de tabel neacceptată.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Politică BOM necunoscută.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Limbă necunoscută.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Comportament de reîmprospătare necunoscut.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Tip UUID necunoscut.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Font necunoscut: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Temă necunoscută: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Amplasare de panou necunoscută.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Combinarea nu a produs niciun rezultat.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinare revocată.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Combinarea nu a produs niciun tabel.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Rezultatul combinării nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Se deschide tabelul combinat...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Editorul de text extern „%1” nu a putut fi pornit. Alegeți altul în setarea „Editor de text extern”.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Oprire înregistrare macrocomandă</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Înregistrare macrocomandă</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Opriți înregistrarea macrocomenzii curente?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Oprire înregistrare</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continuare înregistrare</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Comanda de oprire a înregistrării macrocomenzii nu este disponibilă.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de text</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consolă</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analiza fișierului - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Deschidere sau închidere bară laterală (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Deschidere sau închidere proprietăți fișier (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Se rulează interogarea SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Editare în flux</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Doar în citire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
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
        <translation>Filtre: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciunul</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitator: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitatori (încărcare, salvare): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Transpus</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Sumă: -      Medie: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Sumă: ...    Medie: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Selectat: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">celulă</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">celule</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Selectat: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selectat: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Lungimea celulei: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Se înregistrează...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>Operației de script open_table îi lipsește calea fișierului.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Matricea de intrări set_values trebuie să conțină obiecte.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Operație de script neacceptată: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Comanda de script „%1” nu a putut fi creată.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>Operația de script „%1” nu este validă pentru starea curentă a tabelului.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Conținut nevalid pentru sort_data în script.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Conținut nevalid pentru sortare în script.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Direcție de dublare nevalidă în script.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Tip de sfârșit de linie nevalid în script.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Tip de codificare nevalid în script.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Standard de analiză nevalid în script.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Conținut nevalid al operației de redimensionare în script.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>Selecția scriptului are o celulă principală nevalidă.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>Celula principală a selecției scriptului trebuie să identifice o singură celulă.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>Celula principală a selecției scriptului se află în afara selecției.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Eroare internă de zonă în script.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>Operația de script „%1” are un conținut „%2” nevalid.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Deschidere fișier &amp;recent</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncărcare</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opțiuni de salvare</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informații despre locația fișierului</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mutare</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inserare</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Dublare</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortare</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrare</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Ascundere/afișare</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transpunere</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>Ma&amp;juscule și minuscule</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numere</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>Mai multe ce&amp;lule</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Manipulare te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selecție</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Căutare</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Dimensiune &amp;tabel</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Dimensiune &amp;grilă</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Aspect grilă</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Etichete de rând și coloană</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Antete</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Cadre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Instrumente</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>Sal&amp;t</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferințe</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>Contactați-&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 rând</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 rând</numerusform>
            <numerusform>%1 rânduri</numerusform>
            <numerusform>%1 de rânduri</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 coloană</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 coloană</numerusform>
            <numerusform>%1 coloane</numerusform>
            <numerusform>%1 de coloane</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 celulă</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 celulă</numerusform>
            <numerusform>%1 celule</numerusform>
            <numerusform>%1 de celule</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selecție: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selecție: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Combinare fișiere - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Fișiere de combinat</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opțiuni de combinare</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Previzualizare rezultat</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Adăugați cel puțin două fișiere pentru a începe configurarea combinării.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinare</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Se revocă combinarea...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Coloane (bifați coloanele cheie)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Coloanele evidențiate sunt prezente în fișierul selectat. Bifați coloanele care identifică înregistrările corespondente din fișiere.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Golire totală</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selecția înregistrărilor</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Controlează ce înregistrări cu cheie apar în rezultatul combinării. Dezactivat până când este bifată cel puțin o coloană cheie.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Reuniune</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Include fiecare înregistrare a cărei cheie apare în oricare dintre fișierele selectate.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersecție</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Include doar înregistrările a căror cheie apare în fiecare fișier selectat.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordinea rândurilor</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>După fișiere, în ordinea din listă</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordine crescătoare</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordine descrescătoare</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflicte de coloane</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Controlează modul de tratare a coloanelor non-cheie cu același nume. Dezactivat până când este bifată cel puțin o coloană cheie.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Includere toate coloanele</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Păstrează fiecare coloană sursă și adaugă o etichetă de fișier, astfel încât numele de coloane duplicate să rămână separate.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Alăturare</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Combină coloanele cu același nume într-o singură coloană de ieșire, unind valorile text nevide.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Alegere una</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Combină coloanele cu același nume într-o singură coloană de ieșire, luând o valoare nevidă după regula selectată.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Tratare specială pentru numere</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Când toate valorile în conflict sunt numere, le combină prin calculul numeric selectat în loc de tratarea ca text.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Plasează eticheta fișierului înaintea numelui original al coloanei.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Plasează eticheta fișierului după numele original al coloanei.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Utilizează numele fiecărui fișier sursă ca etichetă pentru coloanele duplicate.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Utilizează poziția fișierului sursă în listă ca etichetă pentru coloanele duplicate.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separare prin:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Textul inserat între eticheta fișierului și numele original al coloanei.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Textul utilizat pentru a uni mai multe valori nevide într-o coloană combinată.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Fișier preferat</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Utilizează valoarea fișierului selectat când există, apoi revine la prima valoare nevidă.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Fișierul sursă preferat pentru conflictele „Alegere una”.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Prima valoare nevidă</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Utilizează prima valoare nevidă în ordinea listei de fișiere.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maxim</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Amplitudine</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Calculul numeric utilizat când toate valorile în conflict sunt numere.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametrii fișierului curent</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de analiză:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Previzualizare fișier curent</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Previzualizare fișier curent - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (trunchiat)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> A fost omis %1 rând cu cheie repetată.</numerusform>
            <numerusform> Au fost omise %1 rânduri cu cheie repetată.</numerusform>
            <numerusform> Au fost omise %1 de rânduri cu cheie repetată.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Adăugați cel puțin două fișiere pentru a previzualiza combinarea.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Eroare de previzualizare: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Rezultatul final poate arăta diferit, deoarece fișierele au fost trunchiate pentru previzualizare)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Previzualizare actualizată.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selectați cel puțin două fișiere de combinat.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Se combină...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Combinarea nu a reușit.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinare revocată.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Se combină fișierele...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Răsfoire…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lansator</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 nu este un tip de fișier acceptat.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 este deja în listă.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>S-a adăugat %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Selectare fișiere de combinat</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fișiere acceptate (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Adăugare fișiere de combinat</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Alegeți dintre filele deschise, fișierele recente sau folderele din bara laterală.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>S-a mutat %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>S-a eliminat %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Eliminare acest fișier</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Deschidere URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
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
        <translation>Se pregătește încărcarea fișierului...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Se încarcă...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Se pregătește salvarea fișierului...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Se salvează...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschidere folder</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lansator de comenzi</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianță</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Abatere standard</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Copiere celule selectate</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Copiere tabel întreg</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total general</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizare separatori de mii</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Antete în stânga</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Antete sus</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Măsuri</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adăugare coloane selectate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Golire date</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Inversare stânga și sus</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianță</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Abatere standard</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Se calculează tabelul pivot...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculare</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Calculul tabelului pivot a fost oprit.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Completați lista Date pentru a vedea tabele.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Utilizați butonul &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adăugare coloane selectate</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selectați cel puțin una dintre măsuri.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;De asemenea, selectați cel puțin una dintre măsuri.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nu a fost dat niciun nume de fișier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Fișierul nu există.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>„%1” este un lanț de legături care nu se termină.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>ABI-ul pluginului nu corespunde acestei aplicații (revizia necesară %1). Recompilați sau actualizați pluginul.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Reviziile ABI din manifestul și din binarul pluginului nu concordă.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Pluginul a fost compilat pentru alt sistem de operare.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Pluginul nu conține arhitectura CPU a aplicației (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Pluginul utilizează setări incompatibile ale mediului de rulare C++. Recompilați-l cu instrumentele aplicației.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Pluginul necesită un mediu de rulare Qt incompatibil (%1; mediul aplicației %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Modurile debug/release ale pluginului și aplicației nu corespund.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Versiune minimă de aplicație nevalidă în metadatele pluginului.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Necesită Zelbrix %1 sau mai nou.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Sensibil la majuscule (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Expresii regulate (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Potrivire cuvânt întreg (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Închidere (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Căutare toate</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Înlocuire următorul</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Înlocuire anteriorul</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Înlocuire toate</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nu s-a găsit nicio potrivire.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>S-a găsit 1 potrivire:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n potrivire găsită:</numerusform>
            <numerusform>%n potriviri găsite:</numerusform>
            <numerusform>%n de potriviri găsite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripturi</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Nu s-a putut crea folderul de destinație: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Nu s-a putut crea folderul de destinație: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Nu s-a putut elimina fișierul existent: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Fișierul sursă „%1” nu a putut fi deschis: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Fișierul de destinație „%1” nu a putut fi deschis: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Fișierul „%1” nu a putut fi citit: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Fișierul „%1” nu a putut fi scris: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Instalarea pluginului a fost revocată.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Folderul sursă nu există: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Nu s-a putut crea folderul Python partajat: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Nu s-a putut crea folderul marcajului de dezinstalare a pluginului: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Nu s-a putut scrie marcajul de dezinstalare a pluginului: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Pluginul nu a putut fi marcat pentru eliminare: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Nu s-a putut elimina folderul: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Nu s-a putut elimina fișierul: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Nu s-a putut crea folderul temporar.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Pachetul nu a putut fi extras: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>Lipsește manifest.json din pachet.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json nevalid.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>Lipsește plugin_id din manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>plugin_id nevalid în manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Validarea semnăturii nu a reușit: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Fișierele pluginului nu au putut fi copiate: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>„%1” nu a putut fi mutat în „%2”.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Fișierele Python partajate nu au putut fi instalate: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Nu s-a putut crea folderul de configurare al pluginului.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Fișierele pluginului au fost instalate, dar pluginul nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Pachetului de dependențe Python îi lipsește capabilitatea python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Pachetului de dependențe Python îi lipsește conținutul python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Metadatele dependențelor Python nu au putut fi instalate: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Legăturile simbolice nu sunt permise în pachetele de pluginuri: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Lipsește biblioteca de plugin așteptată: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Biblioteca de plugin așteptată nu poate fi încărcată: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Pluginurile sunt dezactivate pentru această sesiune.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Omis după o pornire întreruptă a pluginurilor. Selectați Reîncercare pentru a încerca din nou.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Înregistrarea de recuperare pentru pornirea pluginurilor nu a putut fi scrisă.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Pluginul nu implementează interfața de plugin %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Nu s-a putut crea instanța pluginului.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Obiectul pluginului nu a putut fi convertit la interfața de plugin %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Un plugin numit „%1” este deja încărcat din %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Inițializarea pluginului nu a reușit.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Pluginul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Înregistrarea de recuperare pentru pornirea pluginurilor nu a putut fi golită.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Pluginul nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Avertisment: acest plugin nu poate rula până când nu este instalat pachetul Dependență Python.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Dezactivat: validarea semnăturii pluginului sau a hash-urilor fișierelor nu a reușit.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Dezactivat: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Dependență Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>A instalat mediul Python încorporat partajat și fișierele de suport Python utilizate de pluginurile bazate pe Python.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplu</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Un plugin exemplu care demonstrează sistemul de pluginuri %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Adaugă în %1 formule bazate pe Python, pentru ca utilizatorii să poată calcula valori direct în celule.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Adaugă în %1 scripturi bazate pe Python, cu interogări de lansator și acces la comenzile de anulare.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Comenzi de terminal</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Adaugă în %1 comenzi de terminal reutilizabile, pentru ca fluxurile de lucru din shell să poată fi lansate din contextul tabelului curent.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Pluginul nu a fost găsit: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Fișierele Python partajate nu au putut fi eliminate: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Folderul de configurare al pluginului nu a putut fi eliminat: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Fișierul nu poate fi deschis pentru verificarea hash-ului: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Hash-ul nu corespunde pentru: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Cale nesigură în hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Intrare de sistem de fișiere neacceptată în pachetul pluginului: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Cale de fișier nesigură în pachetul pluginului: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Nu s-a putut elimina fișierul din memoria cache de bytecode Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Fișier semnat care lipsește din pachetul pluginului: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Fișier nesemnat prezent în pachetul pluginului: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Biblioteca de plugin așteptată nu este semnată: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Lipsește signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json nevalid.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Lipsește câmpul signature din signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Lipsește hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Verificarea semnăturii Ed25519 nu a reușit.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json nevalid.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Niciun fișier listat în hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Manifest de plugin nevalid.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Pluginul nu implementează interfața de plugin Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>Lipsește manifest.json din rădăcina pachetului pluginului.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Nu au sosit date timp de %1 secunde.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Pluginuri</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Instalați și gestionați pluginuri. Acțiunile pluginurilor încărcate apar în Instrumente și în panoul de utilitare. Trageți și plasați fișiere sau faceți clic pe Instalare din fișier.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalare din fișier...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Instalare plugin dintr-un fișier</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Descărcare pluginuri...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Descărcare pluginuri din catalogul %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Pluginuri instalate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 disponibile)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Versiunea %1 este instalată. Versiunea %2 este disponibilă.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Vizualizare documentație</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentație indisponibilă</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Reîncercare încărcare plugin</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Nicio actualizare disponibilă</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncercare</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Dezinstalare %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Dezinstalare</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Confirmare dezinstalare</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Sigur doriți să dezinstalați pluginul „%1”?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Selectare pachet de plugin</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Pachete de pluginuri (*.zbrx-plugin *.zbrx-dependency);;Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Editor de text</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Pluginul Scripturi</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Pluginul Formule</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Comandă de terminal</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Pluginul Comenzi de terminal</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Pluginul %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Fișierul nu a putut fi scris.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>„%1” nu denumește niciun folder de plugin.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Folderul de configurare este necunoscut.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Fișierul nu a putut fi scris.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>La „%1” există deja o altă copie de rezervă.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Folderul „%1” nu a putut fi creat.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferințe - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opțiuni pentru extensii de fișier</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Pluginuri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimare - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Previzualizarea arată primele %1 din cele %2 pagini; toate sunt imprimate.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exportul nu a reușit</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Nu s-a putut crea un fișier PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Verificați dacă folderul există și dacă aveți permisiuni de scriere acolo.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Imprimarea nu a reușit</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Imprimarea nu a putut porni.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Verificați conexiunea și setările imprimantei.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>A apărut o eroare necunoscută la crearea fișierului PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creat</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Fișierul PDF a fost creat cu succes.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Doriți să deschideți fișierul sau folderul care îl conține?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschidere folder</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Se exportă în PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Se imprimă...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurare pagină</translation>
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
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Vedere</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inchi</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetri</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixeli</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Dimensiune pagină:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientare:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margini:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unități:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimantă</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimare în fișier (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Colaționare</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordine inversă</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locație:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fișier de ieșire:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copii:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Latura lungă (portret)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Latura scurtă (vedere)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Față-verso:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Zonă de imprimare</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimare totală</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Interval de pagini:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Exemplu: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina curentă</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Rânduri selectate</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloane selectate</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Doar selecția:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opțiuni CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Antete:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Antete de rând</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Antete de coloană</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichete:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etichete de rând</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etichete de coloană</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Linii de grilă:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linii de grilă pentru rânduri</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linii de grilă pentru coloane</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrare pe pagină:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Orizontal</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Diverse:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Titlul fișierului</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numere de pagină</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Pe rânduri</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Pe coloane</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordinea paginilor:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salvare fișier PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fișiere PDF (*.pdf);;Toate fișierele (*)</translation>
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
        <translation>Procesul Python nu a putut porni: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Instalați Python 3 sau adăugați-l în PATH, apoi închideți această filă și porniți din nou consola.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Procesul Python s-a încheiat.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiere toată ieșirea</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Golire istoric comenzi</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiere istoric comenzi</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Salvare ieșire în fișier...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Salvare ieșire</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvarea nu a reușit</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Ieșirea nu a putut fi salvată în %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(tabel gol)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Niciun fișier selectat pentru coloana A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nicio coloană selectată pentru A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Niciun fișier selectat pentru coloana B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nicio coloană selectată pentru B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinare revocată.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selectați cel puțin două fișiere de combinat.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Combinarea necesită cel puțin două fișiere valide.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Această configurație de combinare nu a produs niciun rând.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fișierul nu a fost găsit: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 nu a putut fi citit</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Cheie</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Rezultatul combinării nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Fișierul rezultat al combinării nu a putut fi creat: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Fișierul rezultat al combinării nu a putut fi finalizat: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Numele de coloană între ghilimele este incomplet.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>„%1” nu a putut fi interpretat ca celulă, rând sau coloană.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Zona este incompletă.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Utilizați un nume de coloană între ghilimele singur sau cu un număr de rând.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Utilizați un număr de rând cu numele de coloană între ghilimele „%1”.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Numele de coloană „%1” este duplicat.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Numele de coloană „%1” nu a fost găsit.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Rândul %1 nu este valid.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Acea coloană nu este validă.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Coloana %1 nu este validă.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Un simbol infinit singur necesită un început finit.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>O zonă necesită un început finit.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Zonele de la rând la coloană nu sunt acceptate.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Acea zonă nu este acceptată.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Utilizați o zonă de rânduri și o zonă de coloane.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Niciun tabel nu este activ.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Introduceți o zonă.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Există o zonă goală între virgule.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Utilizați o celulă, un rând sau o coloană ori două dintre acestea separate printr-un spațiu sau „-”.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Zonă nevalidă „%1”: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Celula %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Rândul %1, coloanele %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Rândurile %1, coloana %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Rândurile %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Rândurile %1, coloanele %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Coloanele %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modificările celulelor au fost revocate.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Conținutul set_cells trebuie să fie o matrice.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Matricea set_cells trebuie să conțină obiecte.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Fiecare intrare set_cells trebuie să conțină valori row și col valide.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Conținutul set_cells nu poate conține coordonate duplicate.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Coordonate nevalide ale zonei în script.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Tip de filtru nevalid în script.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Filtrele de script necesită zone de rânduri sau de coloane.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Lipsește obiectul zonei.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Zonă nevalidă în script.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Lipsește zona în script.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Tip de zonă nevalid în script.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>O înregistrare de macrocomandă este deja în curs.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Nu este în curs nicio înregistrare de macrocomandă.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Fișierul de configurare nu a putut fi migrat: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migrarea configurației</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>O migrare neterminată a configurației nu mai corespundea fișierelor de configurare. A fost pusă deoparte în %1, iar fișierele au rămas neschimbate.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 A fost pus deoparte ca %2, iar programul pornește cu valorile implicite ale acelui fișier.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Migrarea configurației nu s-a putut finaliza. Fișierele originale au fost păstrate.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Numele nu poate fi gol.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Există deja un element numit „%1”.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Fișierul ilizibil „%1” nu a putut fi pus deoparte: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Folderul de configurare al aplicației nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Fișierul ilizibil „%1” a fost păstrat ca „%2”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Folderul „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>fără titlu</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Introduceți o condiție SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 necesită exact un argument la caracterul %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 necesită exact %2 argumente la caracterul %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 necesită cel puțin %2 argumente la caracterul %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 necesită între %2 și %3 argumente la caracterul %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>Condiția este prea lungă: poate avea cel mult %1 termeni și operatori.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Simbol neașteptat „%1” la caracterul %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Condiție imbricată prea adânc la caracterul %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Se aștepta NULL după IS la caracterul %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Se aștepta AND în expresia BETWEEN la caracterul %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Se aștepta „(” după IN la caracterul %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Se aștepta „)” după lista IN la caracterul %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Operator neacceptat „%1” la caracterul %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Funcție neacceptată „%1” la caracterul %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Se aștepta „)” după argumentele %1 la caracterul %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Se aștepta „)” la caracterul %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Număr nevalid „%1” la caracterul %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Se aștepta o valoare, un nume de coloană sau o expresie la caracterul %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Numele de coloană „%1” este ambiguu. Utilizați un nume de antet unic.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Coloană necunoscută „%1”. Numele coloanelor provin din ultimul rând de antet.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Literal șir neterminat la caracterul %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Identificator între ghilimele neterminat la caracterul %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Caracter neașteptat „%1” la caracterul %2.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Se calculează
histograma...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>Antetul instantaneului de recuperare este prea mare.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operația de recuperare a fost revocată.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>Instantaneul de recuperare este deteriorat sau utilizează un format neacceptat.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Fișierul de recuperare nu a putut fi scris complet.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Fișierul de recuperare „%1”: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Fișierul de recuperare nu a putut fi blocat pentru scriere: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Fișierul nu a putut fi înlocuit: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Fișierul nu a putut fi deschis pentru scriere: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Fișierul de recuperare nu a putut fi șters: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>Lista fișierelor de recuperare conține o locație nevalidă.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memorie insuficientă.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>Instantaneul de recuperare conține o locație de fișier nevalidă.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Lista fișierelor de recuperare nu a putut fi citită.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Folderul de recuperare nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>Instantaneul de recuperare conține date de tabel nevalide.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Operația de recuperare nu a putut fi finalizată.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>O operație de recuperare este deja în curs.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Fereastra de recuperare</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Copia acestui document nesalvat lipsește. Nu poate fi restaurat.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Preferința de pornire pentru fereastra de recuperare nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Documentul recuperat nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Se recuperează documentul...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Închideți %1 înainte de a-l înlocui.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Salvare automată instantaneu de recuperare</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operația de recuperare a fost revocată.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Se păstrează sursa recuperării...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Fișierul a fost salvat, dar instantaneul său de recuperare nu a putut fi actualizat.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Se mută fișierele de recuperare...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Se salvează instantaneul de recuperare...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Datele sursă nu au putut fi încărcate.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Datele sursă s-au modificat de la crearea acestui instantaneu de recuperare. Fișierele de recuperare au fost păstrate.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>Instantaneul de recuperare conține dimensiuni de tabel nevalide.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Acest fișier este deschis cu modificări nesalvate. Închideți-l înainte de a aplica o decizie de recuperare.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Fereastra de recuperare</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Nu s-au găsit instantanee de recuperare.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Ora instantaneului</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Pentru fișierele bifate:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Se păstrează doar versiunea recuperată. Se șterge ultimul fișier salvat.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Se păstrează doar ultima versiune salvată. Se șterge instantaneul său de recuperare.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Se păstrează ambele versiuni. Numele original se folosește pentru versiunea recuperată.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>La ultima versiune salvată se va adăuga „before_recovery”.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Se păstrează ambele versiuni. Numele original se folosește pentru ultima versiune salvată.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>La versiunea recuperată se va adăuga „recovered”.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Deschidere:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Fișiere recuperate</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Ultimele fișiere salvate</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Pentru documentele nesalvate bifate:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Deschidere într-un tabel nesalvat.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Renunțare.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Afișare această fereastră la pornire, când este cazul.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Fișierul original lipsește. Datele sale de recuperare sunt încă disponibile.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(document nesalvat)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selectare %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix nu s-a închis corect și au fost găsite următoarele instantanee de recuperare. Cum doriți să le tratați?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Aceasta va șterge fișierele de recuperare ale acestor documente. Sigur doriți să continuați?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Aceasta va șterge ultimele versiuni salvate ale acestor fișiere și le va înlocui cu versiunile recuperate. Sigur doriți să continuați?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Aceste fișiere au mai multe instantanee în așteptare. Versiunile lor recuperate vor fi salvate ca fișiere separate, iar originalele vor fi păstrate.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Înlocuire versiuni salvate</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Ștergere fișiere de recuperare</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Aplicat pentru %1 din %2 elemente selectate.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Recuperarea a fost revocată.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Țineți cursorul peste un nume de fișier pentru detalii.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Închideți %1 înainte de a-l înlocui.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Fișierul nu a putut fi închis pentru recuperare.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Destinația există deja: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Ultimul fișier salvat nu a putut fi păstrat: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Fișierul recuperat nu a putut fi salvat: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Fișierul recuperat a fost salvat, dar versiunea anterioară nu a putut fi ștearsă: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Se șterg fișierele de recuperare...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Se recuperează fișierul...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>„%1” este mai mare de %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>„%1” nu a putut fi citit.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Folderul temporar nu este disponibil.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Folderul temporar „%1” nu a putut fi blocat.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Introduceți o valoare.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>„%1” nu este un număr întreg valid.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>„%1” nu este un număr valid.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>„%1” nu este o locație de celulă validă.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>„%1” nu este o zonă validă.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>„%1” nu este un nume de coloană valid.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>„%1” nu este un număr de rând valid.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>„%1” nu este o literă de coloană validă.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>„%1” nu este un număr de coloană valid.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>„%1” nu este valid.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Validatorul personalizat al interogării a eșuat.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Eroare de validare</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Valoarea nu îndeplinește criteriile necesare.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Intrare nevalidă</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Număr întreg nevalid</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Număr nevalid</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Manager de scripturi</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>Potrivire automată</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Fără potrivire automată</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Insensibil la majuscule</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Fără detectare</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Estompat</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Neestompat</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Înghețat</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Neînghețat</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Evidențiat</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Neevidențiat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Fără ignorare</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numere</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Păstrat</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Nepăstrat</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Umbrit</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Neumbrit</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Afișat</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ascuns</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Fără aliniere</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Suprimare</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Fără suprimare</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Fără sincronizare</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scriere</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Fără scriere</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitator</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificare</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard de analiză</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Sfârșit de linie</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scriere BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Salvare cu delimitatori la final</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignorare transpunere tabel la salvare</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Politica BOM pentru fișierele Unicode existente</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Politica BOM pentru fișierele UTF-8 noi</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Politica BOM pentru fișierele UTF-16 și UTF-32 noi</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportament când fișierul este modificat din exterior</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Editor de text extern</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Salvare după fiecare editare</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminare rânduri/coloane de prisos la salvarea fișierului</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Salvare automată instantaneu de recuperare</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Sugestie automată la editare</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Mod de gestionare a fișierelor</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Păstrare sortare și filtre la reîmprospătarea fișierului</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Preluare taste de navigare de către panoul editorului de celule</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Sortare sensibilă la majuscule</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Format numeric</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordinea datei</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Tip UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afișare bară de file</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Afișare bară laterală</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Afișare panou de utilitare</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Afișare panou editor de text</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Afișare panou de analiză a datelor</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Afișare panou consolă</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Afișare panou editor de celule</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Afișare fișiere deschise în bara laterală</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Afișare foldere în bara laterală</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Amplasare panou editor de text</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Amplasare panou de analiză a datelor</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Amplasare panou consolă</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Aliniere la rând după defilare</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Aliniere la coloană după defilare</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Afișare spații albe</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Păstrare stare editor între sesiuni</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Număr minim de rânduri ale tabelului</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Număr minim de coloane ale tabelului</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Număr de rânduri de rezervă</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Număr de coloane de rezervă</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Înălțime implicită a rândurilor</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Lățime implicită a coloanelor</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Potrivire automată înălțime rânduri</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Potrivire automată lățime coloane</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Înălțime minimă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Lățime minimă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Înălțime maximă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Lățime maximă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Umbrire rânduri alternative</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Umbrire coloane alternative</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Evidențiere rând al celulei principale selectate</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Evidențiere coloană a celulei principale selectate</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Estompare în afara zonei de date</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Afișare etichete de coloană</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Afișare etichete de rând</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Index primul rând</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Index prima coloană</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Reprezentare coloane ca litere</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Număr de rânduri de antet</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Număr de coloane de antet</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Evidențiere rânduri de antet</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Evidențiere coloane de antet</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Înghețare rânduri de antet</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Înghețare coloane de antet</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Sincronizare cadre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Temă deschisă implicită</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Temă întunecată implicită</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Font tabel</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Dimensiune font tabel</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Font editor de text</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Dimensiune font editor de text</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motor de căutare</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Hartă online</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Activare căutare actualizări</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Detectare tip fișier importat la deschiderea fișierului</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Suprimare avertismente de potrivire automată</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Limita de memorie pentru istoricul anulărilor (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Lună zi an</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Zi lună an</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>An lună zi</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Păstrare stare BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Scriere întotdeauna</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Nu se scrie niciodată</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mod de editare</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mod de editare în flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mod doar în citire</translation>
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
        <translation>Separator de înregistrări</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scriere BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Fără scriere BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Zecimale cu punct (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Zecimale cu virgulă (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Andocat</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Reîmprospătare automată.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Întreabă-mă ce să fac.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorare (nu face nimic).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatoriu (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonat în timp (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Setări globale</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Setările globale se aplică imediat tuturor fișierelor.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Setări implicite pentru tabele</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Setările implicite pentru tabele se aplică doar fișierelor deschise ulterior.&lt;br&gt;Pentru a modifica setările fișierului curent, utilizați cadrul Proprietăți fișier.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietăți fișier</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurare setări implicite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Restaurați valorile implicite ale tuturor setărilor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Res&amp;taurare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Revocare</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Adăugare comandă rapidă</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Editare comandă rapidă</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Apăsați comanda rapidă dorită, apoi faceți clic pe Salvare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Spațiu</translation>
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
        <translation>Backspace</translation>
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
        <translation>Adăugare comandă rapidă alternativă</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Faceți clic pentru a înregistra această comandă rapidă</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Editare această comandă rapidă</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Ștergere această comandă rapidă</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Comenzi rapide</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Editați făcând clic pe o comandă rapidă. Adăugați altele cu butonul „+”. Ștergeți cu „x”.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restaurare comenzi rapide implicite</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Niciun conflict</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Se afișează conflictele (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Afișare conflicte (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Afișare doar comenzi cu conflicte de comenzi rapide.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Nu s-au găsit conflicte de comenzi rapide. Faceți clic pentru a reveni la lista completă a comenzilor rapide.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Nu s-au găsit conflicte de comenzi rapide.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Nu este o comandă rapidă validă: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Restaurați comenzile rapide implicite ale tuturor comenzilor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Res&amp;taurare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Revocare</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Următoarele comenzi rapide apar la mai multe comenzi.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Dacă nu sunt rezolvate conflictele, aceste comenzi rapide nu vor funcționa pentru niciuna dintre comenzi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Doriți să închideți oricum sau să rămâneți și să le corectați?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Rămânere și corectare</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Î&amp;nchidere</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Închidere toate celelalte fișiere</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Închidere toate fișierele de deasupra</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Închidere toate fișierele de dedesubt</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Redenumire folder</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder nou</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Afișare folder în sistemul de fișiere</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Deschidere terminal în folder</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Eliminare folder din bara laterală</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ascundere bară laterală</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fișiere deschise</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldere</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ascundere fișiere deschise</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Afișare fișiere deschise</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ascundere foldere</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Afișare foldere</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Niciun tabel sursă de divizat.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Nu a fost furnizat niciun folder de ieșire.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Folderul de ieșire nu a putut fi creat: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Divizarea nu a produs niciun fișier de ieșire.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Fișierul rezultat din divizare nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Divizare revocată.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Gol)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Nenumeric</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Divizare fișier - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Fără titlu</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selectare coloană</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Tastați numele coloanei:</translation>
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
        <translation>Selectare folder</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Niciunul)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Exemplu: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Se presupune 0 dacă nu este listat explicit.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Între paranteze)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Divizare egală</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Intervale</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupuri</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separatori</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divizare</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Număr de fișiere</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Rânduri pe fișier</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Coloane pe fișier</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Coloana de evaluat:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Alegere...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grupare după:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Litera inițială</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Valoare numerică</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>De fiecare dată când se schimbă</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combinare intrări cu aceeași valoare</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definire explicită (separate prin spațiu sau virgulă)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Număr de litere pe grup</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Număr de diviziuni</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Rânduri de început (separate prin spațiu sau virgulă):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Utilizare rânduri selectate</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Coloane de început (separate prin spațiu sau virgulă):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Utilizare coloane selectate</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiții</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Rânduri goale</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regulă</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Coloană:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Egal cu</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Conține</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Acțiune ulterioară</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Deschidere fișiere după divizare</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Folder de salvare</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoire...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nume de fișiere</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerotate</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>După indexurile rândurilor/coloanelor</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>După grup</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Pe rânduri</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Pe coloane</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Unde se pune textul adăugat</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametrii fișierului</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Moștenire parametri din fișierul original</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de analiză:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Număr de diviziuni pe rânduri</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Număr de diviziuni pe coloane</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Această dimensiune</translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Setări de divizare nevalide</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Setările de divizare sunt nevalide; dacă continuați, nu va exista nicio diviziune pentru %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... și încă %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Următoarele fișiere există deja:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Suprascriere</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Suprascriere</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Adăugare număr</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Revocare</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Divizarea nu a reușit</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Nu este disponibil niciun tabel sursă.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Divizarea nu a putut fi executată.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Divizarea nu a produs niciun fișier de ieșire.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Se divizează fișierul...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtre salvate</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Suprascriere filtru salvat</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Există deja un filtru numit „%1”. Îl suprascrieți?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Filtrul nu a putut fi redenumit.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Salt la filtru:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Niciun filtru salvat</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>fără titlu</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Filtru SQL nou</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Comandă filtru SQL:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modificări nesalvate</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Salvați modificările înainte de închidere?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Filtrul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtru salvat.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Fișierul nu a putut fi reîncărcat.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Filtru nou</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Afișare toate filtrele</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Aplicare filtru</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Salvare filtru</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Închidere filă</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Interogare SQL nouă</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Comandă interogare SQL:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Rulare interogare</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Salvare interogare</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Inserare în interogare</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Închidere fișier</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabele și coloane</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Interogări salvate</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Interogare nouă</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Afișare toate interogările</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Suprascriere interogare salvată</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Există deja o interogare numită „%1”. O suprascrieți?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Interogarea nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Interogare salvată.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Interogarea nu a putut fi redenumită.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Salt la interogare:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Nicio interogare salvată</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Fișierul nu a putut fi reîncărcat.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modificări nesalvate</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Salvați modificările înainte de închidere?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>fără titlu</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Închidere filă</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>Tabelul „%1” nu are coloane.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Driverul Qt SQLite nu este disponibil.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Rezultatul interogării este prea mare: un rezultat poate avea cel mult %1 rânduri, %2 coloane, %3 celule și %4 MB de text.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Poate fi exportată o singură instrucțiune SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Introduceți o interogare SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Pot fi exportate doar interogări SELECT care doar citesc datele.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Pot fi exportate doar interogările care returnează un set de rezultate.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>Interogarea nu a returnat nicio coloană.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>Interogarea necesită mai multă memorie decât cei %1 MB pe care îi poate folosi și a fost oprită.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Tabelul rezultat nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>Coloana „%1” a rezultatului conține caractere pe care codificarea %2 nu le poate reprezenta.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>copia sa nu a putut fi creată: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Număr de puncte de date</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianță</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Abatere standard</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maxim</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>Percentila 20</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>Percentila 40</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>Percentila 60</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>Percentila 80</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titlul coloanei</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizare separatori de mii</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ascundere coloane fără date</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tot tabelul</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selectate</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Aceleași coloane</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloane selectate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toate coloanele</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celule selectate</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selecție pe coloane</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Se calculează statisticile...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Tabel nou</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Afișare toate filele</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ascundere bară de file</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Închidere toate celelalte fișiere</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Închidere toate fișierele din stânga</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Închidere toate fișierele din dreapta</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Nicio filă deschisă</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>Celula din rândul %1, coloana %2 conține caractere pe care codificarea %3 nu le poate reprezenta. Codificarea nu a fost schimbată.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Textul pentru celula din rândul %1, coloana %2 conține caractere pe care codificarea %3 nu le poate reprezenta. Celula nu a fost modificată.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Fișierul „%1” nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Fișierul temporar „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Tabelul încă se încarcă.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nu a fost specificată nicio cale de fișier.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Datele CSV nu au putut fi comprimate ca gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Fișierul gzip temporar nu a putut înlocui fișierul de destinație.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Se schimbă codificarea...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se revocă...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Se salvează fișierul...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Se numără celulele cu sfârșituri de rând...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Zona de tabel solicitată este nevalidă.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>O altă operație pe celule este deja în curs.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Se rezumă datele tabelului...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Se citesc datele tabelului...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Citirea tabelului de către script a fost revocată.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Datele tabelului nu au putut fi trimise scriptului.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Sumă: -      Medie: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Sumă: %1      Medie: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Intervalul de pagini nu selectează nicio pagină din cele %1 pagini.</translation>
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
        <translation>Un tabel poate avea cel mult %1 rânduri și %2 coloane.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Se potrivesc automat înălțimile rândurilor...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Se potrivesc automat lățimile coloanelor...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Acest fișier are foarte multe rânduri (%1) și coloane (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Potrivirea automată a înălțimii rândurilor și a lățimii coloanelor este activată, așa că încărcarea va dura ceva timp.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Doriți să le dezactivați?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Acest fișier are foarte multe rânduri (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Potrivirea automată a înălțimii rândurilor este activată, așa că încărcarea va dura ceva timp.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Doriți să dezactivați potrivirea automată a înălțimii rândurilor?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Acest fișier are foarte multe coloane (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Potrivirea automată a lățimii coloanelor este activată, așa că încărcarea va dura ceva timp.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Doriți să dezactivați potrivirea automată a lățimii coloanelor?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Dezactivare potrivire automată</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Păstrare potrivire automată</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nu mă mai întreba</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Se copiază...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Tabelul este doar în citire: schimbați-i modul cu „Setare mod de gestionare a fișierelor” pentru a-l edita.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>filtrele sale</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>rândurile și coloanele sale ascunse, care se afișează din nou</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Tabelul a fost citit din nou în %1 fără %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Doriți să salvați modificările în %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>„Nu salva” renunță la modificări și reîncarcă fișierul.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvare</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nu salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Revocare</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Se umplu celulele cu numere întregi aleatorii...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Se umplu celulele cu numere zecimale aleatorii...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Se umplu celulele cu UUID-uri...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Se umplu celulele cu serii...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Adăugare coloană ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Se actualizează filtrele...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Se caută...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Se înlocuiește...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Redimensionare coloane</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Redimensionare rânduri</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unire orizontală celule selectate, mutare rest rând la stânga</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Divizare orizontală celule selectate, mutare rest rând la dreapta</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Deschidere hyperlinkuri selectate</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Nu s-au găsit linkuri valide.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Deschidere link</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Deschideți %1 linkuri?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Deschideți linkul cu schema „%1”?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Acest link utilizează o schemă URL care nu este deschisă automat. Deschiderea lui poate lansa o altă aplicație. Continuați doar dacă aveți încredere în acest conținut CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Trimitere e-mail la adresele selectate</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nu s-au găsit adrese de e-mail valide.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Fișier: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motiv: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Acest fișier are modificări nesalvate.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Doriți să salvați mai întâi fișierul, să renunțați la modificări sau să revocați?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Re&amp;nunțare</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Se aplică editările celulelor...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Se lipește...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analiză conținut celule selectate ca tabel</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Comutare potrivire automată lățime coloane</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Comutare potrivire automată înălțime rânduri</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Setare lățime maximă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Setare lățime minimă a coloanelor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Setare înălțime maximă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Setare înălțime minimă a rândurilor pentru potrivire automată</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Setare lățime coloane selectate</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Setare înălțime rânduri selectate</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Setare înălțime implicită a rândurilor</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Setare lățime implicită a coloanelor</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Redimensionare rânduri/coloane</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Se dublează conținutul celulelor...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Se caută rândurile duplicate...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Se caută coloanele duplicate...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Se șterge conținutul celulelor...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Se convertește în majuscule...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Se convertește în minuscule...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Se convertește cu majusculă la fiecare cuvânt...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Se convertește în CamelCase cu majusculă inițială...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Se convertește în camelCase cu minusculă inițială...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Se convertește în SNAKE_CASE cu majuscule...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Se convertește în snake_case cu minuscule...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Se convertește în acronime...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Se convertește formatul de dată/oră...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Se convertește formatul numeric...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Se păstrează părțile din stânga ale celulelor...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Se păstrează părțile din mijloc ale celulelor...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Se păstrează părțile din dreapta ale celulelor...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Se elimină zerourile inițiale...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Se setează numărul de zecimale...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Se completează celulele cu zerouri...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Se elimină spațiile din celule...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Se adaugă la începutul celulelor...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Se adaugă la sfârșitul celulelor...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Se umplu celulele...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Se copiază conținutul celulei principale...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Comenzi de terminal</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Procesul nu a putut porni</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Procesul s-a blocat</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Timpul procesului a expirat</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Eroare de citire</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Eroare de scriere</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Sesiunea terminalului s-a închis. Utilizați Pornire sesiune nouă de terminal din meniul contextual pentru a reporni.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>REPL-ul interactiv %1 nu este acceptat în acest terminal. Rulați interpretorul cu argumente sau module.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: Nu există fișierul sau folderul
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiere toată ieșirea</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copiere ultima comandă + ieșire</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiere istoric comenzi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Golire istoric comenzi</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Oprire forțată comandă în curs</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Pornire sesiune nouă de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Navigare la folderul fișierului curent</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Salvare ieșire...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Deschidere folder de lucru</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copiere cale folder de lucru</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Salvare ieșire terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvarea nu a reușit</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Ieșirea terminalului nu a putut fi salvată în %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Folderul nu a fost găsit</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Folderul de lucru %1 nu există.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Nu este disponibil niciun folder al fișierului curent.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Folderul nu există: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Folderul de lucru este deja setat la %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Folderul de lucru a fost schimbat la %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Mutare panou editor de text înapoi în fereastra principală</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Deschidere panou editor de text într-o fereastră</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Interogare SQL</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtru SQL</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Închidere panou editor de text</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Niciun rezultat</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 înlocuite</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 potrivire</numerusform>
            <numerusform>%1 potriviri</numerusform>
            <numerusform>%1 de potriviri</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> din </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de text</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Lună de recoltă</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Întunecată vintage</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Deschisă</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized întunecată</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized deschisă</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Verde retro</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Tonuri de gri întunecată</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Tonuri de gri deschisă</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Negru absolut</translation>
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
        <translation>Roșu strălucitor</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Albastru de amurg</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Kind of Blue</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Deschisă vintage</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Violet catifelat</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurează fișierul</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Închide tutorialul</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutorial - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Se aplică filtrele...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Se anulează filtrele...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Se dublează conținutul celulelor...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Se mută conținutul celulelor...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Se revocă operația pe celule...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Se anulează operația pe celule...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Se dublează coloanele...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Se anulează dublarea coloanelor...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Se dublează rândurile...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Se anulează dublarea rândurilor...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Se inserează rânduri...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Se inserează coloane...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Se anulează inserarea rândurilor...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Se anulează inserarea coloanelor...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Se lipește...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Se revocă lipirea...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Se anulează lipirea...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Se elimină datele filtrate/ascunse...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Se anulează eliminarea datelor filtrate/ascunse...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Se elimină coloanele...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Se anulează eliminarea coloanelor...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Se elimină rândurile...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Se anulează eliminarea rândurilor...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Înlocuire sfârșituri de rând</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Se sortează...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Se anulează sortarea...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Se revocă sortarea...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Se revocă anularea sortării...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Se divizează celulele...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Se unesc celulele...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>Istoricul anulărilor a atins limita de memorie: pașii mai vechi nu mai pot fi anulați.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizare separatori de mii</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Excludere celule goale</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tot tabelul</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selectate</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Aceeași coloană</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Coloana selectată</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Includere valori selectate</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Excludere valori selectate</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Eliminare filtru</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Se calculează valorile unice...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Se sortează valorile unice...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Filtrarea după valorile selectate necesită un rezultat cu o singură coloană.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Se copiază...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format detectat automat</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personalizat</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (doar data)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Timp Unix (secunde)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Timp Unix (milisecunde)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Nu există suficientă memorie pentru această operație: cele %1 celule ale sale necesită aproximativ %2 MB, iar liberi sunt %3 MB.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Selectați un editor de text.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Executabile (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Orice fișiere(*)</translation>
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
        <translation>ISO 8859-1 (Europa de Vest)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa Centrală)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa de Sud)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa de Nord)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latină/chirilică)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latină/arabă)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latină/greacă)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latină/ebraică)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turcă)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordică)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (baltică)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtică)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa de Sud-Est)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa Centrală)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (chirilică)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa de Vest, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (greacă)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turcă)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (ebraică)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabă)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (baltică)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnameză)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coreeană)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coreeană)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japoneză)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japoneză)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japoneză)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chineză)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chineză)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chineză)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraineană)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (rusă)</translation>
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
        <translation>Separator de înregistrări</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Doar delimitator</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Toate între ghilimele</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Ghilimele doar unde e necesar</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Valori separate ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mod de editare</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mod de editare în flux</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Mod previzualizare</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mod doar în citire</translation>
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
        <translation>(platformă)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Standard nevalid</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevalid</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Păstrare stare BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Scriere BOM întotdeauna</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nu se scrie niciodată BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Păstrare stare BOM existentă</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scriere BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Fără scriere BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Nicio celulă selectată)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Celula %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Coloanele %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinit</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Lună zi an</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Zi lună an</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>An lună zi</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Zecimale cu punct</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Zecimale cu virgulă</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoneză</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugheză (Brazilia)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chineză simplificată</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraineană</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chineză tradițională</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Andocat</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Întreabă</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatoriu (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonat în timp (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietăți fișier</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Manager de filtre</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Revocare</translation>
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
        <translation>Intrarea „%1” nu a putut fi citită</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Arhiva „%1” nu a putut fi deschisă: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Calea ZIP este goală.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Nu a fost furnizat niciun fișier de arhivat.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Folderul arhivei „%1” nu a putut fi creat</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Folderul de bază „%1” nu există.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Funcțiile de apel pentru progresul ZIP nu au putut fi înregistrate</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Crearea arhivei ZIP a fost revocată.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Fișierul „%1” nu există sau nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Fișierul „%1” nu se află în folderul de bază „%2”.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Fișierul „%1” a produs o cale goală în arhivă.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Fișierul „%1” corespunde căii nesigure din arhivă „%2”.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Intrare duplicată în arhivă „%1”.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Fișierul sursă „%1” nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Intrarea „%1” nu a putut fi adăugată în arhivă</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Arhiva nu a putut fi finalizată</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Arhiva „%1” nu există sau nu este un fișier.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Folderul de ieșire este gol.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Folderul de ieșire „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Intrările arhivei nu au putut fi enumerate</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Arhiva are %1 intrări, ceea ce depășește limita de %2 intrări.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Extragerea arhivei a fost revocată.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Nu s-au putut obține informațiile intrării de la indexul %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>Intrarea din arhivă de la indexul %1 nu are nume.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>S-a blocat calea absolută nesigură a intrării „%1”.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>S-a blocat intrarea cu traversare de cale „%1”.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>S-a blocat intrarea care iese din folderul de ieșire „%1”.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Folderul „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Intrarea din arhivă „%1” are %2 octeți, ceea ce depășește limita de extragere de %3 pe fișier.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Extragerea arhivei ar depăși limita de dimensiune totală de %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Folderul părinte pentru „%1” nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Intrarea „%1” nu a putut fi deschisă</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Fișierul de ieșire „%1” nu a putut fi deschis: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Intrarea din arhivă „%1” depășește limita de extragere de %2 pe fișier.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Extragerea arhivei depășește limita de dimensiune totală de %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Fișierul extras „%1” nu a putut fi scris: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Arhiva nu a putut fi închisă</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Intrarea de la indexul %1 nu a putut fi citită</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry necesită un buffer de destinație.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Numele intrării din arhivă este gol.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>S-a blocat calea nesigură a intrării din arhivă „%1”.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Intrarea din arhivă „%1” nu a fost găsită.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Intrarea din arhivă „%1” este un folder.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Intrarea din arhivă „%1” are %2 octeți, ceea ce depășește limita de citire de %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Intrarea din arhivă „%1” depășește limita de citire de %2.</translation>
    </message>
</context>
</TS>
