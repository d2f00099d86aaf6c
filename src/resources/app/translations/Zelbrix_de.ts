<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Danksagungen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Version %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Bibliotheksdateien sind enthalten. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Quellcode hier</translation>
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
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Diese Datei wurde nur teilweise geladen; beim Speichern unter ihrem eigenen Namen würde die Datei auf diesen Teil gekürzt. Speichern Sie sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Das Speichern wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden; die Tabelle wurde daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Die temporäre Speicherdatei konnte die Originaldatei nicht ersetzen.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Zum Laden dieser Datei ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden (%1 von %2 Bytes)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Die Datei hat mehr Zeilen, als eine Tabelle aufnehmen kann (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Eine Zeile der Datei hat mehr Zellen, als eine Tabelle aufnehmen kann.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Zeile %1 ist %2 lang; eine Zeile von mehr als 4 GiB kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Die Zeilen %1 bis %2 sind zusammen %3 lang; 1024 aufeinanderfolgende Zeilen von mehr als 4 GiB können nicht geladen werden.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>Die Kodierung %1 ist auf diesem System nicht verfügbar; die Datei kann daher nicht in dieser Kodierung gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden (%1 von %2 Bytes).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Die Wiederherstellungsbasis konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Es wurde kein Dateipfad angegeben.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Die Datei kann nicht geladen werden: Zeile %1 hat %2 Zellen, und eine Tabelle mit %3 × %4 Zellen benötigt etwa %5 Arbeitsspeicher.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Die Datei kann nicht geladen werden: Die Position ihrer %1 Zelle benötigt etwa %2 Arbeitsspeicher, verfügbar sind etwa %3.</numerusform>
            <numerusform>Die Datei kann nicht geladen werden: Die Positionen ihrer %1 Zellen benötigen etwa %2 Arbeitsspeicher, verfügbar sind etwa %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Die Datei wurde nach dem Öffnen geändert oder entfernt; die Tabelle kann daher nicht aus ihr gespeichert werden.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Die Datei wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Eine schreibgeschützt geöffnete Tabelle kann nur in der Kodierung ihrer Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Die Datei, aus der die Tabelle geladen wurde, wurde auf dem Datenträger geändert; die Tabelle wurde daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Zellen konnten nicht aus der Datei gelesen werden, aus der die Tabelle geladen wurde; die Tabelle wurde daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Die gespeicherte Datei konnte nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Die Datei wurde während des Ladens geändert.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Texteditor-Befehl:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Zu Datei wechseln:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Die Datei „%1“ wurde entfernt.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Diese Datei wurde extern geändert, Sie haben jedoch ungespeicherte Änderungen.

Möchten Sie die Datei neu laden oder die externen Änderungen ignorieren?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Diese Datei wurde extern geändert.

Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>Nicht neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Verhalten bei externer Änderung der Datei:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch aktualisieren.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Nachfragen, was zu tun ist.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorieren (nichts tun).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Es gibt keine Datei zum Öffnen.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Der externe Texteditor konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Terminal öffnen</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>Die Fensterkonfiguration wurde nicht gelesen: %1
Die Datei bleibt unverändert; was in dieser Sitzung an Fensteranordnung, zuletzt verwendeten Dateien und Ordnern geändert wird, wird daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Die Einstellungen konnten nicht in diesen Dateien gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Editorsitzung</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>Die Editorsitzung wurde nicht vollständig wiederhergestellt: Es werden höchstens %1 Fenster und höchstens %2 Tabs pro Teilfenster wieder geöffnet.
Ausgelassene Fenster: %3
Ausgelassene Tabs: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>Die Editorsitzung wurde nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Version %1 steht zum Download bereit.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Dies ist eine neue Hauptversion. Sie bringt deutliche Verbesserungen in folgenden Bereichen:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Leistung
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Datenanalyse
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Bearbeitungsfunktionen
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Erscheinungsbild
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Viele Kleinigkeiten, die Ihnen die Arbeit erleichtern
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Weitere Informationen erhalten Sie über die Schaltfläche „Herunterladen“.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Beim Start nicht mehr auf diese Version hinweisen.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Derzeit sind keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Nach Updates suchen – Netzwerkfehler</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Der Ordner der Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix konnte die Eingabeaufforderung nicht öffnen.</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Plug-in-Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Das Plug-in konnte nicht installiert werden:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Plug-in wird installiert...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Plug-in wird installiert</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Plug-in-Deinstallation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Das Plug-in „%1“ konnte nicht deinstalliert werden:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Laden des Plug-ins fehlgeschlagen</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Plug-in-Befehl</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Diese Tastenkombination steht im Konflikt mit folgenden Befehlen:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Wenn der Konflikt nicht gelöst wird, funktioniert die Tastenkombination bei keinem der betroffenen Befehle.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Zurück und bearbeiten</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>In &amp;Tastenkombinationen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>Trotzdem &amp;speichern</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Änderungsprotokoll – %1</translation>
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
        <translation>Keine Punkte in der Nähe.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Keine Datenreihen in der Nähe.</translation>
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
        <translation>Keine Klasse.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Kein Segment.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Achsen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X-Teilstriche ein/aus</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X-Gitternetz ein/aus</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y-Teilstriche ein/aus</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y-Gitternetz ein/aus</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legende anzeigen</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Diagramm wird neu gezeichnet...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ausgewählte Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Horizontale Achse (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Vertikale Achse (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Diagrammtyp</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Punktdiagramm</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Kreisdiagramm</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legende anzeigen</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X-Titel:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X-Min.:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X-Max.:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Y-Titel:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y-Min.:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y-Max.:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>X zurücksetzen</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Y zurücksetzen</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X-Teilstriche</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X-Gitternetz</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y-Teilstriche</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y-Gitternetz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Gleichung und R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Datenpunkte anzeigen</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Zu viele Datenpunkte für eine effiziente Darstellung.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Klassenbreite:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Anzahl der Klassen:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Kumulatives Histogramm</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Y-Variablen stapeln</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Beschriftungen neben Segmenten anzeigen</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Prozentsatz anzeigen</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Nach Größe sortieren</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Punktdiagramm</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>%1-Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>%1-Diagramm in Datei speichern – %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Designfarbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Benutzerdefiniert:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Text und Linien</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Gegenteil des Hintergrunds</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Datenreihen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe auswählen</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Textfarbe auswählen</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Qualität (verlustbehaftet)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Mehrere Auflösungen einschließen</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Skalierbar (keine festen Abmessungen)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Feste Abmessungen</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Textdarstellung</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Als Text beibehalten</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>In Pfade umwandeln</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> Dezimalstellen</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Koordinatengenauigkeit:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF-Dateien (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO-Dateien (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG-Dateien (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Das Diagramm konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Das Diagramm konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Das Diagramm ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Nicht genügend Arbeitsspeicher für ein Bild mit %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Diagrammexport</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Exportiert aus %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Datenreihe für die X-Achse erforderlich.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Diagramm wird aktualisiert...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Histogramm wird berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Das Rendern des Diagramms wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 erfordern numerische oder Datums-/Uhrzeitdaten auf der X-Achse.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Punktdiagramme</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Liniendiagramme</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 erfordern nicht numerische Daten auf der X-Achse.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Kreisdiagramme</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Balkendiagramme</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Fügen Sie Datenreihen hinzu, um ein Diagramm zu erstellen.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Punktdiagramm</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Kreisdiagramm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Anzahl der Felder</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Anzahl der nicht leeren Felder</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Anzahl der leeren Felder</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Anteil nicht leerer Felder in Prozent</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Minimale Feldlänge</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Maximale Feldlänge</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Spaltentitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Gleiche Spalten</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Analyse wird berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Erweiterung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parser-Standard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Spalte auswählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Unterstützte Dateien (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau – %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%1 von %2 Zeile werden angezeigt)</numerusform>
            <numerusform> (%1 von %2 Zeilen werden angezeigt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Datei für Spalte %1 auswählen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wählen Sie aus geöffneten Tabs, zuletzt verwendeten Dateien oder Ordnern der Seitenleiste.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Geben Sie den Namen der Spalte ein:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Nur diesen Wert auswählen (Rechtsklick bewirkt dasselbe).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Spaltenwerkzeuge</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Musterfilter</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-Filter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Spaltenanalyse</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Eindeutige Werte</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Werteliste</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Werte der ersten %L1 Zeilen; weiter unten liegende Werte bleiben angezeigt.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>Die Befehlszeile ist zu lang für die Übergabe an die laufende Zelbrix-Instanz.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Die Befehlszeile konnte nicht an die laufende Zelbrix-Instanz übergeben werden.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Abhängigkeiten und ABI nativer Plug-ins prüfen, dann beenden.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Ohne Laden von Plug-ins starten.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Die mitgelieferte TLS-Laufzeit prüfen und beenden.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Fensterbreite festlegen.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Fensterhöhe festlegen.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y oder +X+Y festlegen.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>X-Position des Fensters festlegen.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Y-Position des Fensters festlegen.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Trennzeichen beim Öffnen überschreiben. Verwenden Sie tab, space, semicolon, none oder ein einzelnes Zeichen.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Kodierung beim Öffnen überschreiben.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Parser-Standard überschreiben.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Öffnungsmodus: edit, stream-edit oder read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Zu einer Zelle wechseln (Syntax wie bei „Zu Zelle wechseln“).</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Die übrigen Argumente als Pfade behandeln.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Aufruf: zelbrix [Optionen] [Dateien-oder-Ordner]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS unterstützt: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>TLS-Backend: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Build-Version der TLS-Bibliothek: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Laufzeitversion der TLS-Bibliothek: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>TLS-Laufzeitprüfung fehlgeschlagen: Es wurde kein funktionsfähiges TLS-Backend gefunden.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT muss einen absoluten, beschreibbaren Ordner angeben: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Zuletzt verwendete Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Sichtbare Daten speichern unter</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Ordner schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Aus JSON, XML oder Excel importieren</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Nach JSON, XML oder Excel exportieren</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Datei/Neu laden</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Datei mit anderen Parametern neu laden</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Parameter für das Speichern festlegen</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Datei/Speicheroptionen</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Dateipfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Datei/Informationen zum Dateispeicherort</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Ordnerpfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Dateinamen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Datei aufteilen</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Datei duplizieren</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Datei im Dateisystem anzeigen</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Externes Terminal im Ordner der Datei öffnen</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Datei im Texteditor öffnen</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Wiederherstellungsfenster öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Zelle(n) ausschneiden</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Zelle(n) kopieren</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Zelle(n) mit Kopfzeile kopieren</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Zelle(n) als Markdown kopieren</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Zelle(n) als HTML kopieren</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Zelle(n) einfügen</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Zelle(n) einfügen (Spezial)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Ausgewählte Zellen bearbeiten</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Automatische Vorschläge</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Zellinhalte nach oben verschieben</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Daten/Verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Zellinhalte nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Zellinhalte nach links verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Zellinhalte nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Zeile(n) nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Zeile(n) nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Spalte(n) nach links verschieben</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Spalte(n) nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Zellinhalte verschieben nach ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Zeile(n) direkt über Zeile verschieben ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Spalte(n) links neben Spalte verschieben ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Zeile(n) oberhalb einfügen</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Daten/Einfügen</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Spalte(n) links einfügen</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Zeile(n) unterhalb einfügen</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Spalte(n) rechts einfügen</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Mehrere Zeilen oberhalb einfügen</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Mehrere Spalten links einfügen</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Zellen einfügen, Rest der Zeile nach rechts verschieben</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Zellen einfügen, Rest der Spalte nach unten verschieben</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Zellinhalte löschen</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Daten/Löschen</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Doppelte Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Doppelte Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Doppelte Zeilen entfernen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Doppelte Spalten entfernen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Leere Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Leere Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Leere Zeilen entfernen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Leere Spalten entfernen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Ausgewählte Zellen entfernen, Rest der Zeile nach links verschieben</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Ausgewählte Zellen entfernen, Rest der Spalte nach oben verschieben</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Ausgewählte Zellen samt Rest ihrer Zeilen entfernen</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Ausgewählte Zellen samt Rest ihrer Spalten entfernen</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Alle herausgefilterten und ausgeblendeten Daten entfernen</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Zellinhalte duplizieren nach ...</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Daten/Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Ausgewählte Zellinhalte nach oben duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Ausgewählte Zellinhalte nach unten duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Ausgewählte Zellinhalte nach links duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Ausgewählte Zellinhalte nach rechts duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Zeile(n) duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Spalte(n) duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Zeile(n) mehrfach duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Spalte(n) mehrfach duplizieren</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ausgewählte Spalte sortieren – aufsteigend</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Daten/Sortieren</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ausgewählte Spalte sortieren – absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ausgewählte Zeile sortieren – aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ausgewählte Zeile sortieren – absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ausgewählte Zellen horizontal sortieren – aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ausgewählte Zellen horizontal sortieren – absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ausgewählte Zellen vertikal sortieren – aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ausgewählte Zellen vertikal sortieren – absteigend</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter hinzufügen</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Daten/Filter</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Filter mit regulären Ausdrücken hinzufügen</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Neuer SQL-Filter</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Filter anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Gespeicherten Filter anwenden</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Schnellfilter für ausgewählte Spalte</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>SQL-Schnellfilter</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Ausgewählte Zeile filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Ausgewählte Spalte filtern</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Ausgewählte Zeile mit regulären Ausdrücken filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Ausgewählte Spalte mit regulären Ausdrücken filtern</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Zeile(n) nach ausgewählten Zellinhalten filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Spalte(n) nach ausgewählten Zellinhalten filtern</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Einzelne Filter entfernen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle Filter entfernen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filter aktualisieren</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ausgewählte Zeile(n) ausblenden</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Daten/Ausblenden/Einblenden</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ausgewählte Spalte(n) ausblenden</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Alle außer den ausgewählten Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Alle außer den ausgewählten Spalten ausblenden</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Leere Zeile(n) ausblenden</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Leere Spalte(n) ausblenden</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Alle ausgeblendeten Zeilen einblenden</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Alle ausgeblendeten Spalten einblenden</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Ausgeblendete Zeile(n) in der Auswahl einblenden</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Ausgeblendete Spalte(n) in der Auswahl einblenden</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Leere Zeile(n) einblenden</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Leere Spalte(n) einblenden</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Tabelle transponieren</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Daten/Transponieren</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Ausgewählte Zellen transponieren</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Daten/Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Jedes Wort großschreiben</translation>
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
        <translation>In Akronym umwandeln</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Ganze Zahlen mit Nullen auffüllen</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Daten/Zahlen</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Zahlenformat umwandeln</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Führende Nullen entfernen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Ausgewählte Zellen mit zufälligen Ganzzahlen füllen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Ausgewählte Zellen mit zufälligen Dezimalzahlen (Gleitkomma) füllen</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Anzahl der Dezimalstellen festlegen</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Datums-/Uhrzeitformat umwandeln</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Daten/Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Ausgewählte Zellen mit aktuellem Datum/Uhrzeit füllen (jetzt)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Inhalt der Hauptzelle in alle ausgewählten Zellen kopieren</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Daten/Mehrere Zellen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Ausgewählte Zellen mit Reihe füllen</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Ausgewählte Zellen zeilenweise umformen</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Ausgewählte Zellen spaltenweise umformen</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Ausgewählte Zellen horizontal verbinden</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Daten/Textbearbeitung</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Ausgewählte Zellen vertikal verbinden</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Ausgewählte Zellen horizontal verbinden, Rest der Zeile nach links verschieben</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Ausgewählte Zellen horizontal teilen</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Ausgewählte Zellen vertikal teilen</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Ausgewählte Zellen horizontal teilen, Rest der Zeile nach rechts verschieben</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Nur linken Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Nur mittleren Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Nur rechten Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Zellinhalten Text voranstellen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Zellinhalten Text anhängen</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Ausgewählte Zelle(n) trimmen</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Ausgewählte Zellen mit UUID/GUID füllen</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Überzählige Zeilen und Spalten entfernen</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID-Spalte hinzufügen oder aktualisieren</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Ausgewählte Zellinhalte als Tabelle einlesen</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Neue SQL-Abfrage</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Von Hauptzelle aus auswählen bis ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Nach oben auswählen</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Nach unten auswählen</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Nach links auswählen</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Nach rechts auswählen</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Blockweise nach oben auswählen</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Blockweise nach unten auswählen</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Blockweise nach links auswählen</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Blockweise nach rechts auswählen</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Bis zum Anfang der Spalte auswählen (ohne Kopfzeilen)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Bis zum Ende der Spalte auswählen</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Bis zum Anfang der Zeile auswählen (ohne Kopfspalten)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Bis zum Ende der Zeile auswählen</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Ganze Spalte(n) auswählen</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Ganze Spalte(n) auswählen (ohne Kopfzeilen)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Ganze Zeile(n) auswählen</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Ganze Zeile(n) auswählen (ohne Kopfspalten)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Ganze Tabelle auswählen</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Auswahl nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Auswahl nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Auswahl nach links verschieben</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Auswahl nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Auswahl blockweise nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Auswahl blockweise nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Auswahl blockweise nach links verschieben</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Auswahl blockweise nach rechts verschieben</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Auswahl zeilenweise umkehren (ohne Kopfbereich)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Auswahl spaltenweise umkehren (ohne Kopfbereich)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Doppelte Zeile(n) auswählen</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Doppelte Spalte(n) auswählen</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Doppelte Zeilen auswählen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Doppelte Spalten auswählen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Nächsten Treffer zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Alle Treffer auswählen</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Suchen/Ersetzen in allen geöffneten Dateien</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Nächsten Treffer suchen</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Vorherigen Treffer suchen</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Alle Treffer suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Nächsten Treffer ersetzen</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Vorherigen Treffer ersetzen</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Alle Treffer ersetzen</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Dateieigenschaften anzeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Filterverwaltung anzeigen</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Höhe der ausgewählten Zeile(n) festlegen</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Ansicht/Rastergröße</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breite der ausgewählten Spalte(n) festlegen</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Kopfzeilen bis zur ausgewählten Zeile festlegen</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Ansicht/Kopfbereich</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Kopfspalten bis zur ausgewählten Spalte festlegen</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Kopfbereich bis zur ausgewählten Zelle festlegen</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Kopfzeilen entfernen</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Kopfspalten entfernen</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Alle Kopfzeilen und -spalten entfernen</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Kopfzeilen und -spalten fixieren ein/aus</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Neues Teilfenster oberhalb hinzufügen</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Ansicht/Teilfenster</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Neues Teilfenster unterhalb hinzufügen</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Neues Teilfenster links hinzufügen</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Neues Teilfenster rechts hinzufügen</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Aktuelle Datei an das Teilfenster oberhalb senden</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Aktuelle Datei an das Teilfenster unterhalb senden</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Aktuelle Datei an das Teilfenster links senden</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Aktuelle Datei an das Teilfenster rechts senden</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Aktuelles Teilfenster entfernen</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Ein einzelnes Teilfenster anzeigen</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>2 Teilfensterspalten anzeigen</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>3 Teilfensterspalten anzeigen</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>4 Teilfensterspalten anzeigen</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>2 Teilfensterzeilen anzeigen</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>3 Teilfensterzeilen anzeigen</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Zum Teilfenster oberhalb wechseln</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Zum Teilfenster unterhalb wechseln</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Zum Teilfenster links wechseln</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Zum Teilfenster rechts wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Zu Teilfenster 1 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Zu Teilfenster 2 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Zu Teilfenster 3 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Zu Teilfenster 4 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Zu Teilfenster 5 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Zu Teilfenster 6 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Zu Teilfenster 7 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Zu Teilfenster 8 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Zu Teilfenster 9 wechseln</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Zu Teilfenster 10 wechseln</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Befehlsstarter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Dateianalysefenster öffnen</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statistik – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistik – alle Spalten</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistik – ausgewählte Zellen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistik – ausgewählte Zellen nach Spalten</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Spaltenanalyse – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Spaltenanalyse – alle Spalten</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Eindeutige Werte – ausgewählte Spalte</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Pivot-Tabelle – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Diagramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Punktdiagramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Liniendiagramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histogramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Balkendiagramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Kreisdiagramm – ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Spaltenverweis</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Spalten vergleichen und abgleichen</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Zu Spalte nach Name wechseln</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Zu Zelle wechseln</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Zu Datei wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Zum Tab rechts wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Zum Tab links wechseln</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Eine Bildschirmseite nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Eine Bildschirmseite nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Eine Bildschirmseite nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Eine Bildschirmseite nach rechts scrollen</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Zum Anfang scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Zum Ende scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Ganz nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Ganz nach rechts scrollen</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Eine Bildschirmseite nach oben gehen</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Eine Bildschirmseite nach unten gehen</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Eine Bildschirmseite nach links gehen</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Eine Bildschirmseite nach rechts gehen</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Zum Anfang gehen</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Zum Ende gehen</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ganz nach links gehen</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ganz nach rechts gehen</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Ausgewählte(n) Hyperlink(s) öffnen</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>E-Mail an ausgewählte E-Mail-Adressen senden</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Im Web nach ausgewählten Begriffen suchen</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Ausgewählte Orte in der Karte suchen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Tastenkombinationen bearbeiten</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Optionen für Dateierweiterungen bearbeiten</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Plug-ins verwalten</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Ordner der Einstellungsdateien öffnen</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Anwendungsdatenordner öffnen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>An einer Umfrage teilnehmen</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Allgemeines Feedback/Fragen</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Tutorial öffnen</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Tutorial auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Änderungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Alle Dateien außer der aktuellen schließen</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Zu Tab 1 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Zu Tab 2 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Zu Tab 3 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Zu Tab 4 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Zu Tab 5 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Zu Tab 6 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Zu Tab 7 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Zu Tab 8 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Zu Tab 9 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Zu Tab 10 wechseln</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Datei mit Trennzeichen neu laden</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Datei mit Kodierung neu laden</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Datei mit Parser-Standard neu laden</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Trennzeichen für das Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Zeilenende für das Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Kodierung für das Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Parser-Standard für das Speichern festlegen</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>BOM schreiben ein/aus</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Mit abschließenden Trennzeichen speichern ein/aus</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Transponieren der Tabelle beim Speichern ignorieren ein/aus</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>BOM-Richtlinie für vorhandene Unicode-Dateien festlegen</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>BOM-Richtlinie für neue UTF-8-Dateien festlegen</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>BOM-Richtlinie für neue UTF-16- und UTF-32-Dateien festlegen</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Verhalten bei externer Änderung der Datei festlegen</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Externen Texteditor festlegen</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Nach jeder Bearbeitung speichern ein/aus</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Überzählige Zeilen/Spalten beim Speichern entfernen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Automatischen Wiederherstellungs-Snapshot ein/aus</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Automatische Vorschläge beim Bearbeiten ein/aus</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Dateiverarbeitungsmodus festlegen</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortierung und Filter beim Aktualisieren der Datei beibehalten ein/aus</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Navigationstasten im Zelleditor-Bereich verarbeiten ein/aus</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Sortierung mit Beachtung der Groß-/Kleinschreibung ein/aus</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Zahlenformat festlegen</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Datumsreihenfolge festlegen</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>UUID-Typ festlegen</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Tableiste anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Seitenleiste anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Werkzeugbereich anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Texteditor-Bereich anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Datenanalyse-Bereich anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Konsolenbereich anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Zelleditor-Bereich anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Geöffnete Dateien in der Seitenleiste anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Ordner in der Seitenleiste anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Position des Texteditor-Bereichs festlegen</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Position des Datenanalyse-Bereichs festlegen</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Position des Konsolenbereichs festlegen</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Nach dem Scrollen an Zeile ausrichten ein/aus</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Nach dem Scrollen an Spalte ausrichten ein/aus</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Sprache festlegen</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Leerraum anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Editorzustand zwischen Sitzungen beibehalten ein/aus</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Mindestanzahl der Tabellenzeilen festlegen</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Ansicht/Tabellengröße</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Mindestanzahl der Tabellenspalten festlegen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Anzahl der Pufferzeilen festlegen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Anzahl der Pufferspalten festlegen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standardzeilenhöhe festlegen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standardspaltenbreite festlegen</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Jede zweite Zeile schattieren ein/aus</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Ansicht/Rasterdarstellung</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Jede zweite Spalte schattieren ein/aus</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Zeile der ausgewählten Hauptzelle hervorheben ein/aus</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Spalte der ausgewählten Hauptzelle hervorheben ein/aus</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Außerhalb des Datenbereichs abblenden ein/aus</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Spaltenbeschriftungen anzeigen ein/aus</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Ansicht/Zeilen- und Spaltenbeschriftungen</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Zeilenbeschriftungen anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Index der ersten Zeile festlegen</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Index der ersten Spalte festlegen</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Spalten als Buchstaben darstellen ein/aus</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Anzahl der Kopfzeilen festlegen</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Anzahl der Kopfspalten festlegen</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Kopfzeilen hervorheben ein/aus</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Kopfspalten hervorheben ein/aus</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Kopfzeilen fixieren ein/aus</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Kopfspalten fixieren ein/aus</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Teilfenster synchronisieren ein/aus</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Design festlegen</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Ansicht/Design</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Helles Standarddesign festlegen</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Dunkles Standarddesign festlegen</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Tabellenschriftart festlegen</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Ansicht/Schriftart</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Schriftgröße der Tabelle festlegen</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Schriftart des Texteditors festlegen</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Schriftgröße des Texteditors festlegen</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Suchmaschine festlegen</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Onlinekarte festlegen</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Suche nach Updates aktivieren ein/aus</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Dateityp für den Import beim Öffnen erkennen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Warnungen zur automatischen Anpassung unterdrücken ein/aus</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>In externem Texteditor öffnen</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Zeile darunter einfügen</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Aktuelle Zeile auswählen</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Zeile darüber einfügen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Bis zum Zeilenende löschen</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Wort auswählen</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Zeile duplizieren</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Alle Vorkommen des Wortes auswählen</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Mit nächster Zeile verbinden</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Zeile auskommentieren</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Zeile einrücken</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Einrückung der Zeile verringern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Neuer Filter</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL-Filtereditor</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Zu Filter wechseln</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Neue Abfrage</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL-Abfrage-Editor</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Zu Abfrage wechseln</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Spalten vergleichen und abgleichen – %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Spalte A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Spalte B</translation>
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
        <translation>Vergleichsoptionen</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Leerraum entfernen</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Fehlende Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Zeilen entfernen</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zellen auswählen</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Zellen zu B hinzufügen</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Spalten aus A hinzufügen, die in B nicht vorhanden sind</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Spalten in B zusammenführen</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Zeilen in A entfernen</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Zeilen in B entfernen</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Zellen in A auswählen</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Zellen in B auswählen</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Spalten von A in B zusammenführen</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Spalten von B in A zusammenführen</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Spalten hinzufügen, die in der Zieldatei nicht vorhanden sind</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Zellen zu A hinzufügen</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Spalten aus B hinzufügen, die in A nicht vorhanden sind</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Spalten in A zusammenführen</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Alle Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Wählen Sie für A und B jeweils eine Datei und eine Spalte aus.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Spalten werden verglichen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Vergleich abgebrochen.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Nur A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>In A und B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Nur B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Vergleich abgeschlossen. %1 eindeutige Werte gefunden.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Nur A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>In A und B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Nur B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Datei für Spalte %1 wird geladen...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>%1 wird für Spalte %2 geladen...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Laden abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden (der Datenträger ist möglicherweise voll)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Konsole starten</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Konsolenbereich zurück ins Hauptfenster verschieben</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Konsolenbereich in einem Fenster öffnen</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Keine Konsolen</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Konsolenbereich schließen</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>Die Spalte %1 hat keine Kopfzeile; ihre Zellen wurden unter „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>Die Spalte „%1“ wurde als „%2“ geschrieben, da der Pfad einer anderen Spalte unter ihr weitergeht.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>Die Spaltenüberschrift „%1...“ hat mehr als %2 Ebenen.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>JSON wird exportiert...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>XML wird exportiert...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Diese Quelle kann nicht in eine Tabelle umgewandelt werden.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Der Import dieser JSON-Quelle würde etwa %1 Arbeitsspeicher benötigen, mehr als die verfügbaren %2.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Die JSON-Quelle konnte nicht eingelesen werden.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Die JSON-Quelle ist tiefer als %1 Ebenen verschachtelt, das Maximum, das ein Import liest.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>Die Quelle würde eine zu große Tabelle für den Import ergeben (%1 Zeilen, %2 Spalten).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Die importierte Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Die XML-Quelle konnte nicht eingelesen werden: %1 (Zeile %2, Spalte %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Ein Element der XML-Quelle hat %1 Attribute, mehr als die %2 Spalten, die ein Import erzeugt (Zeile %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Ein Element der XML-Quelle hat %1 Attribute in %2 Zeichen, mehr als die %3, die ein Import in einem so langen Tag liest (Zeile %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Die XML-Quelle ist tiefer als %1 Ebenen verschachtelt, das Maximum, das ein Import liest.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Zum Importieren dieser Quelle ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Zum Lesen dieser Arbeitsmappe ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>Die Zelle in Zeile %1, Spalte %2 enthält Zeichen, die die Kodierung %3 nicht darstellen kann.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Datenanalyse-Bereich schließen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Spaltenanalyse</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Eindeutige Werte</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Pivot-Tabelle</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Datenanalyse-Bereich zurück ins Hauptfenster verschieben</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Datenanalyse-Bereich in einem Fenster öffnen</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Einheitentrennzeichen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>DownloadPluginsWindow</name>
    <message>
        <source>Download Plugins</source>
        <translation>Plug-ins herunterladen</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Wählen Sie Plug-ins aus, die aus dem Plug-in-Katalog von %1 heruntergeladen und installiert werden sollen.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Plug-ins durchsuchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Herunterladen und installieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Plug-in-Katalog wird geladen...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Der Plug-in-Katalog konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>Es werden nur https-Adressen akzeptiert.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Katalogabfrage abgebrochen.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Der Plug-in-Katalog ist zu groß.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Der Plug-in-Katalog konnte nicht geladen werden. HTTP-Status %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 Plug-in verfügbar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 Plug-in verfügbar.</numerusform>
            <numerusform>%1 Plug-ins verfügbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Für diese Plattform sind derzeit keine Plug-ins verfügbar.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Funktionen: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Herunterladen und installieren (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Der temporäre Download-Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Ausgewählte Plug-ins werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>%1 wird heruntergeladen (%2 von %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Download abgeschlossen. Ausgewählte Plug-ins werden installiert...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>Ungültige Download-URL für %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Die Download-Datei konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>Die heruntergeladene Größe von %1 stimmt nicht mit dem Katalog überein.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Die Download-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>%1 konnte nicht heruntergeladen werden. HTTP-Status %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Die SHA-256-Prüfung für %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
    <message>
        <source>The plugin catalog does not contain any plugins.</source>
        <translation>Der Plug-in-Katalog enthält keine Plug-ins.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>Ungültiges JSON im Plug-in-Katalog: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Ungültiges Format des Plug-in-Katalogs.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>Inkompatible Plug-in-ABI</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Erfordert %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Download-URL fehlt</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 fehlt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Bereits installiert</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Die installierte Version %1 ist neuer</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Aktualisierung von %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Version %1 ist bereits installiert. Sie können sie erneut herunterladen und installieren.</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Für den Export wurden keine Tabellenblätter angegeben.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Es wurde kein Ausgabedateipfad angegeben.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Für den Export wurden keine gültigen Tabellenblätter angegeben.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Der Ausgabeordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Für den Excel-Export konnte kein temporärer Ordner erstellt werden.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Der Excel-Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Tabellenblatt %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Excel-Export – %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Dateien und Tabs</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Vorschau der aktuellen CSV-Datei</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Optionen für die Excel-Datei</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Datumsangaben automatisch erkennen</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Legt fest, wie Dateien mit mehr als %1 Zeilen oder %2 Spalten exportiert werden.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Umgang mit großen Dateien:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Auf Tabellenblätter aufteilen</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Speicherpfad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Vorschau der aktuellen CSV-Datei – %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (abgeschnitten)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel-Export</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Fügen Sie vor dem Export mindestens eine Datei mit einem Tabellenblattnamen hinzu.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Wählen Sie vor dem Export einen Speicherpfad und einen Dateinamen.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Die folgende Datei ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Der Excel-Export konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Der Excel-Export ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Der Excel-Export war erfolgreich. Datei im Dateisystem anzeigen?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Datei anzeigen</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Die Datei wurde exportiert, aber das Dateisystem konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Die automatische Datumserkennung kann den Excel-Export großer Dateien erheblich verlangsamen.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Dieser Export enthält etwa %1 Zellen. Die größte Datei hat %2 Zeilen. Mit aktivierter Datumserkennung fortfahren?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Datumserkennung ausschalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Excel wird exportiert...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Der Excel-Export wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Die Excel-Datei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>„%1“ ist keine unterstützte OpenXML-Excel-Datei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>„%1“ ist keine gültige OpenXML-Excel-Arbeitsmappe. „%2“ fehlt.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Tabellenblatt %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Die Metadaten der Arbeitsmappe konnten nicht eingelesen werden: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Die Arbeitsmappe enthält keine Arbeitsblätter.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Die Beziehungen der Arbeitsmappe konnten nicht eingelesen werden: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Die Arbeitsmappe enthält mehr gemeinsame Texte, als ein Import liest (höchstens %L1 Texte mit insgesamt %L2 Zeichen).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Die gemeinsamen Zeichenfolgen konnten nicht eingelesen werden: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Die Formatvorlagen der Arbeitsmappe konnten nicht eingelesen werden: %1</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Es wurde kein Ziel für die Arbeitsmappe angegeben.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Die Arbeitsmappe „%1“ hat zu viele Zellen für den Import.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Dem Arbeitsblatt „%1“ fehlt seine Beziehung zur Arbeitsmappe.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Das Tabellenblatt „%1“ ist zu groß für den Import (%2 Zeilen, %3 Spalten).</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Die Arbeitsmappe wird auf mehr als %1 entpackt, zu viel für den Import aus einer Datei von %2.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Tabellenblatt „%1“ verweist auf eine Zelle außerhalb der Blattgrenzen (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Das Tabellenblatt „%1“ konnte nicht eingelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImport::InflationBudget</name>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation type="vanished">Die Arbeitsmappe wird auf mehr als %1 entpackt, zu viel für den Import aus einer Datei von %2.</translation>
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
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokale Datei)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Tabellenblätter:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (ausgeblendet)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> – Nicht enthalten</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Dateivorschau:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Es ist ein Netzwerkfehler aufgetreten.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Klicken Sie auf die Schaltfläche &lt;b&gt;Herunterladen&lt;/b&gt;, um die Download-Seite aufzurufen.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Datenanalyse</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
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
        <translation>Parameter für Dateierweiterungen</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Legen Sie unten die Parameter für verschiedene Dateierweiterungen fest.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Standardparameter wiederherstellen</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parser-Standard</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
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
        <translation>Kein JSON, XML oder Excel. Import nicht möglich.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokale Datei)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Speichern nicht möglich. Ungültiger Dateityp.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ordnerpfad:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dateiabmessungen:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Dateiverarbeitungsmodus:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kopfspalten:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Automatische Anpassung:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Min. Größe (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Max. Größe (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Erster Index:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Zahlenformat:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumsreihenfolge:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parser-Standard:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Stream-Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Schreibschutzmodus</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punkt als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Komma als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(nicht zutreffend)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Bytes</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Ladeparameter</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Speicherparameter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 Zeilen x %L2 Spalten</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Gilt nur für vorhandene Dateien.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Gilt nur für Unicode-Dateien.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Hat BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Hat keine BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Gilt nur für Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 Zeile</numerusform>
            <numerusform>%L1 Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 Spalte</numerusform>
            <numerusform>%L1 Spalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Tabellenblattname</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Datei aus dem Excel-Export entfernen</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-Filter</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(nachfragen)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(ausgeblendet)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Gespeicherte Filter</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Die gespeicherten Filter konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Ungültiger SQL-Filter</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Zeilen %1–%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Spalten %1–%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Aktuelle Filter</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Ausgeblendete Zeilen und Spalten</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle Filter entfernen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filter aktualisieren</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Spalte(n) nach ausgewählten Zellinhalten filtern</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter hinzufügen</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Gespeicherten Filter hinzufügen</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Alle Bereiche einblenden (Liste ausgeblendeter Bereiche leeren)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ausgewählte Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ausgewählte Spalten ausblenden</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Ausgeblendeten Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Groß-/Kleinschreibung beachten (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Reguläre Ausdrücke (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Nur ganzes Wort (Alt+Umschalt+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Nur ganze Zelle (Alt+Umschalt+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Nur in ausgewählten Zellen suchen (Alt+Umschalt+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Treffer hervorheben (Alt+Umschalt+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Ersetzen-Vorschau (Alt+Umschalt+P)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Zurücksuchen</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alle suchen</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Nächsten ersetzen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorherigen ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Keine Treffer für „%1“ gefunden.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 Treffer gefunden.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>1 Treffer in 1 Datei gefunden:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>%1 Treffer in 1 Datei gefunden:</numerusform>
            <numerusform>%1 Treffer in 1 Datei gefunden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>%1 Treffer in %2 Dateien gefunden:</numerusform>
            <numerusform>%1 Treffer in %2 Dateien gefunden:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>%1 Treffer gefunden:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>%1 Treffer gefunden:</numerusform>
            <numerusform>%1 Treffer gefunden:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 weiterer Treffer wird nicht aufgeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>%1 weiterer Treffer wird nicht aufgeführt.</numerusform>
            <numerusform>%1 weitere Treffer werden nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 Treffer</numerusform>
            <numerusform> - %1 Treffer</numerusform>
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
        <translation>Formelverwaltung</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Die komprimierte Datei „%1“ ist unvollständig (sie endet mitten in ihren Daten).</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Die Eingabedatei „%1“ ist nicht vorhanden oder keine Datei.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Der Ausgabepfad ist leer.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Die Eingabedatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Die gzip-Datei „%1“ konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Fehler beim Lesen der Eingabedatei „%1“: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Fehler beim Schreiben der gzip-Ausgabe „%1“: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Fehler beim Schreiben der gzip-Ausgabe „%1“.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Die gzip-Ausgabe „%1“ konnte nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Die gzip-Ausgabe „%1“ konnte nicht abgeschlossen werden (zlib-Fehler %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>„%1“ konnte nicht durch die gzip-Ausgabe ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Die gzip-Eingabedatei „%1“ ist nicht vorhanden oder keine Datei.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Das Entpacken von „%1“ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Die gzip-Datei „%1“ konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Die Ausgabedatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Fehler beim Schreiben der entpackten Ausgabe „%1“: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der gzip-Daten aus „%1“.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Das Lesen von gzip für „%1“ konnte nicht abgeschlossen werden (zlib-Fehler %2).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Die komprimierte Datei „%1“ wird auf mindestens %2 entpackt, mehr als die %3, die in „%4“ frei sind.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Die komprimierte Datei „%1“ wird auf mindestens %2 entpackt; damit blieben weniger als 10 % der %3 frei, die in „%4“ verfügbar sind.</translation>
    </message>
</context>
<context>
    <name>GzipUtils::SpaceBudget</name>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Die komprimierte Datei „%1“ wird auf mindestens %2 entpackt, mehr als die %3, die in „%4“ frei sind.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Die komprimierte Datei „%1“ wird auf mindestens %2 entpackt; damit blieben weniger als 10 % der %3 frei, die in „%4“ verfügbar sind.</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Filter anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter entfernen</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Ausgeblendete Zeilen oder Spalten einblenden</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Ausgeblendete Spalten einblenden</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Ausgeblendete Zeilen einblenden</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Filter bearbeiten (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 ist größer als die %2, die ein Import lesen kann.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wählen Sie eine oder mehrere Dateien zum Öffnen aus.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel-Import</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Excel-Importe werden nur aus lokalen Dateien unterstützt.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel-Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>In Ordner speichern</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>JSON wird importiert...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>XML wird importiert...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Excel wird importiert...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 von %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Diese Tabs würden dieselbe Datei schreiben:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Die folgende Datei ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Die folgenden Dateien sind bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nicht überschreiben</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Die folgenden Quellen können nicht importiert werden, da sie kein JSON, XML oder Excel sind:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Die importierte Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Excel wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importieren – %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Dateien hierher
ziehen und ablegen.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Tabellenparameter</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Erweiterung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parser-Standard:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Lokale Dateien im Ursprungsordner speichern</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Importoptionen</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Dateien nach dem Import öffnen</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Ursprüngliche Dateistruktur beibehalten</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Ausgeblendete Excel-Tabellenblätter einbeziehen</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Es können nur http- und https-Adressen importiert werden.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL-Import zu groß</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Der URL-Import wurde abgebrochen, da „%1“ die Grenze von %2 überschreitet.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Der Download wurde abgebrochen, da der Server %1 Sekunden lang nichts gesendet hat.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Es ist ein Netzwerkfehler aufgetreten:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Der Remoteserver hat die Verbindung abgelehnt (der Server nimmt keine Anfragen an).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Der Remoteserver hat die Verbindung vorzeitig geschlossen, bevor die gesamte Antwort empfangen und verarbeitet wurde.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Der Name des Remotehosts wurde nicht gefunden (ungültiger Hostname).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Remoteserver.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Der Vorgang wurde abgebrochen, bevor er abgeschlossen war.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Der SSL/TLS-Handshake ist fehlgeschlagen; der verschlüsselte Kanal konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Die Verbindung wurde durch eine Trennung vom Netzwerk unterbrochen. Das System hat jedoch das Roaming zu einem anderen Zugangspunkt eingeleitet. Die Anfrage sollte erneut gesendet werden und wird verarbeitet, sobald die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Die Verbindung wurde durch eine Trennung vom Netzwerk oder einen Fehler beim Starten des Netzwerks unterbrochen.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Die Hintergrundanfrage ist aufgrund einer Plattformrichtlinie derzeit nicht zulässig.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Beim Folgen von Weiterleitungen wurde die Höchstgrenze erreicht. Die Grenze liegt standardmäßig bei 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Beim Folgen von Weiterleitungen hat die Netzwerkzugriffs-API eine Weiterleitung von einem verschlüsselten Protokoll (https) zu einem unverschlüsselten (http) erkannt</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Die Verbindung zum Proxyserver wurde abgelehnt (der Proxyserver nimmt keine Anfragen an).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Der Proxyserver hat die Verbindung vorzeitig geschlossen, bevor die gesamte Antwort empfangen und verarbeitet wurde.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Der Name des Proxyhosts wurde nicht gefunden (ungültiger Proxy-Hostname).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Proxy, oder der Proxy hat nicht rechtzeitig auf die Anfrage geantwortet.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Der Proxy erfordert eine Authentifizierung, um die Anfrage auszuführen, hat aber die angebotenen Anmeldedaten (falls vorhanden) nicht akzeptiert.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Der Zugriff auf den Remoteinhalt wurde verweigert (ähnlich HTTP-Fehler 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Der angeforderte Vorgang für den Remoteinhalt ist nicht zulässig.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Der Remoteinhalt wurde auf dem Server nicht gefunden (ähnlich HTTP-Fehler 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Der Remoteserver erfordert eine Authentifizierung, hat aber die angegebenen Anmeldedaten (falls vorhanden) nicht akzeptiert.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Die Anfrage musste erneut gesendet werden; dies ist fehlgeschlagen, zum Beispiel weil die Upload-Daten kein zweites Mal gelesen werden konnten.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Die Anfrage konnte aufgrund eines Konflikts mit dem aktuellen Zustand der Ressource nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Die angeforderte Ressource ist auf dem Server nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>Die Netzwerkzugriffs-API kann die Anfrage nicht ausführen, da das Protokoll unbekannt ist.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Der angeforderte Vorgang ist für dieses Protokoll ungültig.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Auf dem Server ist ein unerwarteter Zustand aufgetreten, der die Ausführung der Anfrage verhindert hat.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Der Server unterstützt die zur Ausführung der Anfrage erforderliche Funktion nicht.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Der Server kann die Anfrage derzeit nicht bearbeiten.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Es wurde ein unbekannter Netzwerkfehler erkannt.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Es wurde ein unbekannter Proxyfehler erkannt.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Es wurde ein unbekannter Fehler im Zusammenhang mit dem Remoteinhalt erkannt.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Es wurde eine Protokollstörung erkannt (Analysefehler, ungültige oder unerwartete Antworten usw.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Es wurde ein unbekannter Fehler im Zusammenhang mit der Serverantwort erkannt.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Es ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Keine Auswahl entspricht „%1“.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Es wurden keine aufzeichenbaren Befehle erfasst.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>&amp;Zuletzt verwendete Datei öffnen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informationen zum Dateispeicherort</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Ausblenden/Einblenden</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponieren</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Mehrere Zellen</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Te&amp;xtbearbeitung</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>&amp;Rastergröße</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Kopfbereich</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Teilfenster</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Tabellen&amp;größe</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Rasterdarstellung</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Zeilen- und Spaltenbeschriftungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Diese Datei scheint Binärdaten zu enthalten.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Wenn Sie sie als CSV öffnen, wird möglicherweise unlesbarer Inhalt angezeigt. Beim Speichern kann die Originaldatei verändert oder beschädigt werden.

Möchten Sie sie trotzdem öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Dies scheint eine %1-Datei zu sein.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Die folgenden Dateien können importiert werden.
Möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nicht importieren</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Diese Datei ist unter „Spalten vergleichen und abgleichen“ geöffnet. Wenn Sie sie schließen, wird sie aus diesem Fenster entfernt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Zusammenführen abgeschlossen.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Die Datei ist nicht vorhanden. Speichern Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Die Quelldatei wurde unter %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Dort ist bereits eine Datei vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nicht überschreiben</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Die Datei konnte nicht verschoben werden:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Stream-Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Schreibschutzmodus</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Der Bearbeitungsmodus benötigt etwa %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Es sind nur %3 MB Arbeitsspeicher verfügbar.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Möchten Sie die Datei in einem anderen Modus öffnen?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Stream-Bearbeitungsmodus: Benötigt: %1 MB. Verbleibender Speicher: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Schreibschutzmodus: Benötigt: %1 MB. Verbleibender Speicher: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 benötigt etwa %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Es sind nur %1 MB Arbeitsspeicher verfügbar.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Möchten Sie die Datei im Schreibschutzmodus öffnen?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Benötigt: %1 MB. Verbleibender Speicher: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Der Arbeitsspeicher reicht vermutlich in keinem Modus zum Öffnen aus.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Es wird empfohlen, zuerst andere Dateien oder Apps zu schließen.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Bearbeitungsmodus: Benötigt: %1 MB. Speicherüberschreitung: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Stream-Bearbeitungsmodus: Benötigt: %1 MB. Speicherüberschreitung: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Schreibschutzmodus: Benötigt: %1 MB. Speicherüberschreitung: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>&amp;Stream-Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Sch&amp;reibschutzmodus</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Diese Datei ist nicht mehr vorhanden:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Dies ist eine große Datei.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Das Laden kann eine Weile dauern.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Möchten Sie das Exportfenster wirklich öffnen?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Das Laden kann eine Weile dauern und viel Papier verbrauchen.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Möchten Sie das Druckfenster wirklich öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nicht öffnen</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Der Ordner konnte nicht umbenannt werden.

Ordner: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Die Datei konnte nicht umbenannt werden.

Datei: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Grund: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Datei: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Der Ordner ist schreibgeschützt, daher kann die Datei nicht sicher ersetzt werden; speichern Sie sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1-Datei (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1-GZ-Datei (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Keine Erweiterung (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 ist in einem anderen Tab geöffnet.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Wenn Sie die Datei überschreiben, wird dieser Tab geschlossen.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 Zelle enthält Zeilenumbrüche.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 Zelle enthält Zeilenumbrüche.</numerusform>
            <numerusform>%1 Zellen enthalten Zeilenumbrüche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Speichern als &lt;b&gt;Nur Trennzeichen&lt;/b&gt; nicht möglich.&lt;br&gt;&lt;br&gt;%1 Sie können:&lt;br&gt;&lt;br&gt;- den Parser-Standard ändern&lt;br&gt;- sie ersetzen&lt;br&gt;- sie entfernen&lt;br&gt;- abbrechen&lt;br&gt;&lt;br&gt;Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Zeilenumbrüche ersetzen durch:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Benutzerdefinierter Ersatz für Zeilenumbrüche:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Anderen Parser-Standard auswählen:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Alle in Anführungszeichen</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Sparsam in Anführungszeichen</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Diese Datei wurde extern geändert.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Diese Datei wurde extern geändert, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>Sie haben jedoch ungespeicherte Änderungen.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Möchten Sie die Datei neu laden oder die externen Änderungen ignorieren?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>Nicht neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Diese Datei wurde von einem anderen Programm gelöscht oder verschoben.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Ihre Änderungen sind noch geöffnet. Möchten Sie sie in einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Diese Stream-Bearbeitungsdatei wurde extern geändert, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Möchten Sie Ihre Änderungen in einer anderen Datei speichern oder die Datei neu laden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Stream-Bearbeitungsdatei wurde extern geändert. Wird neu geladen...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Trennzeichenbefehle:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Kodierungsbefehle:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Filterbefehle:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Befehle für Tabellenabmessungen:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-Filter</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>Der Starter-Host ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Keine Plug-in-Starterabfrage hat die ID „%1“.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Zelländerungen abgebrochen.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Zellwerte werden angewendet...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch aktualisieren.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Nachfragen, was zu tun ist.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorieren (nichts tun).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punkt als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Komma als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Benutzerdefinierte Domain eingeben</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Verhalten bei externer Änderung der Datei:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumsreihenfolge:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Zahlenformat:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Dateiverarbeitungsmodus:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Zufällig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Zeitlich geordnet (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>UUID-Typ auswählen:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Schriftart auswählen:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Schriftart für den Texteditor auswählen:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Karten-Domain auswählen:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Suchmaschinen-Domain auswählen:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Geben Sie eine Webadresse wie %1 ein.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Benutzerdefinierte Karten-Domain eingeben:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Beispiel: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Der Ressourcen-/Parameterschlüssel kann angegeben werden, zum Beispiel &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Das Schema (&lt;b&gt;https://&lt;/b&gt;) und das Host-Präfix (&lt;b&gt;www.&lt;/b&gt;) können optional angegeben werden.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Benutzerdefinierte Suchmaschinen-Domain eingeben:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Der Ressourcen-/Parameterschlüssel kann angegeben werden, zum Beispiel &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Wenn Sie ihn nicht angeben, wird &lt;b&gt;/search?q=&lt;/b&gt; angenommen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Das Schema (&lt;b&gt;https://&lt;/b&gt;) und das Host-Präfix (&lt;b&gt;www.&lt;/b&gt;) können optional angegeben werden.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Kopfzeile einbeziehen?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Kopfzeile einbeziehen</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Kopfzeile ausschließen</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Wie sollen die Kopfzeilen behandelt werden?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Die Datei enthält mehrere Kopfzeilen. Markdown erlaubt nur eine Kopfzeile.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Nur die letzte Kopfzeile verwenden</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Tabelle ohne Kopfzeilen erstellen</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Beispiel: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Beispiel: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Beispiel: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Beispiel: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Beispiel: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• Beispieldatum/-uhrzeit ist jetzt, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Jahr: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Monat: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Tag: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Stunde: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, nur 24-Stunden-Format), &lt;b&gt;HH&lt;/b&gt; (05, nur 24-Stunden-Format)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minuten: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Sekunden: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; oder &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; oder &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Setzen Sie Text, der nicht ausgewertet werden soll, in doppelte Anführungszeichen. Das Escapezeichen ist \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Beispiel: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch erkanntes Format</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Beispiel: 2020-04-10T08:57:02Z (T und Z optional, Millisekunden erlaubt)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Ausgangsformat auswählen:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Drücken Sie die Eingabetaste für das automatisch erkannte Format.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Aktuelles Datumsformat eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Millisekunden: &lt;b&gt;z&lt;/b&gt; oder &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Zielformat auswählen:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Drücken Sie die Eingabetaste für ein benutzerdefiniertes Format.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Beispiel: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Neues Datumsformat eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Sekundenbruchteile: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Beispiel: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Beispiel: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Aktuelles Datums-/Uhrzeitformat auswählen:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Datums-/Uhrzeitformat eingeben:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Beispiel: 42137.24 oder 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Beispiel: 42137,24 oder 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Setzt voraus, dass die Zahlen derzeit im umgekehrten Format vorliegen.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Zu exportierende Datei(en) auswählen:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Alle geöffneten Dateien</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Exportformat auswählen:</translation>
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
        <translation>Speicherort der Datei auswählen:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Speicherort der Dateien auswählen:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Ursprungsordner</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Ursprungsordner</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>In Ordner speichern</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON-Datei (*.json);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML-Datei (*.xml);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Nicht gespeicherte Datei exportieren</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Die folgende Datei ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Die folgenden Dateien sind bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Die Datei wurde geschlossen, bevor sie exportiert werden konnte.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Diese Dateien würden in dieselbe Datei exportiert; daher wurde nichts exportiert:</translation>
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
        <translation>%1 -&gt; %2 fehlgeschlagen: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Die folgenden Exporte wurden erfolgreich ausgeführt:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Export unvollständig</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Nicht alle Exporte konnten ausgeführt werden:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Exportierte Dateien im Dateisystem anzeigen.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Das Trennzeichen kann aus einem oder mehreren Zeichen bestehen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Für kein Trennzeichen drücken Sie die Eingabetaste. Alle Daten erscheinen dann in Spalte 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für Tabulator geben Sie &lt;b&gt;\t&lt;/b&gt; oder &lt;b&gt;tab&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für Leerzeichen geben Sie ein Leerzeichen, &lt;b&gt;\s&lt;/b&gt; oder &lt;b&gt;space&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Trennzeichen festlegen:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Kodierung festlegen:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Zeilenende festlegen:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Parser-Option auswählen:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Ordner schließen:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Zu Datei wechseln:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Zuletzt verwendete Datei öffnen:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Datei umbenennen:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Die Datei konnte nicht umbenannt werden:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Ordner umbenennen:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Der Zielordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Dort ist bereits ein Ordner vorhanden.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Name der duplizierten Datei:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Wählen Sie einen anderen Namen als den des Originals.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Die Datei konnte nicht kopiert werden:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Gleicher Text für alle Zellen.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Unterschiedlicher Text für jede Zelle.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Beispiel: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standard (Großbuchstaben)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Beispiel: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>In geschweiften Klammern</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Beispiel: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>In geschweiften Klammern (Großbuchstaben)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Beispiel: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Option zum Anhängen auswählen:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Option zum Voranstellen auswählen:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Folgenden Text anhängen:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Folgenden Text voranstellen:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Trennen Sie Texte durch Leerzeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Setzen Sie Text mit Leerzeichen in doppelte Anführungszeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Für Text mit doppelten Anführungszeichen verwenden Sie \ als Escapezeichen (d. h. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Bei Zahlen ist die erste Zahl der Startwert, die zweite das Intervall.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Folgende Reihe anhängen:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Folgende Reihe voranstellen:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Ausgewählte Zellen mit Reihe füllen:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Format auswählen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Eingabetaste für 0.0 bis 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Eine einzelne Zahl für den Bereich von 0.0 bis zu dieser Zahl.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Bereich: Minimum und Maximum durch &lt;b&gt;-&lt;/b&gt; trennen. Beispiel: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Einzelwerte: durch Komma oder Leerzeichen trennen. Beispiel: &lt;b&gt;1.2,3.6,5&lt;/b&gt; oder &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Mehrere Bereiche sind möglich. Beispiel: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Bereiche und Einzelwerte können nicht gemischt werden. Andernfalls werden die Einzelwerte ignoriert.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Eingabetaste für 0 bis 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Eine einzelne Zahl für den Bereich von 0 bis zu dieser Zahl.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Bereich: Minimum und Maximum durch &lt;b&gt;-&lt;/b&gt; trennen. Beispiel: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Einzelwerte: durch Komma oder Leerzeichen trennen. Beispiel: &lt;b&gt;1,3,5&lt;/b&gt; oder &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Bereiche und Einzelwerte können gemischt werden. Beispiel: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Auch mehrere Bereiche sind möglich. Beispiel: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Die Zahlen werden gleichverteilt ermittelt.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Bereich oder Werte zur Auswahl eingeben:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Erste ID-Nummer:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Gesamtzahl der Ziffern:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Keine Zeile oder Spalte ausgewählt)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Musterfilter</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Verwenden Sie %1-Filtermuster, Platzhalter, Vergleiche oder reguläre Ausdrücke.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Verwenden Sie eine SQL-WHERE-Klausel mit Spaltennamen aus der letzten Kopfzeile.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Syntax gespeicherter Filter:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Filtersyntax:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; oder &lt;b&gt;G&lt;/b&gt; -&gt; Spalte G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; oder &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Spalte mit dem Namen last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; oder &lt;b&gt;r25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; oder &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; oder &lt;b&gt;row25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Zu filternde Spalte oder Zeile:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Zeigt nur %1 an, die einer der Filterzeichenfolgen entsprechen.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; ist das Platzhalterzeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;abc*&lt;/b&gt; entspricht &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; und &lt;b&gt;&amp;&lt;/b&gt; sind die Operatoren ODER und UND.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; entspricht &lt;b&gt;def123abc&lt;/b&gt; oder &lt;b&gt;ghi&lt;/b&gt;, aber nicht &lt;b&gt;abc&lt;/b&gt; oder &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NICHT) findet nur Ausdrücke, die die Bedingung nicht erfüllen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;!*abc*&lt;/b&gt; entspricht &lt;b&gt;def&lt;/b&gt;, aber nicht &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; und &lt;b&gt;&amp;gt;&lt;/b&gt; bedeuten KLEINER ALS und GRÖSSER ALS.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;&amp;lt;50&lt;/b&gt; entspricht &lt;b&gt;30&lt;/b&gt;, aber nicht &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; und &lt;b&gt;&amp;gt;=&lt;/b&gt; bedeuten KLEINER ODER GLEICH und GRÖSSER ODER GLEICH.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;&amp;lt;=50&lt;/b&gt; entspricht &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;30&lt;/b&gt;, aber nicht &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; und &lt;b&gt;-&lt;/b&gt; nach einer Zahl bedeuten ebenfalls KLEINER ODER GLEICH und GRÖSSER ODER GLEICH.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;50+&lt;/b&gt; entspricht &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;70&lt;/b&gt;, aber nicht &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; zwischen zwei Zahlen findet Zahlen ZWISCHEN den beiden (einschließlich).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;0-10&lt;/b&gt; entspricht &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; und &lt;b&gt;10&lt;/b&gt;, aber nicht &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Präfix-Flags am Anfang des Musters:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Reguläre Ausdrücke</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Teilweise Übereinstimmung mit der Zelle (kein Umschließen mit &apos;*&apos; nötig.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Flags lassen sich in beliebiger Reihenfolge kombinieren. Auf die Flags muss ein Leerzeichen folgen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Beispiel: &lt;b&gt;/c Red&lt;/b&gt; oder &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als erstes Zeichen verwendet reguläre Ausdrücke und ignoriert die gesamte obige Syntax.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; ist das Escapezeichen. Verwenden Sie es, um die obigen Zeichen zu finden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;d. h. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; oder &lt;b&gt;\#&lt;/b&gt;). Verwenden Sie &lt;b&gt;\/&lt;/b&gt;, um einen Schrägstrich als erstes Zeichen zu finden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Hinweis: &lt;b&gt;#&lt;/b&gt; muss nur als erstes Zeichen mit Escapezeichen versehen werden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Beim Vergleich wird die Groß-/Kleinschreibung nicht beachtet, außer mit &lt;b&gt;/c&lt;/b&gt;. Reguläre Ausdrücke mit &lt;b&gt;#&lt;/b&gt; beachten die Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Filter für %1 anzeigen/bearbeiten:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Spalte oder Zeile:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Neuen Filter hinzufügen</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Filter anzeigen/bearbeiten:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Filter entfernen:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Geben Sie eine WHERE-Bedingung ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Verwenden Sie Spaltennamen aus der letzten Kopfzeile. Setzen Sie Namen mit Leerzeichen in Anführungszeichen, etwa &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Unterstützte Syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; und &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Beispiele: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>SQL-Schnellfilter:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Zeilen </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Spalte </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Spalten </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; oder &lt;b&gt;row1-5&lt;/b&gt; -&gt; Zeilen 1–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; oder &lt;b&gt;A&lt;/b&gt; -&gt; Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Zeilen 1–5, Spalten A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; oder &lt;b&gt;column 8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; oder &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Spalten 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Zeilen 1–5, Spalten 2–3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Auszublendende Zeilen/Spalten:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Auszublendende Spalten:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Auszublendende Zeilen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Zeilen 1, 3 und 5–7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Spalten A–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Spalten A, C und E–G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; oder &lt;b&gt;column 8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; oder &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Spalten 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; oder &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Spalten 1, 3 und 5–7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Keine Zeilen ausgewählt)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Bitte nur Zeilenbereiche eingeben)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Keine Spalten ausgewählt)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Bitte nur Spaltenbereiche eingeben)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(„%1“ konnte nicht gelesen werden)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Zeile 25, aktuelle Spalte</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; oder &lt;b&gt;8A&lt;/b&gt; -&gt; Zeile 8, Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; oder &lt;b&gt;r25&lt;/b&gt; oder &lt;b&gt;row25&lt;/b&gt; -&gt; Zeile 25, aktuelle Spalte</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8, aktuelle Zeile</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; oder &lt;b&gt;c8 25&lt;/b&gt; -&gt; Zeile 25, Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; oder &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Zeile 5, Spalte mit dem Namen last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; oder &lt;b&gt;row 7&lt;/b&gt; -&gt; Zeile 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; oder &lt;b&gt;r7&lt;/b&gt; -&gt; Zeile 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; oder &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Zeile 5, Spalte mit dem Namen last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; oder &lt;b&gt;7-25&lt;/b&gt; -&gt; Zeilen 7–25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; oder &lt;b&gt;7A&lt;/b&gt; -&gt; Zelle A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Spalten A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Zeilen 7–9, Spalten A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Zeilen 3–7, Spalten B–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Mehrere Bereiche</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; oder &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Bereiche bis unendlich</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Spalte 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Zeile 7, Spalte 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Spalten 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Zeilen 7–9, Spalten 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Wie r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Mehrere Bereiche</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; oder &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Bereiche bis unendlich</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Aktuelle Hauptzelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Erweitert Zeilen und Spalten bis zum Ende</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Erweitert Zeilen bis zum Ende</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Erweitert Spalten bis zum Ende</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Bei Positionen wird die Groß-/Kleinschreibung nicht beachtet. Setzen Sie Spaltennamen in doppelte oder einfache Anführungszeichen. Die Wörter m, inf, rinf und cinf sind in jeder Schreibweise reserviert.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Trennen Sie mehrere Bereiche durch Kommas. Kommas in Spaltennamen mit doppelten oder einfachen Anführungszeichen sind erlaubt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; oder &lt;b&gt;a&lt;/b&gt; -&gt; Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; oder &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Spaltenbereiche</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; oder &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Spaltenbereiche</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Mehrere Spalten nach Name</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Kein Bereich ausgewählt)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Trennzeichen eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Darf mehrere Zeichen enthalten.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Eingabetaste für kein Trennzeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\n&lt;/b&gt; für einen Zeilenumbruch eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\t&lt;/b&gt; für einen Tabulator eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Darf aus mehreren Zeichen bestehen.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Trennzeichen für leere Zellen einfügen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Trennzeichen dort beibehalten, wo leere ausgewählte Zellen stehen.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Leere ausgewählte Zellen beim Verbinden überspringen.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Index und Anzahl der Zeichen eingeben:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Index eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Um die ersten 4 Zeichen zu behalten, geben Sie &lt;b&gt;4&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Um alle außer den letzten 4 Zeichen zu behalten, geben Sie &lt;b&gt;-4&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Um die letzten 4 Zeichen zu behalten, geben Sie &lt;b&gt;4&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Um alle außer den ersten 4 Zeichen zu behalten, geben Sie &lt;b&gt;-4&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Trennen Sie Zahlen durch Leerzeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indizes:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Positive Zahlen sind Indizes von links (der Index des ersten Zeichens ist 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Negative Zahlen sind Indizes von rechts (der Index des letzten Zeichens ist -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Anzahl der Zeichen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Positive Zahlen behalten Zeichen rechts vom Index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Negative Zahlen behalten Zeichen links vom Index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Beispiel: Eingabe &lt;b&gt;2 5&lt;/b&gt; -&gt; aus &lt;b&gt;Lorem Ipsum&lt;/b&gt; wird &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Beispiel: Eingabe &lt;b&gt;-5 3&lt;/b&gt; -&gt; aus &lt;b&gt;Lorem Ipsum&lt;/b&gt; wird &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Beispiel: Eingabe &lt;b&gt;7 -4&lt;/b&gt; -&gt; aus &lt;b&gt;Lorem Ipsum&lt;/b&gt; wird &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Geben Sie einen einzelnen gültigen Index ein.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Geben Sie zwei Zahlen ein – einen Index und die Anzahl der Zeichen.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Zellinhalte duplizieren nach:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Anzahl der Zeilen:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Aktuelle Datei)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Datei auswählen, aus der Daten nachgeschlagen werden:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Eingabetaste für die aktuelle Datei.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Schlüsselspalte der Quelle eingeben:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Für die ausgewählte Spalte leer lassen und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Wertspalte(n) der Quelle eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Für alle Spalten außer der Schlüsselspalte geben Sie * ein.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Datei auswählen, in die Daten geschrieben werden:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Schlüsselspalte des Ziels eingeben:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Wertspalte des Ziels eingeben:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Für die erste Spalte nach der Schlüsselspalte leer lassen und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Möchten Sie neue Spalten einfügen oder vorhandene Spalten überschreiben?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Neue Spalten einfügen</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Vorhandene Spalten überschreiben</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Wert für Zellen ohne passenden Schlüssel eingeben:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Um sie leer zu lassen, nichts eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Zu Zelle wechseln:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Bis Zelle auswählen:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Zu Zelle verschieben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Alternativ können Sie die Zellen mit Umschalt+Linksklick an eine andere Stelle ziehen.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Links neben Spalte verschieben:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Über Zeile verschieben:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Zu Spalte wechseln:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Geben Sie den Namen der Spalte ein:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Bereich auswählen:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Höhe der ausgewählten Zeile(n) festlegen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breite der ausgewählten Spalte(n) festlegen</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Ungültige Zeilenhöhe. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Ungültige Spaltenbreite. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standardzeilenhöhe festlegen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standardspaltenbreite festlegen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Mindestanzahl der Tabellenspalten:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Mindestanzahl der Tabellenzeilen:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Anzahl der Pufferspalten:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Anzahl der Pufferzeilen:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Schriftgröße der Tabelle (ganze Zahl):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Schriftgröße des Texteditors (ganze Zahl):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Anzahl der Dezimalstellen:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Anzahl der Kopfspalten:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Anzahl der Kopfzeilen:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Index der ersten Spalte:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Er kann positiv, negativ oder 0 sein.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Index der ersten Zeile:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Standardspaltenbreite festlegen:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Standardzeilenhöhe festlegen:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Maximale Spaltenbreite festlegen:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Ungültige maximale Spaltenbreite. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Maximale Zeilenhöhe festlegen:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Ungültige maximale Zeilenhöhe. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Minimale Spaltenbreite festlegen:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Ungültige minimale Spaltenbreite. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Minimale Zeilenhöhe festlegen:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Ungültige minimale Zeilenhöhe. Geben Sie einen Wert von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Breite der ausgewählten Spalten festlegen:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Höhe der ausgewählten Zeilen festlegen:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Keine gespeicherten Filter</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(nachfragen)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Gespeicherten Filter anwenden</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Ungültiger SQL-Filter</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Geben Sie die Zeile oder Spalte ein, in der dieser gespeicherte Filter ausgeführt werden soll.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Geben Sie eine Zeile oder Spalte ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Lassen Sie das Feld leer, um beim Ausführen des Filters nach einer Position zu fragen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Beispiele:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Gespeicherten Filter ausführen bei:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Position des gespeicherten Filters:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Fragt beim Ausführen nach einer Position)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Wenn dieser gespeicherte Filter ausgeführt wird, zeigt er nur Zeilen oder Spalten an, die einer der Filterzeichenfolgen entsprechen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; ist das Platzhalterzeichen. Beispiel: &lt;b&gt;abc*&lt;/b&gt; entspricht &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; und &lt;b&gt;&amp;&lt;/b&gt; sind die Operatoren ODER und UND. Beispiel: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; entspricht &lt;b&gt;def123abc&lt;/b&gt; oder &lt;b&gt;ghi&lt;/b&gt;, aber nicht &lt;b&gt;abc&lt;/b&gt; oder &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NICHT) findet nur Ausdrücke, die die Bedingung nicht erfüllen. Beispiel: &lt;b&gt;!*abc*&lt;/b&gt; entspricht &lt;b&gt;def&lt;/b&gt;, aber nicht &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; und &lt;b&gt;&amp;gt;&lt;/b&gt; bedeuten KLEINER ALS und GRÖSSER ALS. Beispiel: &lt;b&gt;&amp;lt;50&lt;/b&gt; entspricht &lt;b&gt;30&lt;/b&gt;, aber nicht &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; und &lt;b&gt;&amp;gt;=&lt;/b&gt; bedeuten KLEINER ODER GLEICH und GRÖSSER ODER GLEICH. Beispiel: &lt;b&gt;&amp;lt;=50&lt;/b&gt; entspricht &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;30&lt;/b&gt;, aber nicht &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; und &lt;b&gt;-&lt;/b&gt; nach einer Zahl bedeuten ebenfalls KLEINER ODER GLEICH und GRÖSSER ODER GLEICH. Beispiel: &lt;b&gt;50+&lt;/b&gt; entspricht &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;70&lt;/b&gt;, aber nicht &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; zwischen zwei Zahlen findet Zahlen ZWISCHEN den beiden (einschließlich). Beispiel: &lt;b&gt;0-10&lt;/b&gt; entspricht &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; und &lt;b&gt;10&lt;/b&gt;, aber nicht &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Präfix-Flags ändern den Vergleich: &lt;b&gt;/c&lt;/b&gt; beachtet die Groß-/Kleinschreibung, &lt;b&gt;/r&lt;/b&gt; verwendet reguläre Ausdrücke und &lt;b&gt;/p&lt;/b&gt; findet Treffer an beliebiger Stelle der Zelle. Kombinieren Sie sie in beliebiger Reihenfolge. Auf die Flags muss ein Leerzeichen folgen, etwa &lt;b&gt;/c Red&lt;/b&gt; oder &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als erstes Zeichen verwendet wie bisher reguläre Ausdrücke und ignoriert die gesamte obige Syntax.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; ist das Escapezeichen. Verwenden Sie es, um die obigen Zeichen zu finden (d. h. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; oder &lt;b&gt;\#&lt;/b&gt;). Verwenden Sie &lt;b&gt;\/&lt;/b&gt;, um einen Schrägstrich als erstes Zeichen zu finden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Hinweis: &lt;b&gt;#&lt;/b&gt; muss nur als erstes Zeichen mit Escapezeichen versehen werden. &lt;b&gt;/&lt;/b&gt; muss nur dann mit Escapezeichen versehen werden, wenn es das erste Zeichen ist und sonst als Flag gelesen würde, etwa &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Beim Vergleich wird die Groß-/Kleinschreibung nicht beachtet, außer mit &lt;b&gt;/c&lt;/b&gt;. Reguläre Ausdrücke mit &lt;b&gt;#&lt;/b&gt; beachten wie bisher die Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Muster des gespeicherten Filters:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Die Tabelle, für die dieser Filter geöffnet wurde, ist geschlossen.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Öffnen Sie eine Tabelle zum Filtern.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>SQL-Filter wird angewendet...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filter gespeichert.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filter auf %1 angewendet.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Zum Beispiel: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; oder &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Eingabetaste oder &lt;b&gt;\t&lt;/b&gt; für Tabulator.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Option zum Teilen auswählen:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Nach Trennzeichen teilen</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Nach Index teilen</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Trennzeichen eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Eingabetaste für kein Trennzeichen. Dann wird jedes Zeichen einzeln getrennt.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Trennen Sie Zahlen durch Leerzeichen.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Indizes eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Beispiel: Eingabe &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; aus &lt;b&gt;Lorem Ipsum&lt;/b&gt; wird &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Geben Sie einen gültigen Index (oder mehrere) ein.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Anzahl der Zeilen (oder Spalten – siehe Beispiele unten):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 Zeilen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 Spalten</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Anzahl der Spalten (oder Zeilen – siehe Beispiele unten):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 Spalten</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; oder &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 Zeilen</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Keine Form festgelegt)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Einleseformat auswählen:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Format automatisch erkennen</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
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
        <translation>(Tabulator)</translation>
    </message>
    <message>
        <source>Insert or Overwrite?</source>
        <translation>Einfügen oder überschreiben?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Neue Spalten einfügen</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Vorhandene Daten überschreiben</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Einfügeformat auswählen:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabelle (leere Zellen überspringen)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Reiner Text (eine Spalte)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Design auswählen:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Helles Standarddesign:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Dunkles Standarddesign:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Sprache auswählen:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Leere Zellen werden gesucht...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Neue Datei:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Neuer Ordner:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Dort ist bereits eine Datei oder ein Ordner vorhanden.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Der Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wählen Sie eine oder mehrere Dateien zum Öffnen aus.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Tabellendateien (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Möchten Sie die Datei %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nicht löschen</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Die Datei konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wird gesucht...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Der Anwendungsdatenordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Der Anwendungsdatenordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Der Anwendungsdatenordner konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>BOM-Richtlinie für vorhandene Unicode-Dateien:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Vorhandenen BOM-Zustand beibehalten</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>BOM immer schreiben</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM nie schreiben</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schreiben</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Keine BOM schreiben</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Angedockt</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>BOM-Richtlinie für neue UTF-8-Dateien:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>BOM-Richtlinie für neue UTF-16- und UTF-32-Dateien:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Position des Konsolenbereichs:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Position des Datenanalyse-Bereichs:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Position des Texteditor-Bereichs:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>DAP verwenden</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>PyCharm-Debugserver verwenden</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Debugging einrichten</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Debug-Einrichtung:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>Der ausgewählte Terminalbefehl hat keine Syntax.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Das Terminal konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Das Terminal führt gerade einen anderen Befehl aus.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>%1 Ersetzung in %2 Dateien vornehmen?</numerusform>
            <numerusform>%1 Ersetzungen in %2 Dateien vornehmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Nicht ersetzen</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Skriptbearbeitungen werden vorbereitet...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Ungültige Nutzdaten für Skriptoperationen: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Keine aktive Tabelle.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Kein aktives Modell.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Es wird bereits eine andere Zelloperation ausgeführt.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Das Skript hat eine Rückgängig-Gruppe beendet, die nicht geöffnet war.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Ungültige Nutzdaten für Plug-in-Schreibvorgänge: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Ungültige Nutzdaten für Skriptbefehle.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>In den Nutzdaten des Skriptbefehls fehlt ein Befehlsname.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Unbekannter Skriptbefehl: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Der Starter wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Der Befehl wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Die Skriptbearbeitung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Ungültige Nutzdaten für die Skript-Filteroperation: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>Die Skript-Filteroperation ist für den aktuellen Tabellenzustand ungültig.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Es ist bereits eine Skript-Rückgängig-Gruppe aktiv.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Der Wert von %1 muss true oder false sein.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Der Wert von %1 muss eine ganze Zahl von mindestens %2 sein.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Der Wert von %1 muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Zugriff auf die Einstellung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Ungültige Nutzdaten für Skripteinstellungen.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Unbekannte Skripteinstellung: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Unbekannte Aktion für Skripteinstellungen.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Unbekannte Kodierung.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Unbekannter Parser-Standard.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Unbekanntes Zeilenende.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Unbekannte Datumsreihenfolge.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Unbekannter Dateiverarbeitungsmodus.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Unbekanntes Zahlenformat.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Nicht unterstützte Tabelleneinstellung.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Unbekannte BOM-Richtlinie.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Unbekannte Sprache.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Unbekanntes Aktualisierungsverhalten.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Unbekannter UUID-Typ.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Unbekannte Schriftart: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Unbekanntes Design: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Unbekannte Bereichsposition.</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Der externe Texteditor „%1“ konnte nicht gestartet werden. Wählen Sie in der Einstellung „Externer Texteditor“ einen anderen aus.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Makroaufzeichnung beenden</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Makroaufzeichnung</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Aufzeichnung des aktuellen Makros beenden?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Aufzeichnung fortsetzen</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Der Befehl „Makroaufzeichnung beenden“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Dateianalyse – %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Seitenleiste öffnen oder schließen (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Dateieigenschaften öffnen oder schließen (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>SQL-Abfrage wird ausgeführt...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Stream-Bearbeitung</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeitung</translation>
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
        <translation>Filter: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Trennzeichen: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Trennzeichen (Laden, Speichern): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Transponiert</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Summe: -      Mittelwert: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Summe: ...    Mittelwert: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Ausgewählt: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">Zelle</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">Zellen</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Ausgewählt: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Ausgewählt: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Zelllänge: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Aufzeichnung läuft...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>In der Skriptoperation open_table fehlt ein Dateipfad.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Das Array set_values entries muss Objekte enthalten.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Nicht unterstützte Skriptoperation: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Der Skriptbefehl „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>Die Skriptoperation „%1“ ist für den aktuellen Tabellenzustand ungültig.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Ungültige Nutzdaten für das Skript sort_data.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Ungültige Nutzdaten für die Skriptsortierung.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Ungültige Duplizierrichtung im Skript.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Ungültiger Zeilenendetyp im Skript.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Ungültiger Kodierungstyp im Skript.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Ungültiger Parser-Standard im Skript.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Ungültige Nutzdaten für die Skript-Größenänderung.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>Die Skriptauswahl hat eine ungültige Hauptzelle.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>Die Hauptzelle der Skriptauswahl muss genau eine Zelle bezeichnen.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>Die Hauptzelle der Skriptauswahl liegt außerhalb der Auswahl.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Interner Bereichsfehler im Skript.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>Die Skriptoperation „%1“ hat ungültige Nutzdaten für „%2“.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Zeile %1 ist ungültig.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Spalte %1 ist ungültig.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Keine Tabelle ist aktiv.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Geben Sie eine Zelle ein.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Geben Sie eine einzelne Zelle ein, keinen unendlichen Bereich.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Geben Sie eine gültige Zelle ein.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Geben Sie eine Spalte ein.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Geben Sie eine einzelne Spalte ein, keinen Bereich.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Verwenden Sie einen einzigen Spaltennamen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Geben Sie einen Spaltenbuchstaben oder einen Spaltennamen in Anführungszeichen ein.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Geben Sie eine Spaltennummer oder einen Spaltennamen in Anführungszeichen ein.</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Geben Sie eine oder mehrere Spalten ein.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Zwischen zwei Kommas steht eine leere Spalte.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Es wurden keine Spalten ausgewählt.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Ungültige Nutzdaten der Plug-in-Starterabfrage.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Es wurden keine Plug-in-Starterabfragen übergeben.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Es wurden keine gültigen Plug-in-Starterabfragen übergeben.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Skript ausführen: Zeilen-/Spaltengröße ändern</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Das Zusammenführen hat kein Ergebnis erzeugt.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Das Zusammenführen hat keine Tabelle erzeugt.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Das Ergebnis des Zusammenführens konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Zusammengeführte Tabelle wird geöffnet...</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 Spalte</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 Spalte</numerusform>
            <numerusform>%1 Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 Zelle</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 Zelle</numerusform>
            <numerusform>%1 Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Ausgewählt: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Dateien zusammenführen – %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Zusammenzuführende Dateien</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Optionen zum Zusammenführen</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Ausgabevorschau</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Fügen Sie mindestens zwei Dateien hinzu, um das Zusammenführen einzurichten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Zusammenführen wird abgebrochen...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Spalten (Schlüssel markieren)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Hervorgehobene Spalten sind in der ausgewählten Datei vorhanden. Markieren Sie die Spalten, die übereinstimmende Datensätze in den Dateien kennzeichnen.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Datensatzauswahl</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Legt fest, welche Datensätze mit Schlüssel in die zusammengeführte Ausgabe gelangen. Deaktiviert, bis mindestens eine Schlüsselspalte markiert ist.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereinigung</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Jeden Datensatz einbeziehen, dessen Schlüssel in einer der ausgewählten Dateien vorkommt.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Nur Datensätze einbeziehen, deren Schlüssel in jeder ausgewählten Datei vorkommt.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Zeilenreihenfolge</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Nach Dateien wie aufgelistet</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Aufsteigende Reihenfolge</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Absteigende Reihenfolge</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Spaltenkonflikte</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Legt fest, wie gleichnamige Nicht-Schlüsselspalten behandelt werden. Deaktiviert, bis mindestens eine Schlüsselspalte markiert ist.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Alle Spalten einbeziehen</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Jede Quellspalte behalten und eine Dateibezeichnung hinzufügen, damit doppelte Spaltennamen getrennt bleiben.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Gleichnamige Spalten zu einer Ausgabespalte zusammenführen und nicht leere Textwerte verbinden.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Einen auswählen</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Gleichnamige Spalten zu einer Ausgabespalte zusammenführen und nach der gewählten Regel einen nicht leeren Wert übernehmen.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Sonderbehandlung für Zahlen</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Wenn alle widersprüchlichen Werte Zahlen sind, diese mit der gewählten Berechnung statt als Text zusammenfassen.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Die Dateibezeichnung vor den ursprünglichen Spaltennamen setzen.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Die Dateibezeichnung hinter den ursprünglichen Spaltennamen setzen.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Den Namen jeder Quelldatei als Bezeichnung für doppelte Spalten verwenden.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Die Listenposition der Quelldatei als Bezeichnung für doppelte Spalten verwenden.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Trennen durch:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Text zwischen der Dateibezeichnung und dem ursprünglichen Spaltennamen.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Text zum Verbinden mehrerer nicht leerer Werte in einer kombinierten Spalte.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Bevorzugte Datei</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Den Wert der ausgewählten Datei verwenden, sofern vorhanden, sonst den ersten nicht leeren Wert.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Bevorzugte Quelldatei für Konflikte bei „Einen auswählen“.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Erster nicht leerer</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Den ersten nicht leeren Wert in der Reihenfolge der Dateiliste verwenden.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Berechnung, die verwendet wird, wenn alle widersprüchlichen Werte Zahlen sind.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parameter der aktuellen Datei</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Erweiterung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parser-Standard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Vorschau der aktuellen Datei</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Vorschau der aktuellen Datei – %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (abgeschnitten)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> %1 Zeile mit wiederholtem Schlüssel wurde ausgelassen.</numerusform>
            <numerusform> %1 Zeilen mit wiederholtem Schlüssel wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Fügen Sie mindestens zwei Dateien hinzu, um eine Vorschau des Zusammenführens zu sehen.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Vorschaufehler: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Das Endergebnis kann abweichen, da die Dateien für die Vorschau gekürzt wurden)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Vorschau aktualisiert.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wählen Sie mindestens zwei Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Wird zusammengeführt...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Zusammenführen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Dateien werden zusammengeführt...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 ist kein unterstützter Dateityp.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Zusammenzuführende Dateien auswählen</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Unterstützte Dateien (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Dateien zum Zusammenführen hinzufügen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wählen Sie aus geöffneten Tabs, zuletzt verwendeten Dateien oder Ordnern der Seitenleiste.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 verschoben</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Diese Datei entfernen</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Laden der Datei wird vorbereitet...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Wird geladen...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Speichern der Datei wird vorbereitet...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Wird gespeichert...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Befehlsstarter</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Standardabw.</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Ausgewählte Zellen kopieren</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Ganze Tabelle kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamtergebnis</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Kopfbereich links</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Kopfbereich oben</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ausgewählte Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Links und oben tauschen</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Standardabw.</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Pivot-Tabelle wird berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Die Berechnung der Pivot-Tabelle wurde angehalten.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Füllen Sie die Datenliste, um Tabellen zu sehen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Verwenden Sie die Schaltfläche &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ausgewählte Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Wählen Sie mindestens eine Kennzahl aus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Wählen Sie außerdem mindestens eine Kennzahl aus.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>„%1“ ist eine Kette von Verknüpfungen ohne Ende.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>Die Plug-in-ABI passt nicht zu dieser Anwendung (erforderliche Revision %1). Erstellen Sie das Plug-in neu oder aktualisieren Sie es.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Die ABI-Revisionen von Plug-in-Manifest und Binärdatei stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Das Plug-in wurde für ein anderes Betriebssystem erstellt.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Das Plug-in enthält die CPU-Architektur der Anwendung (%1) nicht.</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Das Plug-in verwendet inkompatible C++-Laufzeiteinstellungen. Erstellen Sie es mit der Toolchain der Anwendung neu.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Das Plug-in erfordert eine inkompatible Qt-Laufzeit (%1; Laufzeit der Anwendung %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Debug-/Release-Modus von Plug-in und Anwendung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Ungültige Mindestversion der Anwendung in den Plug-in-Metadaten.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Erfordert Zelbrix %1 oder neuer.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Groß-/Kleinschreibung beachten (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Reguläre Ausdrücke (Alt+Umschalt+R)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Nur ganzes Wort (Alt+Umschalt+W)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Zurücksuchen</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alle suchen</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Nächsten ersetzen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorherigen ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 Treffer gefunden.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>1 Treffer gefunden:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n Treffer gefunden:</numerusform>
            <numerusform>%n Treffer gefunden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Ein Beispiel-Plug-in, das das Plug-in-System von %1 veranschaulicht.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Fügt %1 Python-basierte Formeln hinzu, mit denen Werte direkt in Zellen berechnet werden können.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Fügt %1 Python-basierte Skripte mit Starterabfragen und Zugriff auf Rückgängig-Befehle hinzu.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Terminalbefehle</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Fügt %1 wiederverwendbare Terminalbefehle hinzu, mit denen Shell-Abläufe aus dem Kontext der aktuellen Tabelle gestartet werden können.</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Der Zielordner konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Der Zielordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Die vorhandene Datei konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Die Quelldatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Die Zieldatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Plug-in-Installation abgebrochen.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Der Quellordner existiert nicht: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Der gemeinsame Python-Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Der Ordner für Plug-in-Deinstallationsmarkierungen konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Die Plug-in-Deinstallationsmarkierung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Das Plug-in konnte nicht zum Entfernen markiert werden: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Der Ordner konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Die Datei konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Der temporäre Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Das Paket konnte nicht entpackt werden: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>manifest.json fehlt im Paket.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>Ungültige manifest.json.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>plugin_id fehlt in manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>Ungültige plugin_id in manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Signaturprüfung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Die Plug-in-Dateien konnten nicht kopiert werden: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>„%1“ konnte nicht nach „%2“ verschoben werden.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Die gemeinsamen Python-Dateien konnten nicht installiert werden: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Der Konfigurationsordner des Plug-ins konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Die Plug-in-Dateien wurden installiert, konnten aber nicht geladen werden.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Dem Python-Abhängigkeitspaket fehlt die Python-Fähigkeit.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Dem Python-Abhängigkeitspaket fehlen die Python-Nutzdaten.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Die Metadaten der Python-Abhängigkeit konnten nicht installiert werden: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Symbolische Links sind in Plug-in-Paketen nicht erlaubt: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Erwartete Plug-in-Bibliothek fehlt: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Erwartete Plug-in-Bibliothek kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Plug-ins sind für diese Sitzung deaktiviert.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Nach einem unterbrochenen Plug-in-Start übersprungen. Wählen Sie „Erneut versuchen“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Der Wiederherstellungsdatensatz für den Plug-in-Start konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Das Plug-in implementiert die %1-Plug-in-Schnittstelle nicht.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Die Plug-in-Instanz konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Das Plug-in-Objekt konnte nicht in die %1-Plug-in-Schnittstelle umgewandelt werden.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Ein Plug-in namens „%1“ ist bereits aus %2 geladen.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Initialisierung des Plug-ins fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Das Plug-in wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Der Wiederherstellungsdatensatz für den Plug-in-Start konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Das Plug-in konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Warnung: Dieses Plug-in kann erst ausgeführt werden, wenn das Paket „Python-Abhängigkeit“ installiert ist.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Deaktiviert: Prüfung der Plug-in-Signatur oder der Datei-Hashes fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Deaktiviert: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python-Abhängigkeit</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Installierte gemeinsame eingebettete Python-Laufzeit und Python-Hilfsdateien, die von Python-basierten Plug-ins verwendet werden.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Plug-in nicht gefunden: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Die gemeinsamen Python-Dateien konnten nicht entfernt werden: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Der Konfigurationsordner des Plug-ins konnte nicht entfernt werden: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Datei kann für die Hash-Prüfung nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Hash stimmt nicht überein für: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Unsicherer Pfad in hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Nicht unterstützter Dateisystemeintrag im Plug-in-Paket: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Unsicherer Dateipfad im Plug-in-Paket: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Python-Bytecode-Cachedatei konnte nicht entfernt werden: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Signierte Datei fehlt im Plug-in-Paket: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Nicht signierte Datei im Plug-in-Paket vorhanden: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Erwartete Plug-in-Bibliothek ist nicht signiert: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json fehlt.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>Ungültige signature.json.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Das Feld signature fehlt in signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json fehlt.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Prüfung der Ed25519-Signatur fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>Ungültige hashes.json.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>In hashes.json sind keine Dateien aufgeführt.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Ungültiges Plug-in-Manifest.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Das Plug-in implementiert die Zelbrix-Plug-in-Schnittstelle nicht.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>manifest.json fehlt im Stammordner des Plug-in-Pakets.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>%1 Sekunden lang sind keine Daten eingegangen.</translation>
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
        <translation>Plug-ins installieren und verwalten. Aktionen geladener Plug-ins erscheinen unter „Extras“ und im Werkzeugbereich. Ziehen Sie Dateien hierher oder klicken Sie auf „Aus Datei installieren“.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Aus Datei installieren...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Plug-in aus einer Datei installieren</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Plug-ins herunterladen...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Plug-ins aus dem Katalog von %1 herunterladen</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Installierte Plug-ins</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 verfügbar)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Version %1 ist installiert. Version %2 ist verfügbar.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Dokumentation anzeigen</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Dokumentation nicht verfügbar</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Laden dieses Plug-ins erneut versuchen</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Keine Updates verfügbar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Deinstallation bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Möchten Sie das Plug-in „%1“ wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Plug-in-Paket auswählen</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Plug-in-Pakete (*.zbrx-plugin *.zbrx-dependency);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Skripte-Plug-in</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Formeln-Plug-in</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Terminalbefehl</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Terminalbefehle-Plug-in</translation>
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
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>„%1“ bezeichnet keinen Plug-in-Ordner.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Der Konfigurationsordner ist unbekannt.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Unter „%1“ ist bereits eine andere Sicherung vorhanden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Einstellungen – %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Optionen für Dateierweiterungen</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Drucken – %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Die Vorschau zeigt die ersten %1 der %2 Seiten; gedruckt werden alle.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Prüfen Sie, ob der Ordner vorhanden ist und Sie dort Schreibrechte haben.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Prüfen Sie die Verbindung und die Einstellungen Ihres Druckers.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Beim Erstellen der PDF-Datei ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF erstellt</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Die PDF-Datei wurde erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Möchten Sie die Datei oder den Ordner, in dem sie liegt, öffnen?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Export als PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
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
        <translation>Unten</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Ränder:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Ausgabedatei:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lange Kante (Hochformat)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Kurze Kante (Querformat)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Beidseitig:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Seitenbereich:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Beispiel: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Ausgewählte Zeilen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Nur Auswahl:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV-Optionen</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Kopfbereich:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Kopfspalten</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Beschriftungen:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Zeilenbeschriftungen</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Spaltenbeschriftungen</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Gitternetzlinien:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Zeilengitternetzlinien</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Spaltengitternetzlinien</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Auf Seite zentrieren:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Dateititel</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Seitenreihenfolge:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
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
        <translation>Der Python-Prozess konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Installieren Sie Python 3 oder nehmen Sie es in den PATH auf, schließen Sie dann diesen Tab und starten Sie die Konsole erneut.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Der Python-Prozess wurde beendet.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Gesamte Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Befehlsverlauf löschen</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Befehlsverlauf kopieren</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Ausgabe in Datei speichern...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Ausgabe speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Die Ausgabe konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(leere Tabelle)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Für Spalte A wurde keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Für A wurde keine Spalte ausgewählt.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Für Spalte B wurde keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Für B wurde keine Spalte ausgewählt.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wählen Sie mindestens zwei Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Zum Zusammenführen sind mindestens zwei gültige Dateien erforderlich.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Diese Einstellungen zum Zusammenführen ergeben keine Zeilen.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Die Ausgabe des Zusammenführens konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Die Ausgabedatei des Zusammenführens konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Die Ausgabedatei des Zusammenführens konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Der Spaltenname in Anführungszeichen ist unvollständig.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Zelländerungen abgebrochen.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Die Nutzdaten von set_cells müssen ein Array sein.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Das Array set_cells muss Objekte enthalten.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Jeder Eintrag von set_cells muss gültige Werte für row und col enthalten.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Die Nutzdaten von set_cells dürfen keine doppelten Koordinaten enthalten.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Ungültige Bereichskoordinaten im Skript.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Ungültiger Filtertyp im Skript.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Skriptfilter erfordern Zeilen- oder Spaltenbereiche.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Bereichsobjekt fehlt.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Ungültiger Skriptbereich.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Skriptbereich fehlt.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Ungültiger Bereichstyp im Skript.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Es läuft bereits eine Makroaufzeichnung.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Es läuft keine Makroaufzeichnung.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Die Konfigurationsdatei konnte nicht migriert werden: %1</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Keine Tabelle ist aktiv.</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Geben Sie eine SQL-WHERE-Bedingung ein.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 erfordert genau ein Argument bei Zeichen %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 erfordert genau %2 Argumente bei Zeichen %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 erfordert mindestens %2 Argumente bei Zeichen %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 erfordert %2 bis %3 Argumente bei Zeichen %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>Die Bedingung ist zu lang: Sie darf höchstens %1 Terme und Operatoren enthalten.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Unerwartetes Token „%1“ bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Bedingung zu tief verschachtelt bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>NULL nach IS erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>AND im BETWEEN-Ausdruck erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>„(“ nach IN erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>„)“ nach IN-Liste erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Nicht unterstützter Operator „%1“ bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Nicht unterstützte Funktion „%1“ bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>„)“ nach Argumenten von %1 erwartet bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>„)“ erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Ungültige Zahl „%1“ bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Wert, Spaltenname oder Ausdruck erwartet bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Der Spaltenname „%1“ ist mehrdeutig. Verwenden Sie einen eindeutigen Kopfzeilennamen.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Unbekannte Spalte „%1“. Spaltennamen stammen aus der letzten Kopfzeile.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Nicht abgeschlossenes Zeichenfolgenliteral bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Nicht abgeschlossener Bezeichner in Anführungszeichen bei Zeichen %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Unerwartetes Zeichen „%1“ bei Zeichen %2.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>„%1“ konnte nicht als Zelle, Zeile oder Spalte erkannt werden.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Der Bereich ist unvollständig.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Verwenden Sie einen Spaltennamen in Anführungszeichen allein oder mit einer Zeilennummer.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Verwenden Sie eine Zeilennummer mit dem Spaltennamen „%1“ in Anführungszeichen.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Der Spaltenname „%1“ ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Der Spaltenname „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Zeile %1 ist ungültig.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Diese Spalte ist ungültig.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Spalte %1 ist ungültig.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Ein einzelnes Unendlich-Token braucht einen endlichen Anfang.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Ein Bereich braucht einen endlichen Anfang.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Bereiche von Zeile bis Spalte werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Dieser Bereich wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Verwenden Sie einen Zeilenbereich und einen Spaltenbereich.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Geben Sie einen Bereich ein.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Zwischen zwei Kommas steht ein leerer Bereich.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Verwenden Sie eine Zelle, Zeile oder Spalte oder zwei davon, getrennt durch ein Leerzeichen oder „-“.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Ungültiger Bereich „%1“: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Zelle %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Zeile %1, Spalten %2</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Zeilen %1, Spalte %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Zeilen %1, Spalten %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Konfigurationsmigration</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Eine unvollständige Konfigurationsmigration passte nicht mehr zu den Konfigurationsdateien. Sie wurde in %1 beiseitegelegt, und die Dateien blieben unverändert.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Sie wurde als %2 beiseitegelegt, und das Programm startet mit den Standardwerten dieser Datei.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Die Konfigurationsmigration konnte nicht abgeschlossen werden. Ihre ursprünglichen Dateien wurden beibehalten.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Ein Element namens „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Die unlesbare Datei „%1“ konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Der Konfigurationsordner der Anwendung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Die unlesbare Datei „%1“ wurde als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Histogramm wird
berechnet...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tab %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>Der Kopf des Wiederherstellungs-Snapshots ist zu groß.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Wiederherstellungsvorgang abgebrochen.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>Der Wiederherstellungs-Snapshot ist beschädigt oder hat ein nicht unterstütztes Format.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Die Wiederherstellungsdatei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>Der Wiederherstellungs-Snapshot enthält einen ungültigen Dateispeicherort.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Wiederherstellungsdatei „%1“: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Die Wiederherstellungsdatei konnte nicht zum Schreiben gesperrt werden: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Die Datei konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Die Wiederherstellungsdatei konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>Die Liste der Wiederherstellungsdateien enthält einen ungültigen Speicherort.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Die Liste der Wiederherstellungsdateien konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Der Wiederherstellungsordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>Der Wiederherstellungs-Snapshot enthält ungültige Tabellendaten.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Der Wiederherstellungsvorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Es läuft bereits ein Wiederherstellungsvorgang.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Wiederherstellungsfenster</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Die Kopie dieses nicht gespeicherten Dokuments fehlt. Es kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Die Starteinstellung für das Wiederherstellungsfenster konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Das wiederhergestellte Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Dokument wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Schließen Sie %1, bevor Sie es ersetzen.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatischer Wiederherstellungs-Snapshot</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Wiederherstellungsvorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Wiederherstellungsquelle wird gesichert...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Die Datei wurde gespeichert, aber ihr Wiederherstellungs-Snapshot konnte nicht aktualisiert werden.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Wiederherstellungsdateien werden verschoben...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Wiederherstellungs-Snapshot wird gespeichert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Die Quelldaten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Die Quelldaten haben sich geändert, seit dieser Wiederherstellungs-Snapshot erstellt wurde. Die Wiederherstellungsdateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>Der Wiederherstellungs-Snapshot enthält ungültige Tabellenabmessungen.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Diese Datei ist mit ungespeicherten Änderungen geöffnet. Schließen Sie sie, bevor Sie eine Wiederherstellungsentscheidung anwenden.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Wiederherstellungsfenster</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Es wurden keine Wiederherstellungs-Snapshots gefunden.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Snapshot-Zeitpunkt</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Für markierte Dateien:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Nur die wiederhergestellte Version behalten. Die zuletzt gespeicherte Datei löschen.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Nur die zuletzt gespeicherte Version behalten. Ihren Wiederherstellungs-Snapshot löschen.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Beide Versionen behalten. Den ursprünglichen Namen für die wiederhergestellte Version verwenden.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>An die zuletzt gespeicherte Version wird „before_recovery“ angehängt.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Beide Versionen behalten. Den ursprünglichen Namen für die zuletzt gespeicherte Version verwenden.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>An die wiederhergestellte Version wird „recovered“ angehängt.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Wiederhergestellte Dateien</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Zuletzt gespeicherte Dateien</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Für markierte nicht gespeicherte Dokumente:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>In einer nicht gespeicherten Tabelle öffnen.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Verwerfen.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Dieses Fenster gegebenenfalls beim Start anzeigen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Die Originaldatei fehlt. Ihre Wiederherstellungsdaten sind noch verfügbar.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(nicht gespeichertes Dokument)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix wurde nicht ordnungsgemäß beendet, und die folgenden Wiederherstellungs-Snapshots wurden gefunden. Wie möchten Sie damit verfahren?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Dadurch werden die Wiederherstellungsdateien dieser Dokumente gelöscht. Sind Sie sicher?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Dadurch werden die zuletzt gespeicherten Versionen dieser Dateien gelöscht und durch ihre wiederhergestellten Versionen ersetzt. Sind Sie sicher?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Für diese Dateien liegen mehrere ausstehende Snapshots vor. Ihre wiederhergestellten Versionen werden als separate Dateien gespeichert, die Originale bleiben erhalten.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Gespeicherte Versionen ersetzen</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Wiederherstellungsdateien löschen</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Auf %1 von %2 ausgewählten Elementen angewendet.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Die Wiederherstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Zeigen Sie mit der Maus auf einen Dateinamen, um Details zu sehen.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Schließen Sie %1, bevor Sie es ersetzen.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Die Datei konnte für die Wiederherstellung nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Das Ziel ist bereits vorhanden: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Die zuletzt gespeicherte Datei konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Die wiederhergestellte Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Die wiederhergestellte Datei wurde gespeichert, aber die vorherige Version konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Wiederherstellungsdateien werden gelöscht...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Datei wird wiederhergestellt...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>„%1“ ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Der temporäre Ordner ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Der temporäre Ordner „%1“ konnte nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Geben Sie einen Wert ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>„%1“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>„%1“ ist keine gültige Zellposition.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>„%1“ ist kein gültiger Bereich.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>„%1“ ist kein gültiger Spaltenname.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>„%1“ ist keine gültige Zeilennummer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>„%1“ ist kein gültiger Spaltenbuchstabe.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>„%1“ ist keine gültige Spaltennummer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>„%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Die benutzerdefinierte Abfrageprüfung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Prüfungsfehler</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Der Wert erfüllt die erforderlichen Kriterien nicht.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Ungültige ganze Zahl</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Ungültige Zahl</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Skriptverwaltung</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>Automatisch angepasst</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Nicht automatisch angepasst</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Nicht erkennen</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Abgeblendet</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Nicht abgeblendet</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Fixiert</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Nicht fixiert</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Nicht hervorgehoben</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Nicht ignorieren</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Nicht beibehalten</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Schattiert</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Nicht schattiert</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Nicht ausrichten</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Unterdrücken</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Nicht unterdrücken</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Nicht synchronisieren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Nicht schreiben</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parser-Standard</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schreiben</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Mit abschließenden Trennzeichen speichern</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Transponieren der Tabelle beim Speichern ignorieren</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>BOM-Richtlinie für vorhandene Unicode-Dateien</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>BOM-Richtlinie für neue UTF-8-Dateien</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>BOM-Richtlinie für neue UTF-16- und UTF-32-Dateien</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Verhalten bei externer Änderung der Datei</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Externer Texteditor</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Nach jeder Bearbeitung speichern</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Überzählige Zeilen/Spalten beim Speichern entfernen</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Automatischer Wiederherstellungs-Snapshot</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Automatische Vorschläge beim Bearbeiten</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Dateiverarbeitungsmodus</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortierung und Filter beim Aktualisieren der Datei beibehalten</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Navigationstasten im Zelleditor-Bereich verarbeiten</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Sortierung mit Beachtung der Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Datumsreihenfolge</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID-Typ</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tableiste anzeigen</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Werkzeugbereich anzeigen</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Texteditor-Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Datenanalyse-Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Konsolenbereich anzeigen</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Zelleditor-Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Geöffnete Dateien in der Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Ordner in der Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Position des Texteditor-Bereichs</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Position des Datenanalyse-Bereichs</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Position des Konsolenbereichs</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Nach dem Scrollen an Zeile ausrichten</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Nach dem Scrollen an Spalte ausrichten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Leerraum anzeigen</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Editorzustand zwischen Sitzungen beibehalten</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Mindestanzahl der Tabellenzeilen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Mindestanzahl der Tabellenspalten</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Anzahl der Pufferzeilen</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Anzahl der Pufferspalten</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Standardzeilenhöhe</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Standardspaltenbreite</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Minimale Zeilenhöhe für automatische Anpassung</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Minimale Spaltenbreite für automatische Anpassung</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Jede zweite Zeile schattieren</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Jede zweite Spalte schattieren</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Zeile der ausgewählten Hauptzelle hervorheben</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Spalte der ausgewählten Hauptzelle hervorheben</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Außerhalb des Datenbereichs abblenden</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Spaltenbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Zeilenbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Index der ersten Zeile</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Index der ersten Spalte</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Spalten als Buchstaben darstellen</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Anzahl der Kopfzeilen</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Anzahl der Kopfspalten</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Kopfzeilen hervorheben</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Kopfspalten hervorheben</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Kopfzeilen fixieren</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Kopfspalten fixieren</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Teilfenster synchronisieren</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Helles Standarddesign</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Dunkles Standarddesign</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Tabellenschriftart</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Schriftgröße der Tabelle</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Schriftart des Texteditors</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Schriftgröße des Texteditors</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Onlinekarte</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Suche nach Updates aktivieren</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Dateityp für den Import beim Öffnen erkennen</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Warnungen zur automatischen Anpassung unterdrücken</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Speichergrenze für den Rückgängig-Verlauf (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM-Zustand beibehalten</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Immer schreiben</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Nie schreiben</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Stream-Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Schreibschutzmodus</translation>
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
        <translation>Datensatztrennzeichen</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schreiben</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Keine BOM schreiben</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punkt als Dezimaltrennzeichen (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Komma als Dezimaltrennzeichen (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Angedockt</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch aktualisieren.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Nachfragen, was zu tun ist.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorieren (nichts tun).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Zufällig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Zeitlich geordnet (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Globale Einstellungen gelten sofort für alle Dateien.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Standard-Tabelleneinstellungen</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Standard-Tabelleneinstellungen gelten nur für neu geöffnete Dateien.&lt;br&gt;Um Einstellungen der aktuellen Datei zu ändern, verwenden Sie den Bereich „Dateieigenschaften“.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Die Standardwerte aller Einstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Tastenkombination hinzufügen</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Tastenkombination bearbeiten</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Drücken Sie die gewünschte Tastenkombination und klicken Sie dann auf „Speichern“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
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
        <translation>Entf</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild↑</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>Bild↓</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
        <translation>Alternative Tastenkombination hinzufügen</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Klicken, um diese Tastenkombination aufzuzeichnen</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Diese Tastenkombination bearbeiten</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Diese Tastenkombination löschen</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Klicken Sie zum Bearbeiten auf eine Tastenkombination. Weitere fügen Sie mit der Schaltfläche „+“ hinzu, löschen mit „x“.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Standard-Tastenkombinationen wiederherstellen</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Keine Konflikte</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Konflikte werden angezeigt (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Konflikte anzeigen (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Nur Befehle mit Konflikten bei Tastenkombinationen anzeigen.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Keine Konflikte bei Tastenkombinationen gefunden. Klicken Sie, um zur vollständigen Liste zurückzukehren.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Keine Konflikte bei Tastenkombinationen gefunden.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Keine gültige Tastenkombination: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Die Standard-Tastenkombinationen aller Befehle wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Die folgenden Tastenkombinationen sind mehreren Befehlen zugewiesen.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Ohne Auflösung funktionieren diese Tastenkombinationen bei keinem der Befehle.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Möchten Sie trotzdem schließen oder bleiben und sie korrigieren?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Bleiben und korrigieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Alle anderen Dateien schließen</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Alle Dateien oberhalb schließen</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Alle Dateien unterhalb schließen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Ordner im Dateisystem anzeigen</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Terminal im Ordner öffnen</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Ordner aus der Seitenleiste entfernen</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Geöffnete Dateien ausblenden</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Geöffnete Dateien einblenden</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ordner ausblenden</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Ordner einblenden</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Keine Quelltabelle zum Aufteilen.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Es wurde kein Ausgabeordner angegeben.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Der Ausgabeordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Das Aufteilen hat keine Ausgabedateien erzeugt.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Die aufgeteilte Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Aufteilen abgebrochen.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Leer)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Nicht numerisch</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Datei aufteilen – %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Spalte auswählen</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Geben Sie den Namen der Spalte ein:</translation>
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
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Beispiel: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 wird angenommen, wenn nicht ausdrücklich aufgeführt.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Enclosed In Parentheses)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Gleichmäßig aufteilen</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Trennzeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Zeilen pro Datei</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Spalten pro Datei</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Auszuwertende Spalte:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Anfangsbuchstabe</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Numerischer Wert</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Bei jeder Änderung</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Einträge mit gleichem Wert zusammenfassen</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Ausdrücklich festlegen (durch Leerzeichen oder Komma trennen)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Anzahl der Buchstaben pro Gruppe</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Anzahl der Teilungen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Startzeilen (durch Leerzeichen oder Komma trennen):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Ausgewählte Zeilen verwenden</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Startspalten (durch Leerzeichen oder Komma trennen):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Ausgewählte Spalten verwenden</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Leere Zeilen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Anschließende Aktion</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Dateien nach dem Aufteilen öffnen</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Nummeriert</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Nach Zeilen-/Spaltenindizes</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Nach Gruppe</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Position des hinzugefügten Texts</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Dateiparameter</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Parameter der Originaldatei übernehmen</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parser-Standard:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Anzahl der Zeilenteilungen</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Anzahl der Spaltenteilungen</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Diese Dimension</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Ungültige Einstellungen zum Aufteilen</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Ihre Einstellungen zum Aufteilen sind ungültig; wenn Sie fortfahren, gibt es keine Teilungen für %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Die folgenden Dateien sind bereits vorhanden:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>Alle &amp;überschreiben</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Nummer anhängen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Aufteilen fehlgeschlagen</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Keine Quelltabelle verfügbar.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Das Aufteilen konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Das Aufteilen hat keine Ausgabedateien erzeugt.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Datei wird aufgeteilt...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Gespeicherte Filter</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Gespeicherten Filter überschreiben</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ein Filter mit dem Namen „%1“ ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Der Filter konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Zu Filter wechseln:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Keine gespeicherten Filter</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Neuer SQL-Filter</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL-Filter-Befehl:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Der Filter konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filter gespeichert.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Die Datei konnte nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Neuer Filter</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Alle Filter anzeigen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Filter anwenden</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Filter speichern</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Neue SQL-Abfrage</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL-Abfrage-Befehl:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Abfrage ausführen</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Abfrage speichern</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>In Abfrage einfügen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabellen und Spalten</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Gespeicherte Abfragen</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Neue Abfrage</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Alle Abfragen anzeigen</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Gespeicherte Abfrage überschreiben</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Eine Abfrage mit dem Namen „%1“ ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Die Abfrage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Abfrage gespeichert.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Die Abfrage konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Zu Abfrage wechseln:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Keine gespeicherten Abfragen</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Die Datei konnte nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>Die Tabelle „%1“ hat keine Spalten.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Der Qt-SQLite-Treiber ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Das Abfrageergebnis ist zu groß: Ein Ergebnis darf höchstens %1 Zeilen, %2 Spalten, %3 Zellen und %4 MB Text haben.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Es kann nur eine SELECT-Anweisung exportiert werden.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Geben Sie eine SQL-SELECT-Abfrage ein.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Es können nur schreibgeschützte SELECT-Abfragen exportiert werden.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Es können nur Abfragen exportiert werden, die eine Ergebnismenge liefern.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>Die Abfrage hat keine Spalten zurückgegeben.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>Die Abfrage braucht mehr Arbeitsspeicher als die %1 MB, die sie verwenden darf, und wurde gestoppt.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Die Ergebnistabelle konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>Die Spalte „%1“ des Ergebnisses enthält Zeichen, die die Kodierung %2 nicht darstellen kann.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>die Kopie konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Anzahl der Datenpunkte</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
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
        <translation>20. Perzentil</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40. Perzentil</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60. Perzentil</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80. Perzentil</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Spaltentitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Spalten ohne Daten ausblenden</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Gleiche Spalten</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Ausgewählte Zellen</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Auswahl nach Spalten</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Statistik wird berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Alle Tabs anzeigen</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Tableiste ausblenden</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Alle anderen Dateien schließen</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Alle Dateien links schließen</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Alle Dateien rechts schließen</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Keine geöffneten Tabs</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>Die Zelle in Zeile %1, Spalte %2 enthält Zeichen, die die Kodierung %3 nicht darstellen kann. Die Kodierung wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Der Text für die Zelle in Zeile %1, Spalte %2 enthält Zeichen, die die Kodierung %3 nicht darstellen kann. Die Zelle wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Die temporäre Datei „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Die Tabelle wird noch geladen.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Es wurde kein Dateipfad angegeben.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Die CSV-Daten konnten nicht mit gzip komprimiert werden.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Die temporäre gzip-Datei konnte die Zieldatei nicht ersetzen.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Kodierung wird geändert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Datei wird gespeichert...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Zellen mit Zeilenumbrüchen werden gezählt...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Der angeforderte Tabellenbereich ist ungültig.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Es wird bereits eine andere Zelloperation ausgeführt.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Tabellendaten werden zusammengefasst...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Tabellendaten werden gelesen...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Lesen der Tabelle durch das Skript abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Die Tabellendaten konnten nicht an das Skript gesendet werden.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Summe: -      Mittelwert: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Summe: %1      Mittelwert: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Der Seitenbereich wählt keine der %1 Seiten aus.</translation>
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
        <translation>Eine Tabelle darf höchstens %1 Zeilen und %2 Spalten haben.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Zeilenhöhen werden automatisch angepasst...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Spaltenbreiten werden automatisch angepasst...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Diese Datei hat sehr viele Zeilen (%1) und Spalten (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Die automatische Anpassung von Zeilenhöhe und Spaltenbreite ist aktiviert, daher dauert das Laden eine Weile.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Möchten Sie sie deaktivieren?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Diese Datei hat sehr viele Zeilen (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Die automatische Anpassung der Zeilenhöhe ist aktiviert, daher dauert das Laden eine Weile.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Möchten Sie die automatische Anpassung der Zeilenhöhe deaktivieren?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Diese Datei hat sehr viele Spalten (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Die automatische Anpassung der Spaltenbreite ist aktiviert, daher dauert das Laden eine Weile.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Möchten Sie die automatische Anpassung der Spaltenbreite deaktivieren?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>Automatische Anpassung &amp;deaktivieren</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>Automatische Anpassung &amp;beibehalten</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr nachfragen</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Die Tabelle ist schreibgeschützt: Ändern Sie ihren Modus mit „Dateiverarbeitungsmodus festlegen“, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>ihre Filter</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>ihre ausgeblendeten Zeilen und Spalten, die wieder angezeigt werden</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Die Tabelle wurde neu eingelesen (%1), ohne %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>„Nicht speichern“ verwirft die Änderungen und lädt die Datei neu.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Zellen werden mit zufälligen Ganzzahlen gefüllt...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Zellen werden mit zufälligen Dezimalzahlen gefüllt...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Zellen werden mit UUIDs gefüllt...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Zellen werden mit einer Reihe gefüllt...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>ID-Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Filter werden aktualisiert...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wird gesucht...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Wird ersetzt...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Spaltengröße ändern</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Zeilengröße ändern</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Ausgewählte Zellen horizontal verbinden, Rest der Zeile nach links verschieben</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Ausgewählte Zellen horizontal teilen, Rest der Zeile nach rechts verschieben</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Ausgewählte(n) Hyperlink(s) öffnen</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Keine gültigen Links gefunden.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 Links öffnen?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Link mit dem Schema „%1“ öffnen?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Dieser Link verwendet ein URL-Schema, das nicht automatisch geöffnet wird. Das Öffnen kann eine andere Anwendung starten. Fahren Sie nur fort, wenn Sie diesem CSV-Inhalt vertrauen.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>E-Mail an ausgewählte E-Mail-Adressen senden</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Keine gültigen E-Mail-Adressen gefunden.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Datei: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Grund: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Diese Datei enthält ungespeicherte Änderungen.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Möchten Sie die Datei zuerst speichern, die Änderungen verwerfen oder abbrechen?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Zellbearbeitungen werden angewendet...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wird eingefügt...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Ausgewählte Zellinhalte als Tabelle einlesen</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen ein/aus</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Minimale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Minimale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breite der ausgewählten Spalte(n) festlegen</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Höhe der ausgewählten Zeile(n) festlegen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standardzeilenhöhe festlegen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standardspaltenbreite festlegen</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Zeilen-/Spaltengröße ändern</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Zellinhalte werden dupliziert...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Doppelte Zeilen werden gesucht...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Doppelte Spalten werden gesucht...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Zellinhalte werden gelöscht...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Umwandlung in Großbuchstaben...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Umwandlung in Kleinbuchstaben...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Umwandlung in Großschreibung am Wortanfang...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Umwandlung in UpperCamelCase...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Umwandlung in lowerCamelCase...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Umwandlung in UPPER_SNAKE_CASE...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Umwandlung in lower_snake_case...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Umwandlung in Akronyme...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Datums-/Uhrzeitformat wird umgewandelt...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Zahlenformat wird umgewandelt...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Linke Teile der Zellen werden behalten...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Mittlere Teile der Zellen werden behalten...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Rechte Teile der Zellen werden behalten...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Führende Nullen werden entfernt...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Dezimalstellen werden festgelegt...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Zellen werden mit Nullen aufgefüllt...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Zellen werden getrimmt...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Text wird Zellen vorangestellt...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Text wird an Zellen angehängt...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Zellen werden gefüllt...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Inhalt der Hauptzelle wird kopiert...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Terminalbefehle</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Der Prozess konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Der Prozess ist abgestürzt</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Zeitüberschreitung des Prozesses</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Terminalsitzung geschlossen. Starten Sie sie über „Neue Terminalsitzung starten“ im Kontextmenü neu.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Eine interaktive %1-REPL wird in diesem Terminal nicht unterstützt. Führen Sie den Interpreter stattdessen mit Argumenten oder Modulen aus.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: Datei oder Verzeichnis nicht gefunden
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Gesamte Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Letzten Befehl und Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Befehlsverlauf kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Befehlsverlauf löschen</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Laufenden Befehl abbrechen</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Neue Terminalsitzung starten</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Zum Ordner der aktuellen Datei wechseln</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Ausgabe speichern...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Arbeitsverzeichnis öffnen</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Pfad des Arbeitsverzeichnisses kopieren</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Terminalausgabe speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Die Terminalausgabe konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Das Arbeitsverzeichnis %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Kein Ordner der aktuellen Datei verfügbar.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Verzeichnis ist nicht vorhanden: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Das Arbeitsverzeichnis ist bereits %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Arbeitsverzeichnis geändert zu %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Texteditor-Bereich zurück ins Hauptfenster verschieben</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Texteditor-Bereich in einem Fenster öffnen</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL-Abfrage</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-Filter</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Texteditor-Bereich schließen</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 Treffer</numerusform>
            <numerusform>%1 Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Erntemond</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Vintage Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized Dark</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Retro-Grün</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Graustufen dunkel</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Graustufen hell</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>None More Black</translation>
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
        <translation>Leuchtendes Rot</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Nachtblau</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Kind of Blue</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Vintage Hell</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Samtviolett</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Tutorial schließen</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutorial – %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Filter werden angewendet...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Filter werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Zellinhalte werden dupliziert...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Zellinhalte werden verschoben...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Zelloperation wird abgebrochen...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Zelloperation wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Spalten werden dupliziert...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Duplizierte Spalten werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Zeilen werden dupliziert...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Duplizierte Zeilen werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Zeilen werden eingefügt...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Spalten werden eingefügt...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Eingefügte Zeilen werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Eingefügte Spalten werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wird eingefügt...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Einfügen wird abgebrochen...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Einfügen wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Herausgefilterte/ausgeblendete Daten werden entfernt...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Entfernen herausgefilterter/ausgeblendeter Daten wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Spalten werden entfernt...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Entfernte Spalten werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Zeilen werden entfernt...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Entfernte Zeilen werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Zeilenumbrüche ersetzen</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Wird sortiert...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Sortierung wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Sortierung wird abgebrochen...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Aufheben der Sortierung wird abgebrochen...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Zellen werden geteilt...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Zellen werden verbunden...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>Der Rückgängig-Verlauf hat seine Speichergrenze erreicht: Ältere Schritte können nicht mehr rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Leere Zellen ausschließen</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Gleiche Spalte</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Ausgewählte Spalte</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Ausgewählte Werte einbeziehen</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Ausgewählte Werte ausschließen</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter entfernen</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Eindeutige Werte werden berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Eindeutige Werte werden sortiert...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Zum Filtern nach den ausgewählten Werten ist ein Ergebnis mit einer Spalte erforderlich.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch erkanntes Format</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO-8601-Format</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO-8601-Format (nur Datum)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix-Zeit (Sekunden)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix-Zeit (Millisekunden)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel-Format</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Für diesen Vorgang ist nicht genügend Arbeitsspeicher vorhanden: Seine %1 Zellen benötigen etwa %2 MB, frei sind %3 MB.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Wählen Sie einen Texteditor aus.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Programme (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Alle Dateien(*)</translation>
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
        <translation>ISO 8859-1 (Westeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Mitteleuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Südeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Nordeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (Lateinisch/Kyrillisch)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (Lateinisch/Arabisch)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (Lateinisch/Griechisch)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (Lateinisch/Hebräisch)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (Türkisch)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (Nordisch)</translation>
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
        <translation>ISO 8859-16 (Südosteuropäisch)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Mitteleuropäisch)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (Kyrillisch)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Westeuropäisch, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (Griechisch)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (Türkisch)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (Hebräisch)</translation>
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
        <translation>Windows-1258 (Vietnamesisch)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (Koreanisch)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (Koreanisch)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (Japanisch)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (Japanisch)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (Japanisch)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (Chinesisch)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (Chinesisch)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (Chinesisch)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (Ukrainisch)</translation>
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
        <translation>Datensatztrennzeichen</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Nur Trennzeichen</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Alle in Anführungszeichen</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Sparsam in Anführungszeichen</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII-getrennte Werte</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Stream-Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Vorschaumodus</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Schreibschutzmodus</translation>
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
        <translation>(Plattform)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Ungültiger Standard</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM-Zustand beibehalten</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>BOM immer schreiben</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM nie schreiben</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Vorhandenen BOM-Zustand beibehalten</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM schreiben</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Keine BOM schreiben</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Keine Zelle ausgewählt)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Zelle %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punkt als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Komma als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Angedockt</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Zufällig (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Zeitlich geordnet (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterverwaltung</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Der Eintrag „%1“ konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Das Archiv „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Der ZIP-Pfad ist leer.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Es wurden keine Dateien zum Archivieren angegeben.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Der Archivordner „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Der Basisordner „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Die ZIP-Fortschrittsrückrufe konnten nicht registriert werden</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Das Erstellen der ZIP-Datei wurde abgebrochen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Die Datei „%1“ ist nicht vorhanden oder keine reguläre Datei.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Die Datei „%1“ liegt nicht im Basisordner „%2“.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Die Datei „%1“ hat einen leeren Archivpfad ergeben.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Die Datei „%1“ ergibt den unsicheren Archivpfad „%2“.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Doppelter Archiveintrag „%1“.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Die Quelldatei „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Der Archiveintrag „%1“ konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Das Archiv konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Das Archiv „%1“ ist nicht vorhanden oder keine Datei.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Der Ausgabeordner ist leer.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Der Ausgabeordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Die Archiveinträge konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Das Archiv hat %1 Einträge und überschreitet damit die Grenze von %2 Einträgen.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Entpacken des Archivs abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Informationen zum Eintrag an Index %1 konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>Der Archiveintrag an Index %1 hat keinen Namen.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Unsicherer absoluter Eintragspfad „%1“ blockiert.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Eintrag mit Pfadüberschreitung „%1“ blockiert.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Eintrag blockiert, der aus dem Ausgabeordner „%1“ herausführt.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Der Archiveintrag „%1“ ist %2 Bytes groß und überschreitet damit die Entpackgrenze von %3 pro Datei.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Das Entpacken des Archivs würde die Gesamtgrößengrenze von %1 überschreiten.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Der übergeordnete Ordner für „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Der Eintrag „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Die Ausgabedatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Der Archiveintrag „%1“ überschreitet die Entpackgrenze von %2 pro Datei.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Das Entpacken des Archivs überschreitet die Gesamtgrößengrenze von %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Die entpackte Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Das Archiv konnte nicht geschlossen werden</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Der Eintrag an Index %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry erfordert einen Zielpuffer.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Der Name des Archiveintrags ist leer.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Unsicherer Archiveintragspfad „%1“ blockiert.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Der Archiveintrag „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Der Archiveintrag „%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Der Archiveintrag „%1“ ist %2 Bytes groß und überschreitet damit die Lesegrenze von %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Der Archiveintrag „%1“ überschreitet die Lesegrenze von %2.</translation>
    </message>
</context>
</TS>
