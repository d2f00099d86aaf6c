<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Dankbetuigingen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versie %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Bibliotheekbestanden zijn meegeleverd. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Broncode hier</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Het bestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Het bestand kan niet worden geopend om te schrijven.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Slechts een deel van dit bestand is geladen; als u het onder de eigen naam opslaat, wordt het bestand tot dat deel ingekort. Sla het onder een andere naam op.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Het opslaan is geannuleerd.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Het bestand kan niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Het bestand kan niet volledig worden gelezen, dus de tabel is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Het tijdelijke opslagbestand kan het oorspronkelijke bestand niet vervangen.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Er is niet genoeg geheugen om dit bestand te laden.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Het bestand kan niet worden geladen.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Het bestand kan niet volledig worden gelezen (%1 van %2 bytes)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Het bestand heeft meer rijen dan een tabel kan bevatten (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Een rij van het bestand heeft meer cellen dan een tabel kan bevatten.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Rij %1 is %2 lang; een rij van meer dan 4 GiB kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Rijen %1 tot %2 zijn samen %3 lang; 1024 opeenvolgende rijen van meer dan 4 GiB kunnen niet worden geladen.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>De codering %1 is niet beschikbaar op dit systeem, dus het bestand kan er niet in worden gelezen.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Het bestand kan niet volledig worden gelezen (%1 van %2 bytes).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Het bestand kan niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>De herstelbasis kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Er is geen bestandspad opgegeven.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Het bestand kan niet worden geladen: rij %1 heeft %2 cellen en een tabel van %3 × %4 cellen heeft ongeveer %5 geheugen nodig.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Het bestand kan niet worden geladen: de positie van de %1 cel heeft ongeveer %2 geheugen nodig en er is ongeveer %3 beschikbaar.</numerusform>
            <numerusform>Het bestand kan niet worden geladen: de posities van de %1 cellen hebben ongeveer %2 geheugen nodig en er is ongeveer %3 beschikbaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Het bestand is na het openen gewijzigd of verwijderd, dus de tabel kan er niet uit worden opgeslagen.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Het bestand is gewijzigd terwijl het werd gelezen.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Een alleen-lezen geopende tabel kan alleen worden opgeslagen in de codering van het bestand.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Het bestand waaruit de tabel is geladen, is op schijf gewijzigd, dus de tabel is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Cellen kunnen niet worden gelezen uit het bestand waaruit de tabel is geladen, dus de tabel is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Het opgeslagen bestand kan niet opnieuw worden geladen.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Het bestand is gewijzigd terwijl het werd geladen.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Teksteditoropdracht:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Naar bestand:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Het bestand &quot;%1&quot; is verwijderd.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Dit bestand is extern gewijzigd, maar u hebt niet-opgeslagen wijzigingen.

Wilt u het bestand opnieuw laden of de externe wijzigingen negeren?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Dit bestand is extern gewijzigd.

Wilt u het opnieuw laden?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Opnieuw laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>Niet opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Negeren</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Gedrag bij externe wijziging van bestand:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch vernieuwen.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Mij vragen wat er moet gebeuren.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Negeren (niets doen).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Er is geen bestand om te openen.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>De externe teksteditor kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Scheidingstekens voor duizendtallen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Terminal openen</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>De vensterconfiguratie is niet gelezen: %1
Het bestand blijft ongewijzigd, dus wat deze sessie wijzigt aan de indeling van de vensters, recente bestanden en mappen, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Installatie van plug-in mislukt</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Kan plug-in niet installeren:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Plug-in installeren...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Plug-in installeren</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Verwijderen van plug-in mislukt</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Kan plug-in &quot;%1&quot; niet verwijderen:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Laden van plug-in mislukt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>De voorkeuren kunnen niet worden opgeslagen in %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>De voorkeuren kunnen niet worden opgeslagen in deze bestanden:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Voorkeuren niet opgeslagen</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Editorsessie</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>De editorsessie is niet volledig hersteld: er worden maximaal %1 vensters heropend, en maximaal %2 tabbladen per deelvenster.
Weggelaten vensters: %3
Weggelaten tabbladen: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>De editorsessie is niet hersteld: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Plug-inopdracht</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Deze sneltoets conflicteert met de volgende opdracht(en):</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Als dit niet wordt opgelost, werkt de sneltoets bij geen van de conflicterende opdrachten.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Terug en bewerken</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Bewerken in &amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>Toch &amp;opslaan</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Versie %1 kan worden gedownload.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Dit is een nieuwe hoofdversie. Deze bevat belangrijke verbeteringen op de volgende gebieden:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Prestaties
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Gegevensanalyse
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Bewerkingsfuncties
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Uiterlijk
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Alle kleine dingen die uw ervaring verbeteren
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Klik op de downloadknop voor meer informatie.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Mij bij het opstarten niet meer waarschuwen voor deze versie.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Er zijn op dit moment geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Controleren op updates - netwerkfout</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>De map van het bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix kan de opdrachtprompt niet openen.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Wijzigingslogboek - %1</translation>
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
        <translation>Geen punten in de buurt.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Geen grafieken in de buurt.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Klasse: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Geen klasse.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Geen segment.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Assen terugzetten naar standaard</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Opslaan als bestand</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X-maatstreepjes aan/uit</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X-raster aan/uit</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y-maatstreepjes aan/uit</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y-raster aan/uit</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legenda weergeven</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Grafiek opnieuw tekenen...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Geselecteerde kolommen toevoegen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Opslaan als bestand</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Horizontale as (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Verticale as (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Grafiektype</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Spreidingsdiagram</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Lijndiagram</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Staafdiagram</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Cirkeldiagram</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Algemene opties</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legenda weergeven</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X-titel:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X-min.:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X-max.:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Y-titel:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y-min.:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y-max.:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>X terugzetten</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Y terugzetten</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X-maatstreepjes</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X-raster</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y-maatstreepjes</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y-raster</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Vergelijking en R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Gegevenspunten weergeven</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Te veel gegevenspunten om efficiënt weer te geven.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Klassebreedte:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Aantal klassen:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Cumulatief histogram</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Y-variabelen stapelen</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Labels naast segmenten weergeven</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Waarde weergeven</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Percentage weergeven</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Sorteren op grootte</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Spreidingsdiagram</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Staaf</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>%1 naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>%1 opslaan in bestand - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Notatie:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Bestandsindeling:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/afdrukken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Themakleur</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Aangepast:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Tekst en lijnen</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Tegengesteld aan achtergrond</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Achtergrondkleur selecteren</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Tekstkleur selecteren</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Waarde:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Hoogte-breedteverhouding behouden</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verliesvrij</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Kwaliteit (met verlies)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Meerdere resoluties opnemen</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Schaalbaar (geen vaste afmetingen)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Vaste afmetingen</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Tekstweergave</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Als tekst behouden</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Omzetten naar paden</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> decimalen</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Coördinaatprecisie:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG-bestanden (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP-bestanden (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF-bestanden (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-bestanden (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO-bestanden (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG-bestanden (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfout</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>De grafiek kan niet worden geschreven naar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>De grafiek kan niet worden geschreven naar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>De grafiek bestaat niet meer.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Niet genoeg geheugen voor een afbeelding van %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Grafiek exporteren</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Geëxporteerd uit %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Afdrukfout</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Kan het afdrukken niet starten.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Renderen</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Gegevensset voor X-as vereist.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Grafiek bijwerken...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Histogram berekenen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Het weergeven van de grafiek is gestopt.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 vereisen numerieke gegevens of datum-/tijdgegevens op de X-as.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Spreidingsdiagrammen</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Lijndiagrammen</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 vereisen niet-numerieke gegevens op de X-as.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Cirkeldiagrammen</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Staafdiagrammen</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Voeg gegevenssets toe om een grafiek te maken.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Spreidingsdiagram</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Lijndiagram</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Staafdiagram</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Cirkeldiagram</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Aantal velden</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Aantal niet-lege velden</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Aantal lege velden</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Percentage niet-lege velden</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Minimale veldlengte</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Maximale veldlengte</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Gegevenstype</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Kolomtitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingstekens voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dezelfde kolommen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle kolommen</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Analyse berekenen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Geen bestand geselecteerd</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Kolom selecteren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Ondersteunde bestanden (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Voorbeeld - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%1 van %2 rij weergegeven)</numerusform>
            <numerusform> (%1 van %2 rijen weergegeven)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Bestand voor kolom %1 selecteren</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Kies uit geopende tabbladen, recente bestanden of mappen in de zijbalk.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Typ de naam van de kolom:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Alleen deze waarde selecteren (rechtsklikken doet hetzelfde).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Kolomhulpmiddelen</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Patroonfilter</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-filter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Kolomanalyse</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Unieke waarden</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Waardelijst</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Waarden van de eerste %L1 rijen; waarden verder omlaag blijven weergegeven.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Omkeren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>De opdrachtregel is te lang om door te geven aan het actieve Zelbrix-exemplaar.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>De opdrachtregel kan niet worden doorgegeven aan het actieve Zelbrix-exemplaar.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze help weergeven en afsluiten.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Versie weergeven en afsluiten.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Afhankelijkheden en ABI van systeemeigen plug-ins controleren en afsluiten.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Starten zonder plug-ins te laden.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>De meegeleverde TLS-runtime controleren en afsluiten.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Vensterbreedte instellen.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Vensterhoogte instellen.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y of +X+Y instellen.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>X-positie van venster instellen.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Y-positie van venster instellen.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Scheidingsteken bij openen overschrijven. Gebruik tab, space, semicolon, none of één teken.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Codering bij openen overschrijven.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Parseerstandaard overschrijven.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Openmodus: edit, stream-edit of read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Naar een cel gaan met de syntaxis van Naar cel.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Resterende argumenten als paden behandelen.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Gebruik: zelbrix [options] [files-or-folders]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS ondersteund: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>TLS-backend: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Buildversie van TLS-bibliotheek: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Runtimeversie van TLS-bibliotheek: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Controle van TLS-runtime mislukt: er is geen werkende TLS-backend gevonden.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT moet een absolute, beschrijfbare map aanduiden: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nieuw venster</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Recent bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Bestand opslaan als</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Zichtbare gegevens opslaan als</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Map sluiten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importeren uit JSON, XML of Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Exporteren naar JSON, XML of Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Bestand opnieuw laden</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Bestand opnieuw laden met andere parameters</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Parameters voor opslaan instellen</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Bestandspad naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Mappad naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Bestandsnaam naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Bestanden samenvoegen</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Bestand splitsen</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Bestand dupliceren</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Bestand verplaatsen</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Bestand hernoemen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Bestand tonen in bestandssysteem</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Externe terminal openen in map van bestand</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Bestand openen in teksteditor</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Herstelvenster openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Cel(len) knippen</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Cel(len) kopiëren</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Cel(len) kopiëren met kop</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Cel(len) kopiëren als Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Cel(len) kopiëren als HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Cel(len) plakken</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Cel(len) plakken (speciaal)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Geselecteerde cellen bewerken</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Bewerken stoppen</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Automatische suggesties</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Celinhoud omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Celinhoud omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Celinhoud naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Celinhoud naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Rij(en) omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Rij(en) omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Kolom(men) naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Kolom(men) naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Celinhoud verplaatsen naar ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Rij(en) verplaatsen tot net boven rij ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Kolom(men) verplaatsen tot links van kolom ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Rij(en) erboven invoegen</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Kolom(men) links invoegen</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Rij(en) eronder invoegen</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Kolom(men) rechts invoegen</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Meerdere rijen erboven invoegen</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Meerdere kolommen links invoegen</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Cellen invoegen, rest van rij naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Cellen invoegen, rest van kolom omlaag verschuiven</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Celinhoud wissen</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Dubbele rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Dubbele kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Dubbele rijen verwijderen (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Dubbele kolommen verwijderen (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Lege rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Lege kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Lege rijen verwijderen (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Lege kolommen verwijderen (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Geselecteerde cellen verwijderen, rest van rij naar links verschuiven</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Geselecteerde cellen verwijderen, rest van kolom omhoog verschuiven</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Geselecteerde cellen en de rest van hun rijen verwijderen</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Geselecteerde cellen en de rest van hun kolommen verwijderen</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Alle weggefilterde en verborgen gegevens verwijderen</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Celinhoud dupliceren naar ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Inhoud van geselecteerde cellen omhoog dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Inhoud van geselecteerde cellen omlaag dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Inhoud van geselecteerde cellen naar links dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Inhoud van geselecteerde cellen naar rechts dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Rij(en) dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Kolom(men) dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Rij(en) meerdere keren dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Kolom(men) meerdere keren dupliceren</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Geselecteerde kolom sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Geselecteerde kolom sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Geselecteerde rij sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Geselecteerde rij sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Geselecteerde cellen horizontaal sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Geselecteerde cellen horizontaal sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Geselecteerde cellen verticaal sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Geselecteerde cellen verticaal sorteren - aflopend</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter toevoegen</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Filter met reguliere expressies toevoegen</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nieuw SQL-filter</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Filter(s) bekijken/bewerken</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Opgeslagen filter toepassen</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Snelfilter op geselecteerde kolom</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Snel SQL-filter</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Geselecteerde rij filteren</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Geselecteerde kolom filteren</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Geselecteerde rij filteren met reguliere expressies</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Geselecteerde kolom filteren met reguliere expressies</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Geselecteerde rij(en) filteren op inhoud van geselecteerde cellen</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Geselecteerde kolom(men) filteren op inhoud van geselecteerde cellen</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Afzonderlijke filter(s) verwijderen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle filters verwijderen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filters vernieuwen</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Geselecteerde rij(en) verbergen</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Geselecteerde kolom(men) verbergen</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Alles behalve geselecteerde rij(en) verbergen</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Alles behalve geselecteerde kolom(men) verbergen</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Lege rij(en) verbergen</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Lege kolom(men) verbergen</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Alle verborgen rij(en) weergeven</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Alle verborgen kolom(men) weergeven</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Verborgen rij(en) in selectie weergeven</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Verborgen kolom(men) in selectie weergeven</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Lege rij(en) weergeven</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Lege kolom(men) weergeven</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Tabel transponeren</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Geselecteerde cellen transponeren</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleine letters</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Elk Woord Met Hoofdletter</translation>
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
        <translation>Omzetten naar acroniem</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Gehele getallen aanvullen met nullen</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Getalnotatie omzetten</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Voorloopnullen verwijderen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Geselecteerde cellen vullen met willekeurige gehele getallen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Geselecteerde cellen vullen met willekeurige decimale getallen (floats)</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Aantal decimalen instellen</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Datum-/tijdnotatie omzetten</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Geselecteerde cellen vullen met huidige datum/tijd (nu)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Inhoud van hoofdcel kopiëren naar alle geselecteerde cellen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Geselecteerde cellen vullen met reeks</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Geselecteerde cellen per rij herschikken</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Geselecteerde cellen per kolom herschikken</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Geselecteerde cellen horizontaal samenvoegen</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Geselecteerde cellen verticaal samenvoegen</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Geselecteerde cellen horizontaal samenvoegen, rest van rij naar links verschuiven</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Geselecteerde cellen horizontaal splitsen</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Geselecteerde cellen verticaal splitsen</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Geselecteerde cellen horizontaal splitsen, rest van rij naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Alleen linkerdeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Alleen middendeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Alleen rechterdeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Tekst vóór celinhoud plaatsen</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Tekst achter celinhoud plaatsen</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Spaties rond geselecteerde cel(len) verwijderen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Geselecteerde cellen vullen met UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Overbodige rijen en kolommen verwijderen</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID-kolom toevoegen of bijwerken</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Inhoud van geselecteerde cel als tabel parseren</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nieuwe SQL-query</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Bereik selecteren</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Selecteren van hoofdcel tot ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Omhoog selecteren</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Omlaag selecteren</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Naar links selecteren</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Naar rechts selecteren</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Blok omhoog selecteren</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Blok omlaag selecteren</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Blok naar links selecteren</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Blok naar rechts selecteren</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Omhoog selecteren tot begin van kolom (zonder kop)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Omlaag selecteren tot einde van kolom</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Naar links selecteren tot begin van rij (zonder kop)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Naar rechts selecteren tot einde van rij</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Hele kolom(men) selecteren</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Hele kolom(men) selecteren (zonder kop)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Hele rij(en) selecteren</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Hele rij(en) selecteren (zonder kop)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Hele tabel selecteren</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Selectie omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Selectie omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Selectie naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Selectie naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Selectie een blok omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Selectie een blok omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Selectie een blok naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Selectie een blok naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Selectie omkeren per rij (zonder kop)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Selectie omkeren per kolom (zonder kop)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Dubbele rij(en) selecteren</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Dubbele kolom(men) selecteren</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Dubbele rijen selecteren (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Dubbele kolommen selecteren (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Volgende overeenkomst aan selectie toevoegen</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Alle overeenkomsten selecteren</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Zoeken/vervangen in alle geopende bestanden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Volgende overeenkomst zoeken</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Vorige overeenkomst zoeken</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Alle overeenkomsten zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Volgende overeenkomst vervangen</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Vorige overeenkomst vervangen</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Alle overeenkomsten vervangen</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Bestandseigenschappen weergeven</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Filterbeheer weergeven</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Hoogte van geselecteerde rij(en) instellen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breedte van geselecteerde kolom(men) instellen</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Koprijen instellen tot geselecteerde rij</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Kopkolommen instellen tot geselecteerde kolom</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Koppen instellen tot geselecteerde cel</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Koprijen verwijderen</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Kopkolommen verwijderen</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Alle koppen verwijderen</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Koprijen en -kolommen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Nieuw deelvenster erboven toevoegen</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Nieuw deelvenster eronder toevoegen</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Nieuw deelvenster links toevoegen</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Nieuw deelvenster rechts toevoegen</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Huidig bestand naar deelvenster erboven sturen</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Huidig bestand naar deelvenster eronder sturen</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Huidig bestand naar deelvenster links sturen</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Huidig bestand naar deelvenster rechts sturen</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Huidig deelvenster verwijderen</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Eén deelvenster weergeven</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>2 kolommen met deelvensters weergeven</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>3 kolommen met deelvensters weergeven</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>4 kolommen met deelvensters weergeven</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>2 rijen met deelvensters weergeven</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>3 rijen met deelvensters weergeven</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Naar deelvenster erboven</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Naar deelvenster eronder</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Naar deelvenster links</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Naar deelvenster rechts</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Naar deelvenster 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Naar deelvenster 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Naar deelvenster 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Naar deelvenster 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Naar deelvenster 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Naar deelvenster 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Naar deelvenster 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Naar deelvenster 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Naar deelvenster 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Naar deelvenster 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Opdrachtstarter</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Venster Bestandsanalyse openen</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statistieken - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistieken - alle kolommen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistieken - geselecteerde cellen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistieken - geselecteerde cellen per kolom</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Kolomanalyse - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Kolomanalyse - alle kolommen</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Unieke waarden - geselecteerde kolom</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Draaitabel - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Grafiek - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Spreidingsdiagram - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Lijndiagram - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histogram - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Staafdiagram - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Cirkeldiagram - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Kolom opzoeken</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Kolommen vergelijken en afstemmen</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Naar kolom op naam</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Naar cel</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Naar bestand</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Naar tabblad rechts</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Naar tabblad links</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Eén scherm omhoog scrollen</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Eén scherm omlaag scrollen</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Eén scherm naar links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Eén scherm naar rechts scrollen</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Naar boven scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Naar onder scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Helemaal naar links scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Helemaal naar rechts scrollen</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Eén scherm omhoog</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Eén scherm omlaag</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Eén scherm naar links</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Eén scherm naar rechts</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Naar onder</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Helemaal naar links</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Helemaal naar rechts</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Geselecteerde hyperlink(s) volgen</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Geselecteerde e-mailadressen mailen</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Geselecteerde termen op het web zoeken</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Geselecteerde plaatsen op kaart zoeken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Instellingen bewerken</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Sneltoetsen bewerken</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Opties voor bestandsextensies bewerken</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Plug-ins beheren</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Map met voorkeurbestanden openen</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Map met toepassingsgegevens openen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fout melden</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Functie aanvragen</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Enquête invullen</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Algemene feedback/vragen</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Handleiding terugzetten naar standaard</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Wijzigingslogboek bekijken</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Map hernoemen</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Alle bestanden behalve huidige sluiten</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Naar tabblad 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Naar tabblad 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Naar tabblad 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Naar tabblad 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Naar tabblad 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Naar tabblad 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Naar tabblad 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Naar tabblad 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Naar tabblad 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Naar tabblad 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Bestand opnieuw laden met scheidingsteken</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Bestand opnieuw laden met codering</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Bestand opnieuw laden met parseerstandaard</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Scheidingsteken voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Regeleinde voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Codering voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Parseerstandaard voor opslaan instellen</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>BOM schrijven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Opslaan met afsluitende scheidingstekens aan/uit</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Tabeltranspositie negeren bij opslaan aan/uit</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>BOM-beleid voor bestaande Unicode-bestanden instellen</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>BOM-beleid voor nieuwe UTF-8-bestanden instellen</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>BOM-beleid voor nieuwe UTF-16- en UTF-32-bestanden instellen</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Gedrag bij externe wijziging van bestand instellen</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Externe teksteditor instellen</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Opslaan na elke bewerking aan/uit</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Overbodige rijen/kolommen verwijderen bij opslaan aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Automatisch momentopname voor herstel opslaan aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Automatische suggesties bij bewerken aan/uit</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Bestandsverwerkingsmodus instellen</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortering en filters behouden bij vernieuwen van bestand aan/uit</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Navigatietoetsen door celeditorpaneel laten verwerken aan/uit</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Hoofdlettergevoelig sorteren aan/uit</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Getalnotatie instellen</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Datumvolgorde instellen</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>UUID-type instellen</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Tabbladbalk weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Zijbalk weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Hulpmiddelenpaneel weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Teksteditorpaneel weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Gegevensanalysepaneel weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Consolepaneel weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Celeditorpaneel weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Geopende bestanden in zijbalk weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Mappen in zijbalk weergeven aan/uit</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Plaats van teksteditorpaneel instellen</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Plaats van gegevensanalysepaneel instellen</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Plaats van consolepaneel instellen</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Uitlijnen op rij na scrollen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Uitlijnen op kolom na scrollen aan/uit</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Taal instellen</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Witruimte weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Editorstatus tussen sessies behouden aan/uit</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Minimumaantal tabelrijen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Minimumaantal tabelkolommen instellen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Aantal bufferrijen instellen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Aantal bufferkolommen instellen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standaardrijhoogte instellen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standaardkolombreedte instellen</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Om de andere rij arceren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Om de andere kolom arceren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Rij van geselecteerde hoofdcel markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Kolom van geselecteerde hoofdcel markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Buiten gegevensgebied vervagen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Kolomlabels weergeven aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Rijlabels weergeven aan/uit</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Eerste rij-index instellen</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Eerste kolomindex instellen</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Kolommen als letters weergeven aan/uit</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Aantal koprijen instellen</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Aantal kopkolommen instellen</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Koprijen markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Kopkolommen markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Koprijen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Kopkolommen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Deelvensters synchroniseren aan/uit</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Thema instellen</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Standaard licht thema instellen</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Standaard donker thema instellen</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Tabellettertype instellen</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Tekengrootte van tabel instellen</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Lettertype van teksteditor instellen</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Tekengrootte van teksteditor instellen</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Zoekmachine instellen</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Onlinekaart instellen</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Controleren op updates inschakelen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Type van importeerbaar bestand detecteren bij openen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Waarschuwingen voor automatisch aanpassen onderdrukken aan/uit</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Regel omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Openen in externe teksteditor</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Regel omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Regel eronder invoegen</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Huidige regel selecteren</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Regel erboven invoegen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Regel verwijderen</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Verwijderen tot einde van regel</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Woord selecteren</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Regel dupliceren</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Alle woorden selecteren</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Samenvoegen met regel eronder</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Regel uitcommentariëren</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Regel inspringen</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Inspringing van regel verkleinen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nieuw filter</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Naar filter</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nieuwe query</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Naar query</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Bestand/Opnieuw laden</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Bestand/Opslagopties</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Bestand/Locatiegegevens van bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Gegevens/Verplaatsen</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Gegevens/Invoegen</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Gegevens/Verwijderen</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Gegevens/Dupliceren</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Gegevens/Sorteren</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Gegevens/Filteren</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Gegevens/Verbergen/weergeven</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Gegevens/Transponeren</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Gegevens/Hoofdlettergebruik</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Gegevens/Getallen</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Gegevens/Datum en tijd</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Gegevens/Meerdere cellen</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Gegevens/Tekstbewerking</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Beeld/Rastergrootte</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Beeld/Koppen</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Beeld/Deelvensters</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact opnemen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Beeld/Tabelgrootte</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Beeld/Rasterweergave</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Beeld/Rij- en kolomlabels</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Beeld/Thema</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Beeld/Lettertype</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL-filtereditor</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL-query-editor</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Kolommen vergelijken en afstemmen - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Kolom A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Kolom B</translation>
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
        <translation>Vergelijkingsopties</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Witruimte verwijderen</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Ontbrekende kolommen toevoegen</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Rijen verwijderen</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Cellen selecteren</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Cellen toevoegen aan B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Kolommen uit A toevoegen die niet in B bestaan</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Kolommen samenvoegen in B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Rijen in A verwijderen</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Rijen in B verwijderen</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Cellen in A selecteren</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Cellen in B selecteren</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Kolommen van A samenvoegen in B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Kolommen van B samenvoegen in A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Kolommen toevoegen die niet in het doelbestand bestaan</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Cellen toevoegen aan A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Kolommen uit B toevoegen die niet in A bestaan</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Kolommen samenvoegen in A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Alle wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selecteer een bestand en kolom voor zowel A als B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Kolommen vergelijken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Vergelijking geannuleerd.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Alleen A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>In zowel A als B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Alleen B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Vergelijking voltooid. %1 unieke waarden gevonden.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Alleen A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>In zowel A als B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Alleen B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Bestand voor kolom %1 laden...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>%1 laden voor kolom %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Laden geannuleerd.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>het bestand kan niet volledig worden geschreven (de schijf is mogelijk vol)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Console starten</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Consolepaneel terugzetten in het hoofdvenster</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Consolepaneel openen in een venster</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Geen consoles</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Consolepaneel sluiten</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet schrijven.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>De kolom %1 heeft geen kop; de cellen zijn geschreven onder &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>De kolom &apos;%1&apos; is geschreven als &apos;%2&apos;, omdat het pad van een andere kolom eronder doorgaat.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>De kolomkop &apos;%1...&apos; heeft meer dan %2 niveaus.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>JSON exporteren...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>XML exporteren...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Deze bron kan niet naar een tabel worden omgezet.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Het importeren van deze JSON-bron zou ongeveer %1 geheugen kosten, meer dan de beschikbare %2.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>De JSON-bron kan niet worden geparseerd.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>De JSON-bron is dieper genest dan %1 niveaus, het maximum dat een import leest.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>De bron zou een tabel opleveren die te groot is om te importeren (%1 rijen, %2 kolommen).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Het geïmporteerde bestand kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>De XML-bron kan niet worden geparseerd: %1 (regel %2, kolom %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Een element van de XML-bron heeft %1 attributen, meer dan de %2 kolommen die een import maakt (regel %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Een element van de XML-bron heeft %1 attributen in %2 tekens, meer dan de %3 die een import leest in een zo lange tag (regel %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>De XML-bron is dieper genest dan %1 niveaus, het maximum dat een import leest.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Er is niet genoeg geheugen om deze bron te importeren.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Er is niet genoeg geheugen om deze werkmap te lezen.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>De cel in rij %1, kolom %2 bevat tekens die de codering %3 niet kan weergeven.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Gegevensanalysepaneel sluiten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Kolomanalyse</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Unieke waarden</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Draaitabel</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Gegevensanalysepaneel terugzetten in het hoofdvenster</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Gegevensanalysepaneel openen in een venster</translation>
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
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Puntkomma (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Verticale streep (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Eenheidsscheidingsteken</translation>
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
        <translation>De plug-incatalogus bevat geen plug-ins.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>Ongeldige JSON in plug-incatalogus: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Ongeldige indeling van plug-incatalogus.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>Incompatibele plug-in-ABI</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Vereist %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Download-URL ontbreekt</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 ontbreekt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Al geïnstalleerd</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Geïnstalleerde versie %1 is nieuwer</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Bijwerken vanaf %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Versie %1 is al geïnstalleerd. U kunt deze opnieuw downloaden en installeren.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Plug-ins downloaden</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Selecteer plug-ins om te downloaden en te installeren uit de plug-incatalogus van %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Plug-ins zoeken</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Downloaden en installeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Plug-incatalogus laden...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Laden van plug-incatalogus mislukt: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>alleen https-adressen worden geaccepteerd.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Catalogusaanvraag geannuleerd.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>De plug-incatalogus is te groot.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Laden van plug-incatalogus mislukt. HTTP-status %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 plug-in beschikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 plug-in beschikbaar.</numerusform>
            <numerusform>%1 plug-ins beschikbaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Er zijn momenteel geen plug-ins beschikbaar voor dit platform.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Mogelijkheden: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Downloaden en installeren (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Kan geen tijdelijke downloadmap maken.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Geselecteerde plug-ins downloaden...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>%1 downloaden (%2 van %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Downloaden geannuleerd.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Downloaden voltooid. Geselecteerde plug-ins installeren...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>Ongeldige download-URL voor %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Kan downloadbestand niet maken: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>De gedownloade grootte van %1 komt niet overeen met de catalogus.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Kan downloadbestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Downloaden van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Downloaden van %1 mislukt. HTTP-status %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>SHA-256-verificatie mislukt voor %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <translation>Kan &apos;%1&apos; niet schrijven.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Kan map &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Er zijn geen bladen opgegeven om te exporteren.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Er is geen uitvoerbestandspad opgegeven.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Er zijn geen geldige bladen opgegeven om te exporteren.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Kan uitvoermap &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Kan geen tijdelijke map maken voor Excel-export.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel-export is geannuleerd.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Excel-export - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Bestanden en tabbladen</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Voorbeeld van huidig CSV-bestand</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opties voor Excel-bestand</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Datums automatisch detecteren</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Bepaalt hoe bestanden met meer dan %1 rijen of %2 kolommen worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Verwerking van grote bestanden:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Afkappen</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Aparte tabbladen</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Pad van opslagbestand:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Naam van opslagbestand:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Pad van opslagbestand selecteren</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Voorbeeld van huidig CSV-bestand - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (afgekapt)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel-export</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Voeg vóór het exporteren ten minste één bestand met een tabbladnaam toe.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Kies vóór het exporteren een pad en naam voor het opslagbestand.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Het volgende bestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel-export mislukt</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Kan de Excel-export niet starten.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Excel-export mislukt.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Excel-export is gelukt. Het bestand tonen in het bestandssysteem?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Bestand tonen</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Het bestand is geëxporteerd, maar het bestandssysteem kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Automatische datumdetectie kan de Excel-export voor grote bestanden veel trager maken.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Deze export bevat ongeveer %1 cellen. Het grootste bestand heeft %2 rijen. Doorgaan met datumdetectie ingeschakeld?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Datumdetectie uitschakelen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Excel exporteren...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel-export is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Excel-bestand &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; is geen ondersteund OpenXML-Excel-bestand.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is geen geldige OpenXML-Excel-werkmap. &apos;%2&apos; ontbreekt.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Parseren van werkmapmetagegevens mislukt: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>De werkmap bevat geen werkbladen.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Parseren van werkmaprelaties mislukt: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>De werkmap bevat meer gedeelde teksten dan een import leest (maximaal %L1 teksten van in totaal %L2 tekens).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Parseren van gedeelde tekenreeksen mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Parseren van werkmapstijlen mislukt: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>De werkmap wordt uitgepakt tot meer dan %1, te veel om te importeren uit een bestand van %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Er is geen doel voor de werkmap opgegeven.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Werkmap &apos;%1&apos; heeft te veel cellen om te importeren.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Bij werkblad &apos;%1&apos; ontbreekt de werkmaprelatie.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Blad &apos;%1&apos; is te groot om te importeren (%2 rijen, %3 kolommen).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Werkblad &apos;%1&apos; verwijst naar een cel buiten de grenzen van het blad (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Parseren van werkblad &apos;%1&apos; mislukt: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokaal bestand)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Bladen:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (verborgen)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Niet opgenomen</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Bestandsvoorbeeld:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Er is een netwerkfout opgetreden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Klik op de knop &lt;b&gt;Downloaden&lt;/b&gt; om de downloadpagina te bekijken.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Gegevensanalyse</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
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
        <translation>Parameters voor bestandsextensies</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Stel hieronder de parameters voor verschillende bestandsextensies in.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Standaardparameters herstellen</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parseerstandaard</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>Geen JSON, XML of Excel. Kan niet importeren.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokaal bestand)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Kan niet opslaan. Ongeldig bestandstype.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Mappad:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Bestandsafmetingen:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Bestandsverwerkingsmodus:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kopkolommen:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Automatisch aanpassen:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Min. grootte (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Max. grootte (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Eerste index:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Getalnotatie:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumvolgorde:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modus Bewerken</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modus Streambewerking</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modus Alleen-lezen</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Decimale punt</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Decimale komma</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Maand dag jaar</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dag maand jaar</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jaar maand dag</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blokkeren</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(niet van toepassing)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Laadparameters</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Opslagparameters</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Bestand opnieuw laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 rijen x %L2 kolommen</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Alleen van toepassing op bestaande bestanden.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Alleen van toepassing op Unicode-bestanden.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Heeft BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Heeft geen BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Alleen van toepassing op Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(niet opgeslagen)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 rij</numerusform>
            <numerusform>%L1 rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 kolom</numerusform>
            <numerusform>%L1 kolommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Tabbladnaam</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Bestand verwijderen uit Excel-export</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-filter</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(vragen)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(verborgen)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Opgeslagen filters</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>De opgeslagen filters kunnen niet worden geschreven.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Ongeldig SQL-filter</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Rijen %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Kolommen %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Huidige filters</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Verborgen rijen en kolommen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle filters verwijderen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filters vernieuwen</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Geselecteerde kolom(men) filteren op inhoud van geselecteerde cellen</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter toevoegen</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Opgeslagen filter toevoegen</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Alle bereiken weergeven (lijst met verborgen bereiken wissen)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Geselecteerde rijen verbergen</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Geselecteerde kolommen verbergen</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Verborgen bereik toevoegen</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Locatie %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Patroon %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Hoofdlettergevoelig (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Reguliere expressies (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Heel woord (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Hele cel (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Alleen in geselecteerde cellen (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Overeenkomsten markeren (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Voorbeeld van vervangen (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alles zoeken</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Volgende vervangen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorige vervangen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Sluiten (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Geen overeenkomsten gevonden voor &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 overeenkomsten gevonden.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>1 overeenkomst gevonden in 1 bestand:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>%1 overeenkomst gevonden in 1 bestand:</numerusform>
            <numerusform>%1 overeenkomsten gevonden in 1 bestand:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>%1 overeenkomst gevonden in %2 bestanden:</numerusform>
            <numerusform>%1 overeenkomsten gevonden in %2 bestanden:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>%1 overeenkomst gevonden:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>%1 overeenkomst gevonden:</numerusform>
            <numerusform>%1 overeenkomsten gevonden:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 andere overeenkomst wordt niet weergegeven.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>%1 andere overeenkomst wordt niet weergegeven.</numerusform>
            <numerusform>%1 andere overeenkomsten worden niet weergegeven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 overeenkomst</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 overeenkomst</numerusform>
            <numerusform> - %1 overeenkomsten</numerusform>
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
        <translation>Formulebeheer</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Het gecomprimeerde bestand &apos;%1&apos; is onvolledig (het eindigt midden in de gegevens).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Het gecomprimeerde bestand &apos;%1&apos; wordt uitgepakt tot minstens %2, meer dan de %3 vrije ruimte in &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Het gecomprimeerde bestand &apos;%1&apos; wordt uitgepakt tot minstens %2, waardoor minder dan 10 % van de %3 vrije ruimte in &apos;%4&apos; zou overblijven.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Kan map &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Invoerbestand &apos;%1&apos; bestaat niet of is geen bestand.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Uitvoerpad is leeg.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Kan invoerbestand &apos;%1&apos; niet openen: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Kan gzip-bestand &apos;%1&apos; niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Fout bij lezen van invoerbestand &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Fout bij schrijven van gzip-uitvoer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Fout bij schrijven van gzip-uitvoer &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Kan gzip-uitvoer &apos;%1&apos; niet afronden: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Kan gzip-uitvoer &apos;%1&apos; niet afronden (zlib-fout %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Kan &apos;%1&apos; niet vervangen door de gzip-uitvoer: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Gzip-invoerbestand &apos;%1&apos; bestaat niet of is geen bestand.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Uitpakken van &apos;%1&apos; is geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Kan gzip-bestand &apos;%1&apos; niet openen om te lezen.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Kan uitvoerbestand &apos;%1&apos; niet openen: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Fout bij schrijven van gedecomprimeerde uitvoer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Fout bij lezen van gzip-gegevens uit &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Kan gzip-lezen voor &apos;%1&apos; niet afronden (zlib-fout %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Filter bekijken/bewerken</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter verwijderen</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Verborgen rijen of kolommen weergeven</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Verborgen kolommen weergeven</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Verborgen rijen weergeven</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Filter bewerken (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 is groter dan de %2 die een import kan lezen.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecteer een of meer bestanden om te openen.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel-import</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Excel-imports worden alleen vanuit lokale bestanden ondersteund.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel-import mislukt</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Opslaan in map</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>JSON importeren...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>XML importeren...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Excel importeren...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 van %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Deze tabbladen zouden hetzelfde bestand schrijven:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Het volgende bestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>De volgende bestanden bestaan al. Wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Niet overschrijven</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>De volgende bronnen kunnen niet worden geïmporteerd omdat ze geen JSON, XML of Excel zijn:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Het geïmporteerde bestand kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Excel lezen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importeren - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Sleep bestanden
hierheen.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importeren uit</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale bestanden</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Tabelparameters</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Lokale bestanden opslaan in de oorspronkelijke map</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Importopties</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Bestanden openen na importeren</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Oorspronkelijke bestandsstructuur behouden</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Verborgen Excel-bladen opnemen</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Alleen http- en https-adressen kunnen worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL-import te groot</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>De URL-import is gestopt omdat &quot;%1&quot; de limiet van %2 overschrijdt.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Het downloaden is gestopt omdat de server %1 seconden niets heeft verzonden.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Er is een netwerkfout opgetreden:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>De externe server heeft de verbinding geweigerd (de server accepteert geen aanvragen).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>De externe server heeft de verbinding voortijdig gesloten, voordat het volledige antwoord was ontvangen en verwerkt.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>De externe hostnaam is niet gevonden (ongeldige hostnaam).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>De bewerking is geannuleerd voordat deze was voltooid.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>De SSL/TLS-handshake is mislukt en het versleutelde kanaal kan niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>De verbinding is verbroken omdat de verbinding met het netwerk is verbroken. Het systeem is echter overgeschakeld naar een ander toegangspunt. De aanvraag moet opnieuw worden verzonden en wordt verwerkt zodra de verbinding is hersteld.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>De verbinding is verbroken omdat de verbinding met het netwerk is verbroken of het netwerk niet kon worden gestart.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>De achtergrondaanvraag is momenteel niet toegestaan door het platformbeleid.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Bij het volgen van omleidingen is de maximale limiet bereikt. De limiet is standaard ingesteld op 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Bij het volgen van omleidingen heeft de netwerktoegangs-API een omleiding gedetecteerd van een versleuteld protocol (https) naar een onversleuteld protocol (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>De verbinding met de proxyserver is geweigerd (de proxyserver accepteert geen aanvragen).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>De proxyserver heeft de verbinding voortijdig gesloten, voordat het volledige antwoord was ontvangen en verwerkt.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>De proxyhostnaam is niet gevonden (ongeldige proxyhostnaam).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de proxy of de proxy heeft niet op tijd geantwoord op de aanvraag.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>De proxy vereist verificatie om de aanvraag uit te voeren, maar heeft de aangeboden referenties (indien aanwezig) niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>De toegang tot de externe inhoud is geweigerd (vergelijkbaar met HTTP-fout 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>De gevraagde bewerking op de externe inhoud is niet toegestaan.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>De externe inhoud is niet gevonden op de server (vergelijkbaar met HTTP-fout 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>De externe server vereist verificatie om de inhoud te leveren, maar de opgegeven referenties (indien aanwezig) zijn niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>De aanvraag moest opnieuw worden verzonden, maar dit is mislukt, bijvoorbeeld omdat de uploadgegevens geen tweede keer konden worden gelezen.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>De aanvraag kan niet worden voltooid vanwege een conflict met de huidige toestand van de resource.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>De gevraagde resource is niet meer beschikbaar op de server.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>De netwerktoegangs-API kan de aanvraag niet uitvoeren omdat het protocol onbekend is.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>De gevraagde bewerking is ongeldig voor dit protocol.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>De server heeft een onverwachte situatie aangetroffen waardoor de aanvraag niet kon worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>De server ondersteunt de functionaliteit niet die nodig is om de aanvraag uit te voeren.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>De server kan de aanvraag op dit moment niet verwerken.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Er is een onbekende netwerkfout gedetecteerd.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Er is een onbekende proxyfout gedetecteerd.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Er is een onbekende fout met betrekking tot de externe inhoud gedetecteerd.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Er is een protocolfout gedetecteerd (parseerfout, ongeldige of onverwachte antwoorden, enz.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Er is een onbekende fout met betrekking tot het serverantwoord gedetecteerd.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Geen keuze komt overeen met &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Er zijn geen opneembare opdrachten vastgelegd.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Rij %1 is ongeldig.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Kolom %1 is ongeldig.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Er is geen tabel actief.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Voer een cel in.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Voer één cel in, geen bereik tot oneindig.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Voer een geldige cel in.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Voer een kolom in.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Voer één kolom in, geen bereik.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Gebruik één kolomnaam tussen aanhalingstekens.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Voer een kolomletter of een kolomnaam tussen aanhalingstekens in.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Voer een kolomnummer of een kolomnaam tussen aanhalingstekens in.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Voer een of meer kolommen in.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Er staat een lege kolom tussen komma&apos;s.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Er zijn geen kolommen geselecteerd.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Ongeldige payload voor plug-in-starterquery.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Er zijn geen plug-in-starterquery&apos;s opgegeven.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Er zijn geen geldige plug-in-starterquery&apos;s opgegeven.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Dit bestand lijkt binaire gegevens te bevatten.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Als u het als CSV opent, kan de inhoud onleesbaar zijn. Als u het opslaat, kan het oorspronkelijke bestand worden gewijzigd of beschadigd.

Wilt u het toch openen?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Toch openen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Dit lijkt een %1-bestand te zijn.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Wilt u het importeren?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>De volgende bestanden kunnen worden geïmporteerd.
Wilt u ze importeren?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Niet importeren</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Dit bestand is geopend in Kolommen vergelijken en afstemmen. Als u het sluit, wordt het uit dat venster verwijderd.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Samenvoegen voltooid.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Bestand verplaatsen</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Het bestand bestaat niet. Sla het eerst op.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Het bronbestand is niet gevonden op %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Daar bestaat al een bestand. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Niet overschrijven</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Het bestand kan niet worden verplaatst:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modus Streambewerking</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modus Alleen-lezen</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modus Bewerken</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>De modus Bewerken vereist ongeveer %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Er is slechts %3 MB geheugen beschikbaar.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Wilt u het in een andere modus openen?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Modus Streambewerking: vereist: %1 MB. Resterend geheugen: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Modus Alleen-lezen: vereist: %1 MB. Resterend geheugen: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 vereist ongeveer %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Er is slechts %1 MB geheugen beschikbaar.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Wilt u het openen in de modus Alleen-lezen?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Vereist: %1 MB. Resterend geheugen: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>U hebt waarschijnlijk niet genoeg geheugen om het in welke modus dan ook te openen.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Het wordt aanbevolen eerst andere bestanden of apps te sluiten.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Modus Bewerken: vereist: %1 MB. Geheugentekort: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Modus Streambewerking: vereist: %1 MB. Geheugentekort: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Modus Alleen-lezen: vereist: %1 MB. Geheugentekort: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>&amp;Streambewerking</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Alleen-&amp;lezen</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Dit bestand bestaat niet meer:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Dit is een groot bestand.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Het laden kan even duren.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Weet u zeker dat u het exportvenster wilt openen?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Het laden kan even duren en het kan veel papier kosten.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Weet u zeker dat u het afdrukvenster wilt openen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Niet openen</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 bestaat al.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>De map %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>De map kan niet worden hernoemd.

Map: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Het bestand kan niet worden hernoemd.

Bestand: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Reden: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Het bestand kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Bestand: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>De map is alleen-lezen, dus het bestand kan niet veilig worden vervangen; sla het ergens anders op.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1-bestand (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ-bestand (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Geen extensie (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 is geopend in een ander tabblad.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Als u eroverheen opslaat, wordt dat tabblad gesloten.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 cel bevat regeleinden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 cel bevat regeleinden.</numerusform>
            <numerusform>%1 cellen bevatten regeleinden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Kan niet opslaan als &lt;b&gt;Alleen scheidingsteken&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 U kunt:&lt;br&gt;&lt;br&gt;- de parseerstandaard wijzigen&lt;br&gt;- ze vervangen&lt;br&gt;- ze verwijderen&lt;br&gt;- annuleren&lt;br&gt;&lt;br&gt;Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Regeleinden vervangen door:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Aangepaste vervanging voor regeleinden:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Kies een andere parseerstandaard:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Alle aanhalingstekens</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Spaarzame aanhalingstekens</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Dit bestand is extern gewijzigd.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Wilt u het opnieuw laden?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Dit bestand is extern gewijzigd, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>maar u hebt niet-opgeslagen wijzigingen.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Wilt u het bestand opnieuw laden of de externe wijzigingen negeren?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Opnieuw laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>Niet opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Negeren</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Dit bestand is door een ander programma verwijderd of verplaatst.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Uw wijzigingen zijn nog geopend. Wilt u ze in een ander bestand opslaan?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Dit bestand in streambewerking is extern gewijzigd, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Wilt u uw wijzigingen in een ander bestand opslaan, of het bestand opnieuw laden en ze verwerpen?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Bestand in streambewerking extern gewijzigd. Opnieuw laden...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Opdracht:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Opdrachten voor scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Opdrachten voor codering:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Opdrachten voor filters:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Opdrachten voor tabelafmetingen:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-filter</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>De starterhost is niet beschikbaar.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Er is geen plug-in-starterquery met de id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Celwijzigingen geannuleerd.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Celwaarden toepassen...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch vernieuwen.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Mij vragen wat er moet gebeuren.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Negeren (niets doen).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Maand dag jaar</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dag maand jaar</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jaar maand dag</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Decimale punt</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Decimale komma</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Aangepast domein invoeren</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Voorbeeld: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Gedrag bij externe wijziging van bestand:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumvolgorde:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Getalnotatie:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Bestandsverwerkingsmodus:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Willekeurig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Op tijd geordend (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Selecteer het UUID-type:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Selecteer een lettertype:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Selecteer een lettertype voor de teksteditor:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Selecteer een kaartdomein:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Selecteer een zoekmachinedomein:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Voer een webadres in, zoals %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Aangepast kaartdomein invoeren:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Voorbeeld: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Het deel met resource/parametersleutel mag worden opgenomen, bijvoorbeeld &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Het schema (&lt;b&gt;https://&lt;/b&gt;) en het webhostvoorvoegsel (&lt;b&gt;www.&lt;/b&gt;) mogen optioneel worden opgenomen.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Aangepast zoekmachinedomein invoeren:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Voorbeelden:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Het deel met resource/parametersleutel mag worden opgenomen, bijvoorbeeld &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Als u het weglaat, wordt &lt;b&gt;/search?q=&lt;/b&gt; aangenomen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Het schema (&lt;b&gt;https://&lt;/b&gt;) en het webhostvoorvoegsel (&lt;b&gt;www.&lt;/b&gt;) mogen optioneel worden opgenomen.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Koprij opnemen?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Kop opnemen</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Kop uitsluiten</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Hoe wilt u de koprijen behandelen?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Het bestand bevat meerdere koprijen. Markdown staat maar één koprij toe.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Alleen de laatste koprij gebruiken</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Een tabel zonder koppen maken</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Voorbeeld: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Voorbeeld: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Voorbeeld: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Voorbeeld: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Aangepaste notatie</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Voorbeeld: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Handleiding:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• De voorbeelddatum/-tijd is nu, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Jaar: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Maand: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Dag: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Uur: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, alleen 24-uursklok), &lt;b&gt;HH&lt;/b&gt; (05, alleen 24-uursklok)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minuten: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Seconden: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; of &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; of &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Gebruik dubbele aanhalingstekens voor tekst die niet moet worden geparseerd. Het escapeteken is \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Voorbeeld: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch gedetecteerde notatie</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Voorbeeld: 2020-04-10T08:57:02Z (T en Z optioneel, milliseconden toegestaan)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Selecteer de notatie om uit te converteren:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Druk op Enter voor de automatisch gedetecteerde notatie.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Huidige datumnotatie invoeren:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Milliseconden: &lt;b&gt;z&lt;/b&gt; of &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Selecteer de notatie om naar te converteren:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Druk op Enter voor een aangepaste notatie.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Voorbeeld: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Nieuwe datumnotatie invoeren:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Fracties van seconden: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Voorbeeld: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Voorbeeld: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Selecteer de huidige datum-/tijdnotatie:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Datum-/tijdnotatie invoeren:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Voorbeeld: 42137.24 of 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Voorbeeld: 42137,24 of 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Gaat ervan uit dat getallen nu in de tegenovergestelde notatie staan.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Selecteer welke bestanden u wilt exporteren:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Alle geopende bestanden</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Selecteer de exportnotatie:</translation>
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
        <translation>Selecteer waar het bestand wordt opgeslagen:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Selecteer waar de bestanden worden opgeslagen:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Oorspronkelijke mappen</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Oorspronkelijke map</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Andere map</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Opslaan in map</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON-bestand (*.json);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML-bestand (*.xml);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Niet-opgeslagen bestand exporteren</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Het volgende bestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>De volgende bestanden bestaan al. Wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Het bestand is gesloten voordat het kon worden geëxporteerd.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Het exporteren is geannuleerd.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Deze bestanden zouden naar hetzelfde bestand worden geëxporteerd, dus er is niets geëxporteerd:</translation>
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
        <translation>%1 -&gt; %2 mislukt: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exporteren voltooid</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>De volgende exports zijn uitgevoerd:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Exporteren onvolledig</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Niet alle exports konden worden uitgevoerd:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Geëxporteerde bestanden tonen in het bestandssysteem.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Het scheidingsteken kan uit een of meer tekens bestaan.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Druk op Enter voor geen scheidingsteken. Alle gegevens worden in kolom 0 weergegeven.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ voor tab &lt;b&gt;\t&lt;/b&gt; of &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ voor spatie een spatie, &lt;b&gt;\s&lt;/b&gt; of &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Scheidingsteken instellen:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Codering instellen:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Regeleinde instellen:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Selecteer een parseeroptie:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Map sluiten:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Naar bestand:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Recent bestand openen:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Bestand hernoemen:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Het bestand kan niet worden hernoemd:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Map hernoemen:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>De doelmap bestaat niet.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Daar bestaat al een map.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Naam van duplicaat:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Kies een andere naam dan die van het origineel.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Het bestand kan niet worden gekopieerd:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Dezelfde tekst voor alle cellen.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Verschillende tekst voor elke cel.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Voorbeeld: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standaard (hoofdletters)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Voorbeeld: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Met accolades</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Voorbeeld: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Met accolades (hoofdletters)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Voorbeeld: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Selecteer hoe tekst achter de cellen wordt geplaatst:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Selecteer hoe tekst vóór de cellen wordt geplaatst:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>De volgende tekst achter de cellen plaatsen:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>De volgende tekst vóór de cellen plaatsen:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Scheid tekst met spaties.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Zet tekst met spaties tussen dubbele aanhalingstekens.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Gebruik voor tekst met dubbele aanhalingstekens \ als escapeteken (bijv. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Bij getallen is het eerste getal de eerste waarde. Het tweede getal is de stapgrootte.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>De volgende reeks achter de cellen plaatsen:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>De volgende reeks vóór de cellen plaatsen:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Geselecteerde cellen vullen met reeks:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Selecteer een notatie:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Druk op Enter voor 0.0 tot 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Typ één getal voor het bereik van 0.0 tot dat getal.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Bereik: scheid minimum en maximum met &lt;b&gt;-&lt;/b&gt;. Voorbeeld: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Afzonderlijke waarden: scheid met een komma of spatie. Voorbeeld: &lt;b&gt;1.2,3.6,5&lt;/b&gt; of &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• U kunt meerdere bereiken opgeven. Voorbeeld: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• U kunt bereiken en afzonderlijke waarden niet combineren. Als u dat probeert, worden de afzonderlijke waarden genegeerd.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Druk op Enter voor 0 tot 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Typ één getal voor het bereik van 0 tot dat getal.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Bereik: scheid minimum en maximum met &lt;b&gt;-&lt;/b&gt;. Voorbeeld: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Afzonderlijke waarden: scheid met een komma of spatie. Voorbeeld: &lt;b&gt;1,3,5&lt;/b&gt; of &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• U kunt bereiken en afzonderlijke waarden combineren. Voorbeeld: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• U kunt ook meerdere bereiken opgeven. Voorbeeld: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• De getallen worden bepaald volgens een uniforme verdeling.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Voer het bereik of de waarden in waaruit wordt gekozen:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Eerste ID-nummer:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Moet een geheel getal zijn.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Totaal aantal cijfers:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Moet een geheel getal van 0 tot %1 zijn.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Geen rij of kolom geselecteerd)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Patroonfilter</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Gebruik %1-filterpatronen, jokertekens, vergelijkingen of reguliere expressies.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Gebruik een SQL WHERE-clausule met kolomnamen uit de laatste koprij.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Syntaxis van opgeslagen filter:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Filtersyntaxis:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; of &lt;b&gt;G&lt;/b&gt; -&gt; kolom G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; of &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; kolom met de naam last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; of &lt;b&gt;r25&lt;/b&gt; -&gt; rij 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; of &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; of &lt;b&gt;row25&lt;/b&gt; -&gt; rij 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Te filteren kolom of rij:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Alleen %1 die overeenkomen met een van de filtertekenreeksen, worden weergegeven.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolommen</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is het jokerteken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;abc*&lt;/b&gt; komt overeen met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; en &lt;b&gt;&amp;&lt;/b&gt; zijn de operatoren OF en EN.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; komt overeen met &lt;b&gt;def123abc&lt;/b&gt; of &lt;b&gt;ghi&lt;/b&gt;, maar niet met &lt;b&gt;abc&lt;/b&gt; of &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIET) komt alleen overeen met tekst die niet aan de voorwaarde voldoet.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;!*abc*&lt;/b&gt; komt overeen met &lt;b&gt;def&lt;/b&gt;, maar niet met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; en &lt;b&gt;&amp;gt;&lt;/b&gt; zijn KLEINER DAN en GROTER DAN.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;&amp;lt;50&lt;/b&gt; komt overeen met &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; en &lt;b&gt;&amp;gt;=&lt;/b&gt; zijn KLEINER DAN OF GELIJK AAN en GROTER DAN OF GELIJK AAN.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;&amp;lt;=50&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; en &lt;b&gt;-&lt;/b&gt; na een getal betekenen ook KLEINER DAN OF GELIJK AAN en GROTER DAN OF GELIJK AAN.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;50+&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;70&lt;/b&gt;, maar niet met &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tussen twee getallen komt overeen met getallen TUSSEN die twee (inclusief).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;0-10&lt;/b&gt; komt overeen met &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; en &lt;b&gt;10&lt;/b&gt;, maar niet met &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Voorvoegselvlaggen aan het begin van het patroon:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: reguliere expressies</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: gedeeltelijke celovereenkomst (niet omringen met &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combineer vlaggen in willekeurige volgorde. Vlaggen moeten worden gevolgd door een spatie.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;/c Red&lt;/b&gt; of &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als eerste teken gebruikt reguliere expressies en negeert alle bovenstaande syntaxis.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is het escapeteken. Gebruik het om de bovenstaande tekens te zoeken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;bijv. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; of &lt;b&gt;\#&lt;/b&gt;). Gebruik &lt;b&gt;\/&lt;/b&gt; om een schuine streep te zoeken als die het eerste teken is.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Opmerking: &lt;b&gt;#&lt;/b&gt; hoeft alleen te worden geëscapet als het het eerste teken is.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Overeenkomsten zijn niet hoofdlettergevoelig, tenzij &lt;b&gt;/c&lt;/b&gt; wordt gebruikt. Reguliere expressies met &lt;b&gt;#&lt;/b&gt; zijn hoofdlettergevoelig.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Filter voor %1 bekijken/bewerken:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; rij 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Kolom of rij:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Nieuw filter toevoegen</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Filter bekijken/bewerken:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Filter wissen:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Typ een WHERE-voorwaarde.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Gebruik kolomnamen uit de laatste koprij. Zet namen met spaties tussen aanhalingstekens, zoals &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Ondersteunde syntaxis: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; en &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Voorbeelden: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Snel SQL-filter:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Rij </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Rijen </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Kolom </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Kolommen </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; of &lt;b&gt;row1-5&lt;/b&gt; -&gt; rijen 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; of &lt;b&gt;A&lt;/b&gt; -&gt; kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; rijen 1-5, kolommen A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; of &lt;b&gt;column 8&lt;/b&gt; -&gt; kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; of &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolommen 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; rijen 1-5, kolommen 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Te verbergen rijen/kolommen:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Te verbergen kolommen:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Te verbergen rijen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; rijen 1, 3 en 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; kolommen A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; kolommen A, C en E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; of &lt;b&gt;column 8&lt;/b&gt; -&gt; kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; of &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolommen 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; of &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; kolommen 1, 3 en 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Geen rijen geselecteerd)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Voer alleen rijbereiken in)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Geen kolommen geselecteerd)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Voer alleen kolombereiken in)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Kan &quot;%1&quot; niet lezen)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; rij 25, huidige kolom</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; of &lt;b&gt;8A&lt;/b&gt; -&gt; rij 8, kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; of &lt;b&gt;r25&lt;/b&gt; of &lt;b&gt;row25&lt;/b&gt; -&gt; rij 25, huidige kolom</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; kolom 8, huidige rij</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; of &lt;b&gt;c8 25&lt;/b&gt; -&gt; rij 25, kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; of &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; rij 5, kolom met de naam last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; of &lt;b&gt;row 7&lt;/b&gt; -&gt; rij 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; of &lt;b&gt;r7&lt;/b&gt; -&gt; rij 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; of &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; rij 5, kolom met de naam last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; of &lt;b&gt;7-25&lt;/b&gt; -&gt; rijen 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; of &lt;b&gt;7A&lt;/b&gt; -&gt; cel A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; kolommen A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; rijen 7-9, kolommen A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; rijen 3-7, kolommen B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; meerdere bereiken</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; of &lt;b&gt;A-cinf&lt;/b&gt; -&gt; bereiken tot oneindig</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; kolom 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; rij 7, kolom 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; kolommen 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; rijen 7-9, kolommen 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; hetzelfde als r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; meerdere bereiken</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; of &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; bereiken tot oneindig</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; huidige hoofdcel</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; breidt rijen en kolommen uit tot het einde</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; breidt rijen uit tot het einde</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; breidt kolommen uit tot het einde</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Locaties zijn niet hoofdlettergevoelig. Gebruik dubbele of enkele aanhalingstekens voor kolomnamen. De woorden m, inf, rinf en cinf zijn in elke schrijfwijze gereserveerd.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Scheid meerdere bereiken met komma&apos;s. Komma&apos;s binnen kolomnamen tussen dubbele of enkele aanhalingstekens zijn toegestaan.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; of &lt;b&gt;a&lt;/b&gt; -&gt; kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; of &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; kolombereiken</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; of &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; kolombereiken</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; meerdere kolommen op naam</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Geen bereik geselecteerd)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Typ een scheidingsteken:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Mag meerdere tekens bevatten.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Druk op Enter voor geen scheidingsteken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;\n&lt;/b&gt; voor een nieuwe regel.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;\t&lt;/b&gt; voor een tab.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Mag uit meerdere tekens bestaan.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Scheidingstekens opnemen voor lege cellen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Scheidingstekens behouden waar lege geselecteerde cellen staan.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Lege geselecteerde cellen overslaan bij het samenvoegen.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Typ de index en het aantal tekens:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Typ de index:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;4&lt;/b&gt; om de eerste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;-4&lt;/b&gt; om alles behalve de laatste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;4&lt;/b&gt; om de laatste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Typ &lt;b&gt;-4&lt;/b&gt; om alles behalve de eerste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Scheid getallen met spaties.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indexen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Positieve getallen zijn indexen vanaf links (de index van het eerste teken is 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Negatieve getallen zijn indexen vanaf rechts (de index van het laatste teken is -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Aantal tekens:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Positieve getallen behouden tekens rechts van de index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Negatieve getallen behouden tekens links van de index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Voorbeeld: invoer &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; wordt &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Voorbeeld: invoer &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; wordt &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Voorbeeld: invoer &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; wordt &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Voer één geldige index in.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Voer twee getallen in: een index en een aantal tekens.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Celinhoud dupliceren naar:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Aantal rijen:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Moet een geheel getal van 1 tot %1 zijn.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Huidig bestand)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Het bestand kan niet worden geopend:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Selecteer het bestand waarin gegevens worden opgezocht:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Druk op Enter voor het huidige bestand.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Voer de sleutelkolom van de bron in:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter voor de geselecteerde kolom.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Voer de waardekolom(men) van de bron in:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Typ * voor alle kolommen behalve de sleutelkolom.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Selecteer het bestand waarnaar gegevens worden geschreven:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Voer de sleutelkolom van het doel in:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Voer de waardekolom van het doel in:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter voor de eerste kolom na de sleutelkolom.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Wilt u nieuwe kolommen invoegen of bestaande kolommen overschrijven?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Nieuwe kolommen invoegen</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Bestaande kolommen overschrijven</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Voer de waarde in voor cellen zonder overeenkomende sleutel:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter om ze leeg te laten.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Naar cel:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Selecteren tot cel:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Verplaatsen naar cel:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;U kunt ook de cellen met Shift+klikken naar een andere plaats slepen.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Verplaatsen tot links van kolom:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Verplaatsen tot boven rij:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Naar kolom:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Typ de naam van de kolom:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Bereik selecteren:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Moet een geheel getal van %1 tot %2 zijn.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Hoogte van geselecteerde rij(en) instellen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breedte van geselecteerde kolom(men) instellen</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Ongeldige rijhoogte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Ongeldige kolombreedte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standaardrijhoogte instellen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standaardkolombreedte instellen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Minimumaantal tabelkolommen:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Minimumaantal tabelrijen:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Aantal bufferkolommen:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Aantal bufferrijen:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Tekengrootte van tabel (geheel getal):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Tekengrootte van teksteditor (geheel getal):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Aantal decimalen:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Aantal kopkolommen:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Aantal koprijen:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Eerste kolomindex:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Deze kan positief, negatief of 0 zijn.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Eerste rij-index:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Standaardkolombreedte instellen:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Standaardrijhoogte instellen:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Maximale kolombreedte instellen:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Ongeldige maximale kolombreedte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Maximale rijhoogte instellen:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Ongeldige maximale rijhoogte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Minimale kolombreedte instellen:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Ongeldige minimale kolombreedte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Minimale rijhoogte instellen:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Ongeldige minimale rijhoogte. Voer een waarde van 1 tot %1 in.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Breedte van geselecteerde kolommen instellen:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Hoogte van geselecteerde rijen instellen:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Geen opgeslagen filters</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(vragen)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Opgeslagen filter toepassen</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Ongeldig SQL-filter</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Voer de rij of kolom in waarop dit opgeslagen filter moet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Voer een rij of kolom in.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Laat leeg om bij het uitvoeren van het filter om een locatie te vragen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Voorbeelden:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Opgeslagen filter uitvoeren op:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Locatie van opgeslagen filter:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Vraagt bij het uitvoeren om een locatie)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Als dit opgeslagen filter wordt uitgevoerd, worden alleen rijen of kolommen weergegeven die overeenkomen met een van de filtertekenreeksen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is het jokerteken. Voorbeeld: &lt;b&gt;abc*&lt;/b&gt; komt overeen met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; en &lt;b&gt;&amp;&lt;/b&gt; zijn de operatoren OF en EN. Voorbeeld: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; komt overeen met &lt;b&gt;def123abc&lt;/b&gt; of &lt;b&gt;ghi&lt;/b&gt;, maar niet met &lt;b&gt;abc&lt;/b&gt; of &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIET) komt alleen overeen met tekst die niet aan de voorwaarde voldoet. Voorbeeld: &lt;b&gt;!*abc*&lt;/b&gt; komt overeen met &lt;b&gt;def&lt;/b&gt;, maar niet met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; en &lt;b&gt;&amp;gt;&lt;/b&gt; zijn KLEINER DAN en GROTER DAN. Voorbeeld: &lt;b&gt;&amp;lt;50&lt;/b&gt; komt overeen met &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; en &lt;b&gt;&amp;gt;=&lt;/b&gt; zijn KLEINER DAN OF GELIJK AAN en GROTER DAN OF GELIJK AAN. Voorbeeld: &lt;b&gt;&amp;lt;=50&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; en &lt;b&gt;-&lt;/b&gt; na een getal betekenen ook KLEINER DAN OF GELIJK AAN en GROTER DAN OF GELIJK AAN. Voorbeeld: &lt;b&gt;50+&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;70&lt;/b&gt;, maar niet met &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tussen twee getallen komt overeen met getallen TUSSEN die twee (inclusief). Voorbeeld: &lt;b&gt;0-10&lt;/b&gt; komt overeen met &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; en &lt;b&gt;10&lt;/b&gt;, maar niet met &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Voorvoegselvlaggen wijzigen het zoeken: &lt;b&gt;/c&lt;/b&gt; is hoofdlettergevoelig, &lt;b&gt;/r&lt;/b&gt; gebruikt reguliere expressies en &lt;b&gt;/p&lt;/b&gt; zoekt overal in de cel. Combineer ze in willekeurige volgorde. Vlaggen moeten worden gevolgd door een spatie, zoals &lt;b&gt;/c Red&lt;/b&gt; of &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als eerste teken gebruikt nog steeds reguliere expressies zoals voorheen en negeert alle bovenstaande syntaxis.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is het escapeteken. Gebruik het om de bovenstaande tekens te zoeken (bijv. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; of &lt;b&gt;\#&lt;/b&gt;). Gebruik &lt;b&gt;\/&lt;/b&gt; om een schuine streep te zoeken als die het eerste teken is.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Opmerking: &lt;b&gt;#&lt;/b&gt; hoeft alleen te worden geëscapet als het het eerste teken is. &lt;b&gt;/&lt;/b&gt; hoeft alleen te worden geëscapet als het het eerste teken is en anders als vlaggen zou worden gelezen, zoals &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Overeenkomsten zijn niet hoofdlettergevoelig, tenzij &lt;b&gt;/c&lt;/b&gt; wordt gebruikt. Reguliere expressies met &lt;b&gt;#&lt;/b&gt; blijven hoofdlettergevoelig zoals voorheen.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Patroon van opgeslagen filter:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>De tabel waarvoor dit filter is geopend, is gesloten.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Open een tabel om te filteren.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>SQL-filter toepassen...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filter opgeslagen.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filter toegepast op %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Bijvoorbeeld: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; of &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Druk op Enter of typ &lt;b&gt;\t&lt;/b&gt; voor tab.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Selecteer een splitsoptie:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Splitsen op scheidingsteken</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Splitsen op index</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Typ een scheidingsteken:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Druk op Enter voor geen scheidingsteken. Elk teken wordt dan afzonderlijk gesplitst.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Scheid getallen met spaties.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Typ de indexen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Voorbeeld: invoer &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; wordt &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Voer een geldige index (of indexen) in.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Aantal rijen (of kolommen - zie voorbeelden hieronder):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rijen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 kolommen</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Aantal kolommen (of rijen - zie voorbeelden hieronder):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 kolommen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; of &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rijen</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Geen vorm gedefinieerd)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>rij</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolom</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Selecteer de parseernotatie:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Notatie automatisch detecteren</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Scheidingsteken</translation>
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
        <translation>Invoegen of overschrijven?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Nieuwe kolommen invoegen</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Bestaande gegevens overschrijven</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Selecteer de plaknotatie:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabel (lege cellen overslaan)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Platte tekst (één kolom)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Selecteer een thema:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Standaard licht thema:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Standaard donker thema:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Selecteer een taal:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Controleren op lege cellen...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Nieuw bestand:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nieuwe map:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Daar bestaat al een bestand of map.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Het bestand kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>De map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecteer een of meer bestanden om te openen.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Tabelbestanden (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Weet u zeker dat u het bestand %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Niet verwijderen</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Het bestand kan niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>De map met toepassingsgegevens is niet gevonden.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>De map met toepassingsgegevens kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>De map met toepassingsgegevens kan niet worden geopend.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>BOM-beleid voor bestaande Unicode-bestanden:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Bestaande BOM-status behouden</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Altijd BOM schrijven</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nooit BOM schrijven</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schrijven</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Geen BOM schrijven</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>BOM-beleid voor nieuwe UTF-8-bestanden:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>BOM-beleid voor nieuwe UTF-16- en UTF-32-bestanden:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Plaats van consolepaneel:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Plaats van gegevensanalysepaneel:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Plaats van teksteditorpaneel:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>DAP gebruiken</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>PyCharm-debugserver gebruiken</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Foutopsporing instellen</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Instellingen voor foutopsporing:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>De geselecteerde terminalopdracht heeft geen syntaxis.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>De terminal kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>De terminal voert al een andere opdracht uit.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>%1 vervanging uitvoeren in %2 bestanden?</numerusform>
            <numerusform>%1 vervangingen uitvoeren in %2 bestanden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Niet vervangen</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Scriptbewerkingen voorbereiden...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Ongeldige payload voor scriptbewerkingen: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Geen actieve tabel.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Geen actief model.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Script uitvoeren</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Er wordt al een andere celbewerking uitgevoerd.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Het script heeft een ongedaan-makengroep beëindigd die niet open was.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Ongeldige payload voor schrijfacties van plug-in: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Ongeldige payload voor scriptopdracht.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>De payload voor de scriptopdracht bevat geen opdrachtnaam.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Onbekende scriptopdracht: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>De starter is geannuleerd.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>De opdracht is niet voltooid.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>De scriptbewerking is geannuleerd.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Script uitvoeren: formaat van rij(en)/kolom(men) wijzigen</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Ongeldige payload voor scriptfilterbewerking: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>De scriptfilterbewerking is niet geldig voor de huidige toestand van de tabel.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Er is al een ongedaan-makengroep van een script actief.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>De waarde van %1 moet true of false zijn.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>De waarde van %1 moet een geheel getal van ten minste %2 zijn.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>De waarde van %1 moet een geheel getal zijn.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Toegang tot instelling mislukt: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Ongeldige payload voor scriptinstelling.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Onbekende scriptinstelling: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Onbekende actie voor scriptinstelling.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Onbekende codering.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Onbekende parseerstandaard.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Onbekend regeleinde.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Onbekende datumvolgorde.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Onbekende bestandsverwerkingsmodus.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Onbekende getalnotatie.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Niet-ondersteunde tabelinstelling.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Onbekend BOM-beleid.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Onbekende taal.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Onbekend vernieuwingsgedrag.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Onbekend UUID-type.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Onbekend lettertype: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Onbekend thema: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Onbekende paneelplaats.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Samenvoegen heeft geen resultaat opgeleverd.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Samenvoegen heeft geen tabel opgeleverd.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Kan het resultaat van het samenvoegen niet openen.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Samengevoegde tabel openen...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>De externe teksteditor &quot;%1&quot; kan niet worden gestart. Kies een andere in de instelling &quot;Externe teksteditor&quot;.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Macro-opname stoppen</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Macro-opname</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>De huidige macro-opname stoppen?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Opname voortzetten</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>De opdracht Macro-opname stoppen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Bestandsanalyse - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Zijbalk openen of sluiten (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Bestandseigenschappen openen of sluiten (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>SQL-query uitvoeren...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Streambewerking</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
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
        <translation>Filters: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Scheidingsteken: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Scheidingstekens (laden, opslaan): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Getransponeerd</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Som: -      Gemiddelde: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Som: ...    Gemiddelde: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Geselecteerd: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">cel</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">cellen</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Geselecteerd: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Geselecteerd: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Cellengte: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Opnemen...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>De scriptbewerking open_table mist een bestandspad.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>De array met set_values-items moet objecten bevatten.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Niet-ondersteunde scriptbewerking: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>De scriptopdracht &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>De scriptbewerking &quot;%1&quot; is niet geldig voor de huidige toestand van de tabel.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Ongeldige payload voor script-sort_data.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Ongeldige payload voor scriptsortering.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Ongeldige duplicatierichting in script.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Ongeldig regeleindetype in script.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Ongeldig coderingstype in script.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Ongeldige parseerstandaard in script.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Ongeldige payload voor scriptbewerking voor formaat wijzigen.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>De scriptselectie heeft een ongeldige hoofdcel.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>De hoofdcel van de scriptselectie moet één cel aanduiden.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>De hoofdcel van de scriptselectie ligt buiten de selectie.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Interne fout in scriptbereik.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>Scriptbewerking &quot;%1&quot; heeft een ongeldige payload voor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>&amp;Recent bestand openen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opslagopties</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Locatiegegevens van bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Gegevens</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Dupliceren</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sorteren</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filteren</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Ver&amp;bergen/weergeven</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponeren</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Hoofdlettergebruik</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Getallen</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Meerdere cellen</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Te&amp;kstbewerking</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selectie</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Tabelgrootte</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>&amp;Rastergrootte</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Rij- en kolomlabels</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Koppen</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Deelvensters</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>G&amp;a naar</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Contact opnemen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 rij</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 rij</numerusform>
            <numerusform>%1 rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 kolom</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 kolom</numerusform>
            <numerusform>%1 kolommen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 cel</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 cel</numerusform>
            <numerusform>%1 cellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Geselecteerd: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Geselecteerd: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Bestanden samenvoegen - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Samen te voegen bestanden</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Samenvoegopties</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Uitvoervoorbeeld</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Voeg ten minste twee bestanden toe om het samenvoegen in te stellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Samenvoegen annuleren...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Kolommen (sleutelkolommen aanvinken)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Gemarkeerde kolommen komen voor in het geselecteerde bestand. Vink kolommen aan die overeenkomende records in de bestanden aanduiden.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Recordselectie</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Bepaalt welke records met sleutel in de samengevoegde uitvoer verschijnen. Uitgeschakeld totdat ten minste één sleutelkolom is aangevinkt.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereniging</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Elk record opnemen waarvan de sleutel in een van de geselecteerde bestanden voorkomt.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Doorsnede</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Alleen records opnemen waarvan de sleutel in elk geselecteerd bestand voorkomt.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Rijvolgorde</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Op bestanden zoals vermeld</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Oplopende volgorde</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Aflopende volgorde</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Kolomconflicten</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Bepaalt hoe niet-sleutelkolommen met dezelfde naam worden behandeld. Uitgeschakeld totdat ten minste één sleutelkolom is aangevinkt.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Alle kolommen opnemen</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Elke bronkolom behouden en een bestandslabel toevoegen, zodat dubbele kolomnamen gescheiden blijven.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combineren</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Kolommen met dezelfde naam samenvoegen tot één uitvoerkolom, waarbij niet-lege tekstwaarden worden samengevoegd.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Eén kiezen</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Kolommen met dezelfde naam samenvoegen tot één uitvoerkolom, waarbij één niet-lege waarde volgens de geselecteerde regel wordt gekozen.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Speciale behandeling voor getallen</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Als alle conflicterende waarden getallen zijn, deze combineren met de geselecteerde numerieke berekening in plaats van als tekst.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Het bestandslabel vóór de oorspronkelijke kolomnaam plaatsen.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Het bestandslabel na de oorspronkelijke kolomnaam plaatsen.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>De naam van elk bronbestand gebruiken als label voor dubbele kolommen.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>De positie van het bronbestand in de lijst gebruiken als label voor dubbele kolommen.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Scheiden door:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Tekst die tussen het bestandslabel en de oorspronkelijke kolomnaam wordt ingevoegd.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Tekst waarmee meerdere niet-lege waarden in een gecombineerde kolom worden samengevoegd.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Voorkeursbestand</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>De waarde van het geselecteerde bestand gebruiken als die aanwezig is, en anders de eerste niet-lege waarde.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Voorkeursbronbestand voor conflicten bij Eén kiezen.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Eerste niet-lege</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>De eerste niet-lege waarde in de volgorde van de bestandslijst gebruiken.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Numerieke berekening die wordt gebruikt als alle conflicterende waarden getallen zijn.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parameters van huidig bestand</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Voorbeeld van huidig bestand</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Voorbeeld van huidig bestand - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (afgekapt)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> %1 rij met een herhaalde sleutel is weggelaten.</numerusform>
            <numerusform> %1 rijen met een herhaalde sleutel zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Voeg ten minste twee bestanden toe om een voorbeeld van het samenvoegen te zien.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Voorbeeldfout: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Het eindresultaat kan er anders uitzien, omdat bestanden voor het voorbeeld zijn afgekapt)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Voorbeeld bijgewerkt.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecteer ten minste twee bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Samenvoegen...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Samenvoegen mislukt.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Bestanden samenvoegen...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 is geen ondersteund bestandstype.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 staat al in de lijst.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 toegevoegd</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Bestanden selecteren om samen te voegen</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Ondersteunde bestanden (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Bestanden toevoegen om samen te voegen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Kies uit geopende tabbladen, recente bestanden of mappen in de zijbalk.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 verplaatst</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 verwijderd</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Dit bestand verwijderen</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>URL openen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Laden van bestand voorbereiden...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Laden...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Opslaan van bestand voorbereiden...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Opslaan...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Opdrachtstarter</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variantie</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Std.afw.</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Geselecteerde cellen kopiëren</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Hele tabel kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Eindtotaal</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingstekens voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Eindtotaal</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Koppen links</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Koppen boven</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Maatstaven</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Geselecteerde kolommen toevoegen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Links en boven verwisselen</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variantie</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Std.afw.</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Draaitabel berekenen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Het berekenen van de draaitabel is gestopt.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Vul de lijst Gegevens om tabellen te zien.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Gebruik de knop &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Geselecteerde kolommen toevoegen</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selecteer ten minste één maatstaf.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Selecteer ook ten minste één maatstaf.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; is geen normaal bestand.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; is een keten van koppelingen die niet eindigt.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>De ABI van de plug-in komt niet overeen met deze toepassing (vereiste revisie %1). Bouw of werk de plug-in opnieuw bij.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>De ABI-revisies van het manifest en het binaire bestand van de plug-in komen niet overeen.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>De plug-in is gebouwd voor een ander besturingssysteem.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>De plug-in bevat de CPU-architectuur van de toepassing niet (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>De plug-in gebruikt incompatibele C++-runtime-instellingen. Bouw deze opnieuw met de toolchain van de toepassing.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>De plug-in vereist een incompatibele Qt-runtime (%1; runtime van toepassing %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>De debug-/releasemodus van plug-in en toepassing komen niet overeen.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Ongeldige minimale toepassingsversie in de metagegevens van de plug-in.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Vereist Zelbrix %1 of nieuwer.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Hoofdlettergevoelig (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Reguliere expressies (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Heel woord (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Sluiten (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alles zoeken</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Volgende vervangen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorige vervangen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 overeenkomsten gevonden.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>1 overeenkomst gevonden:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n overeenkomst gevonden:</numerusform>
            <numerusform>%n overeenkomsten gevonden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Kan doelmap niet maken: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Kan doelmap niet maken: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Kan bestaand bestand niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Kan bronbestand &apos;%1&apos; niet openen: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen normaal bestand</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Kan doelbestand &apos;%1&apos; niet openen: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Kan bestand &apos;%1&apos; niet lezen: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Kan bestand &apos;%1&apos; niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Installatie van plug-in geannuleerd.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Bronmap bestaat niet: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Kan gedeelde Python-map niet maken: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Kan map voor verwijdermarkering van plug-in niet maken: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Kan verwijdermarkering van plug-in niet schrijven: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Kan plug-in niet markeren voor verwijdering: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Kan map niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Kan bestand niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Kan tijdelijke map niet maken.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Kan pakket niet uitpakken: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>manifest.json ontbreekt in pakket.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>Ongeldig manifest.json.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>plugin_id ontbreekt in manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>Ongeldige plugin_id in manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Handtekeningcontrole mislukt: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Kan plug-inbestanden niet kopiëren: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Kan &apos;%1&apos; niet verplaatsen naar &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Kan gedeelde Python-bestanden niet installeren: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Kan configuratiemap van plug-in niet maken.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Plug-inbestanden geïnstalleerd, maar laden mislukt.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Bij het Python-afhankelijkheidspakket ontbreekt de python-mogelijkheid.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Bij het Python-afhankelijkheidspakket ontbreekt de python-payload.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Kan metagegevens van Python-afhankelijkheid niet installeren: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Symbolische koppelingen zijn niet toegestaan in plug-inpakketten: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Verwachte plug-inbibliotheek ontbreekt: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Verwachte plug-inbibliotheek kan niet worden geladen: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Plug-ins zijn uitgeschakeld voor deze sessie.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Overgeslagen na een onderbroken opstart van plug-ins. Selecteer Opnieuw proberen om het nogmaals te proberen.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Kan het herstelrecord voor het opstarten van plug-ins niet schrijven.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>De plug-in implementeert de plug-ininterface van %1 niet.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Kan plug-inexemplaar niet maken.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Het plug-inobject kan niet worden omgezet naar de plug-ininterface van %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Er is al een plug-in met de naam &quot;%1&quot; geladen uit %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Initialisatie van plug-in mislukt.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Plug-in niet gevonden.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Kan het herstelrecord voor het opstarten van plug-ins niet wissen.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>De plug-in kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Waarschuwing: deze plug-in kan pas worden uitgevoerd als het pakket Python Dependency is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Uitgeschakeld: controle van plug-inhandtekening of bestandshash mislukt.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Uitgeschakeld: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python Dependency</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Geïnstalleerde gedeelde ingebedde Python-runtime en Python-ondersteuningsbestanden voor plug-ins op basis van Python.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Een voorbeeldplug-in die het plug-insysteem van %1 demonstreert.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Voegt op Python gebaseerde formules toe aan %1, zodat gebruikers waarden rechtstreeks in cellen kunnen berekenen.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Voegt op Python gebaseerde scripts toe aan %1, met starterquery&apos;s en toegang tot ongedaan-makenopdrachten.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Terminalopdrachten</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Voegt herbruikbare terminalopdrachten toe aan %1, zodat shellwerkstromen vanuit de context van de huidige tabel kunnen worden gestart.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Plug-in niet gevonden: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Kan gedeelde Python-bestanden niet verwijderen: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Kan configuratiemap van plug-in niet verwijderen: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Kan bestand niet openen voor hashcontrole: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Hash komt niet overeen voor: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Onveilig pad in hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Niet-ondersteund bestandssysteemitem in plug-inpakket: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Onveilig bestandspad in plug-inpakket: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Kan Python-bytecodecachebestand niet verwijderen: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Ondertekend bestand ontbreekt in plug-inpakket: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Niet-ondertekend bestand aanwezig in plug-inpakket: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Verwachte plug-inbibliotheek is niet ondertekend: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json ontbreekt.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>Ongeldig signature.json.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Het veld signature ontbreekt in signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json ontbreekt.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Controle van Ed25519-handtekening mislukt.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>Ongeldig hashes.json.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Er staan geen bestanden in hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Ongeldig plug-inmanifest.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>De plug-in implementeert de Zelbrix-plug-ininterface niet.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>manifest.json ontbreekt in de hoofdmap van het plug-inpakket.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Er zijn %1 seconden geen gegevens ontvangen.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Plug-ins installeren en beheren. Acties van geladen plug-ins verschijnen onder Extra en in het hulpmiddelenpaneel. Sleep bestanden hierheen of klik op Installeren uit bestand.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installeren uit bestand...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Plug-in installeren uit een bestand</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Plug-ins downloaden...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Plug-ins downloaden uit de catalogus van %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Geïnstalleerde plug-ins</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 beschikbaar)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Versie %1 is geïnstalleerd. Versie %2 is beschikbaar.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Documentatie bekijken</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentatie niet beschikbaar</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Laden van deze plug-in opnieuw proberen</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Geen updates beschikbaar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de plug-in &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Plug-inpakket selecteren</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Plug-inpakketten (*.zbrx-plugin *.zbrx-dependency);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Plug-in Scripts</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Plug-in Formules</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Terminalopdracht</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Plug-in Terminalopdrachten</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Plug-in %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; noemt geen plug-inmap.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>De configuratiemap is onbekend.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Er bestaat al een andere reservekopie op &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>De map &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Voorkeuren - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opties voor bestandsextensies</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Afdrukken - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Het voorbeeld toont de eerste %1 van de %2 pagina&apos;s; ze worden allemaal afgedrukt.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Kan geen PDF-bestand maken.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Controleer of de map bestaat en u daar schrijfrechten hebt.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Kan het afdrukken niet starten.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Controleer de printerverbinding en -instellingen.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Er is een onbekende fout opgetreden bij het maken van de PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF gemaakt</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Het PDF-bestand is gemaakt.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Wilt u het bestand of de map waarin het staat openen?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Exporteren naar PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Pagina-instelling</translation>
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
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Paginaformaat:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Afdrukstand:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Afdrukken naar bestand (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Uitvoerbestand:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lange zijde (staand)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Korte zijde (liggend)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Dubbelzijdig:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Afdrukbereik</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Paginabereik:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Voorbeeld: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Huidige pagina</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Geselecteerde rijen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Alleen selectie:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV-opties</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Koppen:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Rijkoppen</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Kolomkoppen</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Rijlabels</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Kolomlabels</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Rasterlijnen:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Rasterlijnen voor rijen</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Rasterlijnen voor kolommen</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centreren op pagina:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Overig:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Bestandstitel</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Per rij</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Per kolom</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Paginavolgorde:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-bestanden (*.pdf);;Alle bestanden (*)</translation>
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
        <translation>Kan Python-proces niet starten: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Installeer Python 3 of zet het in PATH, sluit dan dit tabblad en start de console opnieuw.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Python-proces beëindigd.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Alle uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Opdrachtgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Opdrachtgeschiedenis kopiëren</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Uitvoer opslaan in bestand...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Uitvoer opslaan</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Kan uitvoer niet opslaan in %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(lege tabel)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Geen bestand geselecteerd voor kolom A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Geen kolom geselecteerd voor A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Geen bestand geselecteerd voor kolom B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Geen kolom geselecteerd voor B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecteer ten minste twee bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Samenvoegen vereist ten minste twee geldige bestanden.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Deze samenvoegconfiguratie heeft geen rijen opgeleverd.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Kan samenvoeguitvoer niet schrijven: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Kan uitvoerbestand voor samenvoegen niet maken: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Kan uitvoerbestand voor samenvoegen niet afronden: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>De kolomnaam tussen aanhalingstekens is onvolledig.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Kan &quot;%1&quot; niet parseren als cel, rij of kolom.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Het bereik is onvolledig.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Gebruik een kolomnaam tussen aanhalingstekens alleen of met één rijnummer.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Gebruik een rijnummer met de kolomnaam &quot;%1&quot; tussen aanhalingstekens.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Kolomnaam &quot;%1&quot; komt dubbel voor.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Kolomnaam &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Rij %1 is ongeldig.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Die kolom is ongeldig.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Kolom %1 is ongeldig.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Een los oneindig-token heeft een eindig begin nodig.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Een bereik heeft een eindig begin nodig.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Bereiken van rij tot kolom worden niet ondersteund.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Dat bereik wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Gebruik één rijbereik en één kolombereik.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Er is geen tabel actief.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Voer een bereik in.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Er staat een leeg bereik tussen komma&apos;s.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Gebruik één cel, rij of kolom, of twee daarvan gescheiden door een spatie of &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Ongeldig bereik &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cel %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Rij %1, kolommen %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Rijen %1, kolom %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Rijen %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Rijen %1, kolommen %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Kolommen %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Celwijzigingen geannuleerd.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>De set_cells-payload moet een array zijn.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>De set_cells-array moet objecten bevatten.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Elk set_cells-item moet geldige waarden voor row en col bevatten.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>De set_cells-payload mag geen dubbele coördinaten bevatten.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Ongeldige coördinaten van scriptbereik.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Ongeldig scriptfiltertype.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Scriptfilters vereisen rij- of kolombereiken.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Bereikobject ontbreekt.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Ongeldig scriptbereik.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Scriptbereik ontbreekt.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Ongeldig type scriptbereik.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Er wordt al een macro opgenomen.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Er wordt geen macro opgenomen.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Kan configuratiebestand niet migreren: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Configuratiemigratie</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Een onvoltooide configuratiemigratie kwam niet meer overeen met de configuratiebestanden. Deze is apart gezet in %1 en de bestanden zijn ongewijzigd gelaten.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is geen normaal bestand.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Het is apart gezet als %2 en het programma start met de standaardwaarden van dat bestand.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>De configuratiemigratie kan niet worden voltooid. Uw oorspronkelijke bestanden zijn behouden.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Er bestaat al een item met de naam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Het onleesbare bestand &quot;%1&quot; kan niet apart worden gezet: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>De configuratiemap van de toepassing kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Het onleesbare bestand &quot;%1&quot; is bewaard als &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>De map &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; is geen normaal bestand.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Voer een SQL WHERE-voorwaarde in.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 vereist precies één argument bij teken %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 vereist precies %2 argumenten bij teken %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 vereist ten minste %2 argumenten bij teken %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 vereist %2 tot %3 argumenten bij teken %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>De voorwaarde is te lang: deze mag maximaal %1 termen en operatoren bevatten.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Onverwacht token &apos;%1&apos; bij teken %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Voorwaarde te diep genest bij teken %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>NULL verwacht na IS bij teken %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>AND verwacht in BETWEEN-expressie bij teken %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>&apos;(&apos; verwacht na IN bij teken %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>&apos;)&apos; verwacht na IN-lijst bij teken %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Niet-ondersteunde operator &apos;%1&apos; bij teken %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Niet-ondersteunde functie &apos;%1&apos; bij teken %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>&apos;)&apos; verwacht na argumenten van %1 bij teken %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>&apos;)&apos; verwacht bij teken %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Ongeldig getal &apos;%1&apos; bij teken %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Waarde, kolomnaam of expressie verwacht bij teken %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Kolomnaam &apos;%1&apos; is niet eenduidig. Gebruik een unieke kopnaam.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Onbekende kolom &apos;%1&apos;. Kolomnamen komen uit de laatste koprij.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Niet-afgesloten letterlijke tekenreeks bij teken %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Niet-afgesloten id tussen aanhalingstekens bij teken %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Onverwacht teken &apos;%1&apos; bij teken %2.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Histogram
berekenen...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tabblad %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>De kop van de momentopname voor herstel is te groot.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Herstelbewerking geannuleerd.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>De momentopname voor herstel is beschadigd of gebruikt een niet-ondersteunde indeling.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Het herstelbestand kan niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Herstelbestand &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Kan het herstelbestand niet vergrendelen om te schrijven: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Kan het bestand niet vervangen: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Kan het bestand niet openen om te schrijven: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Kan herstelbestand niet verwijderen: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>De lijst met herstelbestanden bevat een ongeldige locatie.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>De momentopname voor herstel bevat een ongeldige bestandslocatie.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>De lijst met herstelbestanden kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>De herstelmap kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>De momentopname voor herstel bevat ongeldige tabelgegevens.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>De herstelbewerking kan niet worden voltooid.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Er wordt al een herstelbewerking uitgevoerd.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Herstelvenster</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>De kopie van dit niet-opgeslagen document ontbreekt. Het kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>De voorkeur voor het Herstelvenster bij opstarten kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Het herstelde document kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Document herstellen...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Sluit %1 voordat u het vervangt.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatisch momentopname voor herstel opslaan</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Herstelbewerking geannuleerd.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Herstelbron behouden...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Het bestand is opgeslagen, maar de momentopname voor herstel kan niet worden bijgewerkt.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Herstelbestanden verplaatsen...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Momentopname voor herstel opslaan...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>De brongegevens kunnen niet worden geladen.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>De brongegevens zijn gewijzigd sinds deze momentopname voor herstel is gemaakt. De herstelbestanden zijn behouden.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>De momentopname voor herstel bevat ongeldige tabelafmetingen.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Dit bestand is geopend met niet-opgeslagen wijzigingen. Sluit het voordat u een herstelbeslissing toepast.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Herstelvenster</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Er zijn geen momentopnamen voor herstel gevonden.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Tijd van momentopname</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Voor aangevinkte bestanden:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Alleen de herstelde versie behouden. Het laatst opgeslagen bestand verwijderen.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Alleen de laatst opgeslagen versie behouden. De momentopname voor herstel verwijderen.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Beide versies behouden. De oorspronkelijke naam gebruiken voor de herstelde versie.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>Aan de laatst opgeslagen versie wordt &quot;before_recovery&quot; toegevoegd.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Beide versies behouden. De oorspronkelijke naam gebruiken voor de laatst opgeslagen versie.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>Aan de herstelde versie wordt &quot;recovered&quot; toegevoegd.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Openen:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Herstelde bestanden</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Laatst opgeslagen bestanden</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Voor aangevinkte niet-opgeslagen documenten:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Openen in een niet-opgeslagen tabel.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Verwerpen.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Dit venster bij opstarten weergeven indien van toepassing.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Het oorspronkelijke bestand ontbreekt. De herstelgegevens zijn nog beschikbaar.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(niet-opgeslagen document)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 selecteren</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix is niet correct afgesloten en de volgende momentopnamen voor herstel zijn gevonden. Hoe wilt u ze verwerken?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Hiermee worden de herstelbestanden van deze documenten verwijderd. Weet u het zeker?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Hiermee worden de laatst opgeslagen versies van deze bestanden verwijderd en vervangen door de herstelde versies. Weet u het zeker?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Deze bestanden hebben meerdere openstaande momentopnamen. De herstelde versies worden als aparte bestanden opgeslagen en de originelen blijven behouden.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Opgeslagen versies vervangen</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Herstelbestanden verwijderen</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Toegepast op %1 van %2 geselecteerde items.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Herstel is geannuleerd.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Beweeg de muis over een bestandsnaam voor details.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Sluit %1 voordat u het vervangt.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Het bestand kan niet worden gesloten voor herstel.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Het doel bestaat al: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Kan het laatst opgeslagen bestand niet behouden: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Kan het herstelde bestand niet opslaan: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Het herstelde bestand is opgeslagen, maar de vorige versie kan niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Herstelbestanden verwijderen...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Bestand herstellen...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; is groter dan %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>&quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>De tijdelijke map is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>De tijdelijke map &apos;%1&apos; kan niet worden vergrendeld.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Voer een waarde in.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; is geen geldig getal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; is geen geldige cellocatie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; is geen geldig bereik.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; is geen geldige kolomnaam.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; is geen geldig rijnummer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; is geen geldige kolomletter.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; is geen geldig kolomnummer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; is ongeldig.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>De aangepaste queryvalidatie is mislukt.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Validatiefout</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>De waarde voldoet niet aan de vereiste criteria.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Ongeldig geheel getal</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Ongeldig getal</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Scriptbeheer</translation>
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
        <translation>Automatisch aanpassen</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Niet automatisch aanpassen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Niet hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecteren</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Niet detecteren</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Vervaagd</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Niet vervaagd</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Niet geblokkeerd</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Gemarkeerd</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Niet gemarkeerd</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Niet negeren</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Niet behouden</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Gearceerd</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Niet gearceerd</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Weergegeven</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Niet uitlijnen</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Onderdrukken</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Niet onderdrukken</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Niet synchroniseren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Niet schrijven</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parseerstandaard</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schrijven</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Opslaan met afsluitende scheidingstekens</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Tabeltranspositie negeren bij opslaan</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>BOM-beleid voor bestaande Unicode-bestanden</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>BOM-beleid voor nieuwe UTF-8-bestanden</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>BOM-beleid voor nieuwe UTF-16- en UTF-32-bestanden</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Gedrag bij externe wijziging van bestand</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Externe teksteditor</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Opslaan na elke bewerking</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Overbodige rijen/kolommen verwijderen bij opslaan</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatisch momentopname voor herstel opslaan</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Automatische suggesties bij bewerken</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Bestandsverwerkingsmodus</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortering en filters behouden bij vernieuwen van bestand</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Navigatietoetsen door celeditorpaneel laten verwerken</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Hoofdlettergevoelig sorteren</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Getalnotatie</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Datumvolgorde</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID-type</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tabbladbalk weergeven</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Zijbalk weergeven</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Hulpmiddelenpaneel weergeven</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Teksteditorpaneel weergeven</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Gegevensanalysepaneel weergeven</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Consolepaneel weergeven</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Celeditorpaneel weergeven</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Geopende bestanden in zijbalk weergeven</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Mappen in zijbalk weergeven</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Plaats van teksteditorpaneel</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Plaats van gegevensanalysepaneel</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Plaats van consolepaneel</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Uitlijnen op rij na scrollen</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Uitlijnen op kolom na scrollen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Witruimte weergeven</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Editorstatus tussen sessies behouden</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Minimumaantal tabelrijen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Minimumaantal tabelkolommen</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Aantal bufferrijen</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Aantal bufferkolommen</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Standaardrijhoogte</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Standaardkolombreedte</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Minimale rijhoogte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Minimale kolombreedte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Om de andere rij arceren</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Om de andere kolom arceren</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Rij van geselecteerde hoofdcel markeren</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Kolom van geselecteerde hoofdcel markeren</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Buiten gegevensgebied vervagen</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Kolomlabels weergeven</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Rijlabels weergeven</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Eerste rij-index</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Eerste kolomindex</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Kolommen als letters weergeven</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Aantal koprijen</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Aantal kopkolommen</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Koprijen markeren</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Kopkolommen markeren</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Koprijen blokkeren</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Kopkolommen blokkeren</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Deelvensters synchroniseren</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Standaard licht thema</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Standaard donker thema</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Tabellettertype</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Tekengrootte van tabel</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Lettertype van teksteditor</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Tekengrootte van teksteditor</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Zoekmachine</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Onlinekaart</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Controleren op updates inschakelen</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Type van importeerbaar bestand detecteren bij openen</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Waarschuwingen voor automatisch aanpassen onderdrukken</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Geheugenlimiet voor ongedaan-makengeschiedenis (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Maand dag jaar</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dag maand jaar</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jaar maand dag</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM-status behouden</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Altijd schrijven</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Nooit schrijven</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modus Bewerken</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modus Streambewerking</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modus Alleen-lezen</translation>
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
        <translation>Recordscheidingsteken</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schrijven</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Geen BOM schrijven</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Decimale punt (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Decimale komma (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch vernieuwen.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Mij vragen wat er moet gebeuren.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Negeren (niets doen).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Willekeurig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Op tijd geordend (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Algemene instellingen worden direct op alle bestanden toegepast.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Standaardtabelinstellingen</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Standaardtabelinstellingen gelden alleen voor nieuw geopende bestanden.&lt;br&gt;Gebruik het deelvenster Bestandseigenschappen om instellingen in het huidige bestand te wijzigen.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>De standaardwaarden van alle instellingen herstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Sneltoets toevoegen</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Sneltoets bewerken</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Druk op de gewenste sneltoets en klik dan op Opslaan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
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
        <translation>Alternatieve sneltoets toevoegen</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Klik om deze sneltoets op te nemen</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Deze sneltoets bewerken</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Deze sneltoets verwijderen</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Bewerk een sneltoets door erop te klikken. Voeg er meer toe met de knop &quot;+&quot;. Verwijder met &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Standaardsneltoetsen herstellen</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Geen conflicten</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Conflicten weergegeven (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Conflicten weergeven (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Alleen opdrachten met conflicterende sneltoetsen weergeven.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Geen conflicterende sneltoetsen gevonden. Klik om terug te gaan naar de volledige lijst met sneltoetsen.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Geen conflicterende sneltoetsen gevonden.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Geen geldige sneltoets: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>De standaardsneltoetsen van alle opdrachten herstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>De volgende sneltoetsen zijn aan meerdere opdrachten toegewezen.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Als dit niet wordt opgelost, werken deze sneltoetsen bij geen van de opdrachten.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Wilt u toch sluiten of blijven en ze oplossen?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Blijven en oplossen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Alle andere bestanden sluiten</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Alle bestanden erboven sluiten</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Alle bestanden eronder sluiten</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Map hernoemen</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Map tonen in bestandssysteem</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Terminal openen in map</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Map verwijderen uit zijbalk</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Zijbalk verbergen</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geopende bestanden</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Geopende bestanden verbergen</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Geopende bestanden weergeven</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Mappen verbergen</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mappen weergeven</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Geen brontabel om te splitsen.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Er is geen uitvoermap opgegeven.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Kan uitvoermap niet maken: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Splitsen heeft geen uitvoerbestanden opgeleverd.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Kan gesplitst bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Splitsen geannuleerd.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Leeg)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Niet-numeriek</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Bestand splitsen - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Kolom selecteren</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Typ de naam van de kolom:</translation>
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
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Geen)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Voorbeeld: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 wordt aangenomen als het niet expliciet is vermeld.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Tussen haakjes)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Gelijk verdelen</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiken</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Scheidingstekens</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Aantal bestanden</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Rijen per bestand</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Kolommen per bestand</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Te evalueren kolom:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Groeperen op:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Beginletter</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Numerieke waarde</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Telkens als deze verandert</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Items met dezelfde waarde combineren</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Expliciet opgeven (scheiden door spatie of komma)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Aantal letters per groep</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Aantal delen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Beginrijen (scheiden door spatie of komma):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Geselecteerde rijen gebruiken</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Beginkolommen (scheiden door spatie of komma):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Geselecteerde kolommen gebruiken</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Voorwaarden</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Lege rijen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolom:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Bevat</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Vervolgactie</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Bestanden openen na splitsen</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Opslagmap</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Bestandsnamen</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Genummerd</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Op rij-/kolomindexen</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Op groep</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Per rij</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Per kolom</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Plaats van toegevoegde tekst</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Bestandsparameters</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Parameters van oorspronkelijk bestand overnemen</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Aantal rijdelen</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Aantal kolomdelen</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Deze dimensie</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Ongeldige splitsinstellingen</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Uw splitsinstellingen zijn ongeldig; als u doorgaat, wordt %1 niet verdeeld.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>De volgende bestanden bestaan al:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Nummer toevoegen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Splitsen mislukt</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Er is geen brontabel beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Kan splitsen niet uitvoeren.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Splitsen heeft geen uitvoerbestanden opgeleverd.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Bestand splitsen...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Opgeslagen filters</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Opgeslagen filter overschrijven</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Er bestaat al een filter met de naam &quot;%1&quot;. Overschrijven?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Het filter kan niet worden hernoemd.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Naar filter:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Geen opgeslagen filters</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nieuw SQL-filter</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL-filteropdracht:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Wijzigingen opslaan voor het sluiten?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Het filter kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filter opgeslagen.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Het bestand kan niet opnieuw worden geladen.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nieuw filter</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Alle filters weergeven</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Filter toepassen</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Filter opslaan</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nieuwe SQL-query</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL-queryopdracht:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Query uitvoeren</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Query opslaan</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Invoegen in query</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Bestand sluiten</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabellen en kolommen</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Opgeslagen query&apos;s</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nieuwe query</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Alle query&apos;s weergeven</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Opgeslagen query overschrijven</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Er bestaat al een query met de naam &quot;%1&quot;. Overschrijven?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>De query kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Query opgeslagen.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>De query kan niet worden hernoemd.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Naar query:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Geen opgeslagen query&apos;s</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Het bestand kan niet opnieuw worden geladen.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Wijzigingen opslaan voor het sluiten?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>De tabel &apos;%1&apos; heeft geen kolommen.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Het Qt SQLite-stuurprogramma is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Het queryresultaat is te groot: een resultaat mag maximaal %1 rijen, %2 kolommen, %3 cellen en %4 MB tekst bevatten.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Er kan slechts één SELECT-instructie worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Voer een SQL SELECT-query in.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Alleen alleen-lezen SELECT-query&apos;s kunnen worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Alleen query&apos;s die een resultaatset opleveren, kunnen worden geëxporteerd.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>De query heeft geen kolommen opgeleverd.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>De query heeft meer geheugen nodig dan de %1 MB die deze mag gebruiken, en is gestopt.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>De resultaattabel kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>De kolom &quot;%1&quot; van het resultaat bevat tekens die de codering %2 niet kan weergeven.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>de kopie kan niet worden gemaakt: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Aantal gegevenspunten</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variantie</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standaarddeviatie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20e percentiel</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40e percentiel</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60e percentiel</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80e percentiel</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Kolomtitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingstekens voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Kolommen zonder gegevens verbergen</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dezelfde kolommen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle kolommen</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Geselecteerde cellen</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selectie per kolom</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Statistieken berekenen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Nieuwe tabel</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Alle tabbladen weergeven</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Tabbladbalk verbergen</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Alle andere bestanden sluiten</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Alle bestanden links sluiten</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Alle bestanden rechts sluiten</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Geen geopende tabbladen</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>De cel in rij %1, kolom %2 bevat tekens die de codering %3 niet kan weergeven. De codering is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>De tekst voor de cel in rij %1, kolom %2 bevat tekens die de codering %3 niet kan weergeven. De cel is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Het bestand &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Kan tijdelijk bestand &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>De tabel wordt nog geladen.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Er is geen bestandspad opgegeven.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>De CSV-gegevens kunnen niet met gzip worden gecomprimeerd.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Het tijdelijke gzip-bestand kan het doelbestand niet vervangen.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Codering wijzigen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Bestand opslaan...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Cellen met regeleinden tellen...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Het gevraagde tabelbereik is ongeldig.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Er wordt al een andere celbewerking uitgevoerd.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Tabelgegevens samenvatten...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Tabelgegevens lezen...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Lezen van tabel door script geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Kan tabelgegevens niet naar het script verzenden.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Som: -      Gemiddelde: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Som: %1      Gemiddelde: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Het paginabereik selecteert geen enkele van de %1 pagina&apos;s.</translation>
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
        <translation>Een tabel mag maximaal %1 rijen en %2 kolommen hebben.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Rijhoogten automatisch aanpassen...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Kolombreedten automatisch aanpassen...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Dit bestand heeft veel rijen (%1) en kolommen (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Rijhoogte automatisch aanpassen en Kolombreedte automatisch aanpassen zijn ingeschakeld, dus het laden duurt even.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Wilt u ze uitschakelen?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Dit bestand heeft veel rijen (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Rijhoogte automatisch aanpassen is ingeschakeld, dus het laden duurt even.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Wilt u Rijhoogte automatisch aanpassen uitschakelen?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Dit bestand heeft veel kolommen (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Kolombreedte automatisch aanpassen is ingeschakeld, dus het laden duurt even.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Wilt u Kolombreedte automatisch aanpassen uitschakelen?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>Automatisch aanpassen &amp;uitschakelen</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>Automatisch aanpassen &amp;behouden</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopiëren...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>De tabel is alleen-lezen: wijzig de modus met &quot;Bestandsverwerkingsmodus instellen&quot; om deze te bewerken.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>de filters</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>de verborgen rijen en kolommen, die weer worden weergegeven</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>De tabel is opnieuw gelezen in %1 zonder %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>Niet opslaan verwerpt de wijzigingen en laadt het bestand opnieuw.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Cellen vullen met willekeurige gehele getallen...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Cellen vullen met willekeurige decimale getallen...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Cellen vullen met UUID&apos;s...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Cellen vullen met reeks...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>ID-kolom toevoegen</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Filters bijwerken...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Vervangen...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Formaat van kolom(men) wijzigen</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Formaat van rij(en) wijzigen</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Geselecteerde cellen horizontaal samenvoegen, rest van rij naar links verschuiven</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Geselecteerde cellen horizontaal splitsen, rest van rij naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Geselecteerde hyperlink(s) volgen</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Geen geldige koppelingen gevonden.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Koppeling openen</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 koppelingen openen?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Koppeling met het schema &quot;%1&quot; openen?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Deze koppeling gebruikt een URL-schema dat niet automatisch wordt geopend. Het openen ervan kan een andere toepassing starten. Ga alleen door als u deze CSV-inhoud vertrouwt.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Geselecteerde e-mailadressen mailen</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Geen geldige e-mailadressen gevonden.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Het bestand kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Bestand: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Reden: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Dit bestand heeft niet-opgeslagen wijzigingen.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Wilt u het bestand eerst opslaan, de wijzigingen verwerpen of annuleren?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Celbewerkingen toepassen...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Plakken...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Inhoud van geselecteerde cel als tabel parseren</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breedte van geselecteerde kolom(men) instellen</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Hoogte van geselecteerde rij(en) instellen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standaardrijhoogte instellen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standaardkolombreedte instellen</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Formaat van rij(en)/kolom(men) wijzigen</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Celinhoud dupliceren...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Dubbele rijen zoeken...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Dubbele kolommen zoeken...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Celinhoud verwijderen...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Omzetten naar hoofdletters...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Omzetten naar kleine letters...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Omzetten naar Elk Woord Met Hoofdletter...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Omzetten naar UpperCamelCase...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Omzetten naar lowerCamelCase...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Omzetten naar UPPER_SNAKE_CASE...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Omzetten naar lower_snake_case...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Omzetten naar acroniemen...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Datum-/tijdnotatie omzetten...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Getalnotatie omzetten...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Linkerdelen van cellen behouden...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Middendelen van cellen behouden...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Rechterdelen van cellen behouden...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Voorloopnullen verwijderen...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Decimalen instellen...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Cellen aanvullen met nullen...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Spaties rond cellen verwijderen...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Tekst vóór cellen plaatsen...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Tekst achter cellen plaatsen...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Cellen vullen...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Inhoud van hoofdcel kopiëren...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Terminalopdrachten</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Kan proces niet starten</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Proces vastgelopen</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Time-out van proces</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schrijffout</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Terminalsessie gesloten. Gebruik Nieuwe terminalsessie starten in het contextmenu om opnieuw te starten.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Een interactieve %1-REPL wordt niet ondersteund in deze terminal. Voer de interpreter in plaats daarvan uit met argumenten of modules.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: bestand of map bestaat niet
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Alle uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Laatste opdracht + uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Opdrachtgeschiedenis kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Opdrachtgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Actieve opdracht beëindigen</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Nieuwe terminalsessie starten</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Naar map van huidig bestand gaan</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Uitvoer opslaan...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Werkmap openen</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Pad van werkmap kopiëren</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Terminaluitvoer opslaan</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Kan terminaluitvoer niet opslaan in %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>De werkmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Er is geen map van het huidige bestand beschikbaar.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Map bestaat niet: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Werkmap is al ingesteld op %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Werkmap gewijzigd in %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Teksteditorpaneel terugzetten in het hoofdvenster</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Teksteditorpaneel openen in een venster</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL-query</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-filter</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Teksteditorpaneel sluiten</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 vervangen</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 overeenkomst</numerusform>
            <numerusform>%1 overeenkomsten</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> van </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Oogstmaan</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Vintage donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized donker</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized licht</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Retrogroen</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Grijstinten donker</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Grijstinten licht</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Zwarter kan niet</translation>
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
        <translation>Stralend rood</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Nachtblauw</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Een beetje blauw</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Vintage licht</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Fluweelpaars</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Bestand herstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Handleiding sluiten</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Handleiding - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Filters toepassen...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Filters ongedaan maken...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Celinhoud dupliceren...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Celinhoud verplaatsen...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Celbewerking annuleren...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Celbewerking ongedaan maken...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Kolommen dupliceren...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Gedupliceerde kolommen ongedaan maken...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Rijen dupliceren...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Gedupliceerde rijen ongedaan maken...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Rijen invoegen...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Kolommen invoegen...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Ingevoegde rijen ongedaan maken...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Ingevoegde kolommen ongedaan maken...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Plakken...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Plakken annuleren...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Plakken ongedaan maken...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Weggefilterde/verborgen gegevens verwijderen...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Verwijderen van weggefilterde/verborgen gegevens ongedaan maken...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Kolommen verwijderen...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Verwijderde kolommen ongedaan maken...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Rijen verwijderen...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Verwijderde rijen ongedaan maken...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Regeleinden vervangen</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Sorteren...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Sorteren ongedaan maken...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Sorteren annuleren...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Ongedaan maken van sorteren annuleren...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Cellen splitsen...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Cellen samenvoegen...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>De ongedaan-makengeschiedenis heeft de geheugenlimiet bereikt: oudere stappen kunnen niet meer ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingstekens voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Lege cellen uitsluiten</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Dezelfde kolom</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Geselecteerde kolom</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Geselecteerde waarden tonen</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Geselecteerde waarden uitsluiten</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter verwijderen</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Unieke waarden berekenen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Unieke waarden sorteren...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Filteren op de geselecteerde waarden vereist een resultaat van één kolom.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopiëren...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch gedetecteerde notatie</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Aangepaste notatie</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601-notatie</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601-notatie (alleen datum)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix-tijd (seconden)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix-tijd (milliseconden)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel-notatie</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Er is niet genoeg geheugen voor deze bewerking: de %1 cellen hebben ongeveer %2 MB nodig en er is %3 MB vrij.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Selecteer een teksteditor.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Uitvoerbare bestanden (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Alle bestanden(*)</translation>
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
        <translation>ISO 8859-1 (West-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Centraal-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Zuid-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Noord-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (Latijn/Cyrillisch)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (Latijn/Arabisch)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (Latijn/Grieks)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (Latijn/Hebreeuws)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (Turks)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (Noords)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (Baltisch)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (Keltisch)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Zuidoost-Europees)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Centraal-Europees)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (Cyrillisch)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (West-Europees, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (Grieks)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (Turks)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (Hebreeuws)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (Arabisch)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (Baltisch)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (Vietnamees)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (Koreaans)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (Koreaans)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (Japans)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (Japans)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (Japans)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (Chinees)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (Chinees)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (Chinees)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (Oekraïens)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (Russisch)</translation>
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
        <translation>Recordscheidingsteken</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Alleen scheidingsteken</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Alle aanhalingstekens</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Spaarzame aanhalingstekens</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII-gescheiden waarden</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modus Bewerken</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modus Streambewerking</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Modus Voorbeeld</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modus Alleen-lezen</translation>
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
        <translation>(platform)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Ongeldige standaard</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM-status behouden</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Altijd BOM schrijven</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nooit BOM schrijven</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Bestaande BOM-status behouden</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schrijven</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Geen BOM schrijven</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Geen cel geselecteerd)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cel %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Kolommen %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Maand dag jaar</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dag maand jaar</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jaar maand dag</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Decimale punt</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Decimale komma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Braziliaans Portugees</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Willekeurig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Op tijd geordend (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterbeheer</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Kan item &apos;%1&apos; niet lezen</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Kan archief &apos;%1&apos; niet openen: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>ZIP-pad is leeg.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Er zijn geen bestanden opgegeven om te archiveren.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Kan archiefmap &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Basismap &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Kan voortgangscallbacks voor ZIP niet registreren</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Maken van ZIP is geannuleerd.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Bestand &apos;%1&apos; bestaat niet of is geen normaal bestand.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Bestand &apos;%1&apos; staat niet in baseDir &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Bestand &apos;%1&apos; heeft een leeg archiefpad opgeleverd.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Bestand &apos;%1&apos; verwijst naar onveilig archiefpad &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Dubbel archiefitem &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Kan bronbestand &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Kan archiefitem &apos;%1&apos; niet toevoegen</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Kan archief niet afronden</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Archief &apos;%1&apos; bestaat niet of is geen bestand.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Uitvoermap is leeg.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Kan uitvoermap &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Kan archiefitems niet opsommen</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Archief heeft %1 items, meer dan de limiet van %2 items.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Uitpakken van archief geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Kan gegevens van item op index %1 niet opvragen</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>Archiefitem op index %1 heeft geen naam.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Onveilig absoluut itempad &apos;%1&apos; geblokkeerd.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Item met padtraversal &apos;%1&apos; geblokkeerd.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Item dat buiten uitvoermap &apos;%1&apos; komt, geblokkeerd.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Kan map &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Archiefitem &apos;%1&apos; is %2 bytes, meer dan de uitpaklimiet van %3 per bestand.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Uitpakken van archief zou de totale groottelimiet van %1 overschrijden.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Kan bovenliggende map voor &apos;%1&apos; niet maken.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Kan item &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Kan uitvoerbestand &apos;%1&apos; niet openen: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Archiefitem &apos;%1&apos; overschrijdt de uitpaklimiet van %2 per bestand.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Uitpakken van archief overschrijdt de totale groottelimiet van %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Kan uitgepakt bestand &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Kan archief niet sluiten</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Kan item op index %1 niet lezen</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry vereist een doelbuffer.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Naam van archiefitem is leeg.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Onveilig archiefitempad &apos;%1&apos; geblokkeerd.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Archiefitem &apos;%1&apos; is niet gevonden.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Archiefitem &apos;%1&apos; is een map.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Archiefitem &apos;%1&apos; is %2 bytes, meer dan de leeslimiet van %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Archiefitem &apos;%1&apos; overschrijdt de leeslimiet van %2.</translation>
    </message>
</context>
</TS>
