<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Ringraziamenti:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versione %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. I file della libreria sono inclusi. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Codice sorgente qui</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo sconosciuto</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Di questo file è stata caricata solo una parte, quindi salvarlo con il suo nome lo ridurrebbe a quella parte. Salvarlo con un altro nome.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Il salvataggio è stato annullato.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Impossibile scrivere il file per intero.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Impossibile leggere il file per intero, quindi la tabella non è stata salvata.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Il file di salvataggio temporaneo non ha potuto sostituire il file originale.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Memoria insufficiente per caricare questo file.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Impossibile leggere il file per intero (%1 di %2 byte)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Il file ha più righe di quante una tabella possa contenerne (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Una riga del file ha più celle di quante una tabella possa contenerne.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>La riga %1 è lunga %2; non è possibile caricare una riga di oltre 4 GiB.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Le righe da %1 a %2 sono lunghe %3 in tutto; non è possibile caricare 1024 righe consecutive per oltre 4 GiB.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>La codifica %1 non è disponibile su questo sistema, quindi non è possibile leggere il file con essa.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Impossibile leggere il file per intero (%1 di %2 byte).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Impossibile leggere il file per intero.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Impossibile scrivere la base di ripristino.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nessun percorso di file specificato.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Impossibile caricare il file: la riga %1 ha %2 celle e una tabella di %3 × %4 celle richiede circa %5 di memoria.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Impossibile caricare il file: la posizione della sua %1 cella richiede circa %2 di memoria e ne sono disponibili circa %3.</numerusform>
            <numerusform>Impossibile caricare il file: le posizioni delle sue %1 celle richiedono circa %2 di memoria e ne sono disponibili circa %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Il file è stato modificato o rimosso dopo l&apos;apertura, quindi non è possibile salvare la tabella a partire da esso.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Il file è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Una tabella aperta in sola lettura può essere salvata solo nella codifica del suo file.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Il file da cui è stata caricata la tabella è cambiato sul disco, quindi la tabella non è stata salvata.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Impossibile leggere le celle dal file da cui è stata caricata la tabella, quindi la tabella non è stata salvata.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Impossibile ricaricare il file salvato.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Il file è cambiato durante il caricamento.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Comando dell&apos;editor di testo:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Vai al file:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Il file &quot;%1&quot; è stato rimosso.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Questo file è stato modificato esternamente, ma ci sono modifiche non salvate.

Ricaricare il file o ignorare le modifiche esterne?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Questo file è stato modificato esternamente.

Ricaricarlo?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Non ricaricare</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamento quando il file viene modificato esternamente:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Aggiorna automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Chiedi cosa fare.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignora (non fare nulla).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Nessun file da aprire.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Impossibile aprire l&apos;editor di testo esterno.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Separatori delle migliaia</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Apri terminale</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>La configurazione delle finestre non è stata letta: %1
Il file resta invariato, quindi le modifiche di questa esecuzione alla disposizione delle finestre, ai file e alle cartelle recenti non vengono conservate.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Impossibile salvare le preferenze in %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Impossibile salvare le preferenze in questi file:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferenze non salvate</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Sessione dell&apos;editor</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>La sessione dell&apos;editor non è stata ripristinata per intero: riapre al massimo %1 finestre e al massimo %2 schede in ogni riquadro.
Finestre escluse: %3
Schede escluse: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>La sessione dell&apos;editor non è stata ripristinata: %1</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La versione %1 è disponibile per il download.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Questa è una nuova versione principale. Porta miglioramenti significativi nelle seguenti aree:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Prestazioni
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Analisi dei dati
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Funzioni di modifica
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Aspetto
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Tutti i piccoli dettagli per migliorare l&apos;esperienza
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Per saperne di più, fare clic sul pulsante di download.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Non avvisare più all&apos;avvio per questa versione.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Al momento non ci sono aggiornamenti disponibili.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Controlla aggiornamenti - Errore di rete</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Impossibile trovare la cartella del file.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix non è riuscito ad aprire il Prompt dei comandi.</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Installazione del plug-in non riuscita</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Impossibile installare il plug-in:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Installazione del plug-in in corso...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Installazione del plug-in</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Disinstallazione del plug-in non riuscita</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Impossibile disinstallare il plug-in &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Caricamento del plug-in non riuscito</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Comando plug-in</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Questa scorciatoia è in conflitto con i seguenti comandi:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Se il conflitto non viene risolto, la scorciatoia non funzionerà su nessuno dei comandi in conflitto.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Torna indietro e modifica</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Modifica in &amp;Scorciatoie</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>Salva &amp;comunque</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registro delle modifiche - %1</translation>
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
        <translation>Nessun punto vicino.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Nessun grafico vicino.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Intervallo: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Nessun intervallo.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Nessuna fetta.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Ripristina gli assi predefiniti</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salva come file</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Attiva/disattiva tacche X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Attiva/disattiva griglia X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Attiva/disattiva tacche Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Attiva/disattiva griglia Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostra legenda</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Ridisegno del grafico...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Aggiungi colonne selezionate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Cancella dati</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salva come file</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Asse orizzontale (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Asse verticale (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Tipo di grafico</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Grafico a dispersione</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Grafico a torta</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostra legenda</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Titolo X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Min X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Max X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Titolo Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Min Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Max Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Ripristina X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Ripristina Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Tacche X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Griglia X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Tacche Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Griglia Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Equazione e R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Mostra punti dati</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Troppi punti dati per una visualizzazione efficiente.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Larghezza intervallo:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Numero di intervalli:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Istogramma cumulativo</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Impila variabili Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Mostra etichette accanto alle fette</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Mostra valore</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Mostra percentuale</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Ordina per dimensione</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Grafico a dispersione</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Torta</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Copia grafico %1 negli Appunti</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Salva grafico %1 su file - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Formato file:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Stampa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Colore del tema</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizzato:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Testo e linee</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Opposto dello sfondo</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Seleziona colore di sfondo</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Seleziona colore del testo</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Qualità (con perdita)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Includi più risoluzioni</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Scalabile (senza dimensioni fisse)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Dimensioni fisse</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Resa del testo</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Mantieni come testo</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Converti in tracciati</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> cifre decimali</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Precisione delle coordinate:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>File JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>File BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>File TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>File WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>File ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>File SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il grafico in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il grafico in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Il grafico non esiste più.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Memoria insufficiente per un&apos;immagine di %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Esportazione grafico</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Esportato da %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>È richiesto un insieme di dati per l&apos;asse X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Aggiornamento del grafico...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Calcolo dell&apos;istogramma...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Il disegno del grafico è stato interrotto.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 richiedono dati numerici o di data/ora sull&apos;asse X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>I grafici a dispersione</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>I grafici a linee</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 richiedono dati non numerici sull&apos;asse X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>I grafici a torta</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>I grafici a barre</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Aggiungere insiemi di dati per creare un grafico.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Grafico a dispersione</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Grafico a torta</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Numero di campi</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Numero di campi non vuoti</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Numero di campi vuoti</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Percentuale di campi non vuoti</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Lunghezza minima del campo</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Lunghezza massima del campo</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titolo della colonna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatori delle migliaia</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Stesse colonne</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calcolo dell&apos;analisi...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Nessun file selezionato</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Avvio comandi</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di analisi:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleziona colonna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>File supportati (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Anteprima - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%1 di %2 riga mostrate)</numerusform>
            <numerusform> (%1 di %2 righe mostrate)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Seleziona file per la colonna %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Scegliere tra le schede aperte, i file recenti o le cartelle della barra laterale.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Digitare il nome della colonna:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Seleziona solo questo valore (il clic destro fa lo stesso).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Strumenti colonna</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro per modello</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analisi della colonna</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valori univoci</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Elenco valori</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Valori delle prime %L1 righe; i valori più in basso restano visibili.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>La riga di comando è troppo lunga per essere passata all&apos;istanza di Zelbrix in esecuzione.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Impossibile passare la riga di comando all&apos;istanza di Zelbrix in esecuzione.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Verifica le dipendenze e l&apos;ABI dei plug-in nativi, poi esce.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Avvia senza caricare i plug-in.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Verifica il runtime TLS incluso nel pacchetto ed esce.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Imposta la larghezza della finestra.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Imposta l&apos;altezza della finestra.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Imposta WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y o +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Imposta la posizione x della finestra.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Imposta la posizione y della finestra.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Sostituisce il delimitatore di apertura. Usare tab, space, semicolon, none o un carattere.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Sostituisce la codifica di apertura.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Sostituisce lo standard di analisi.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Modalità di apertura: edit, stream-edit o read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Va a una cella con la sintassi di Vai alla cella.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Tratta gli argomenti restanti come percorsi.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Uso: zelbrix [opzioni] [file-o-cartelle]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS supportato: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Backend TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Versione di compilazione della libreria TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Versione di runtime della libreria TLS: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Convalida del runtime TLS non riuscita: non è stato trovato alcun backend TLS funzionante.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT deve indicare una cartella assoluta e scrivibile: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Apri file recente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Salva file con nome</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Salva dati visibili con nome</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Chiudi file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Chiudi cartella</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importa da JSON, XML o Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Esporta in JSON, XML o Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Ricarica file</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>File/Ricarica</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Ricarica file con parametri diversi</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Imposta parametri per il salvataggio del file</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>File/Opzioni di salvataggio</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copia percorso del file negli Appunti</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>File/Informazioni sulla posizione del file</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copia percorso della cartella negli Appunti</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copia nome del file negli Appunti</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Dividi file</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Duplica file</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Sposta file</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Mostra file nel file system</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Apri terminale esterno nella cartella del file</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Apri file nell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Apri finestra di ripristino</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Taglia cella/e</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Copia cella/e</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copia cella/e con intestazione</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Copia cella/e in Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Copia cella/e in HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Incolla cella/e</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Incolla cella/e (speciale)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Modifica celle selezionate</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Termina modifica</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Suggerimento automatico</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Sposta contenuto celle in alto</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Dati/Sposta</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Sposta contenuto celle in basso</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Sposta contenuto celle a sinistra</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Sposta contenuto celle a destra</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Sposta riga/e in alto</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Sposta riga/e in basso</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Sposta colonna/e a sinistra</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Sposta colonna/e a destra</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Sposta contenuto celle in ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Sposta riga/e subito sopra la riga ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Sposta colonna/e a sinistra della colonna ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Inserisci riga/e sopra</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Dati/Inserisci</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Inserisci colonna/e a sinistra</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Inserisci riga/e sotto</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Inserisci colonna/e a destra</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Inserisci più righe sopra</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Inserisci più colonne a sinistra</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Inserisci celle, sposta il resto della riga a destra</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Inserisci celle, sposta il resto della colonna in basso</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Cancella contenuto celle</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Dati/Elimina</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Elimina riga/e</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Elimina colonna/e</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Elimina righe duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Elimina colonne duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Elimina righe duplicate (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Elimina colonne duplicate (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Elimina righe vuote</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Elimina colonne vuote</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Elimina righe vuote (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Elimina colonne vuote (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Elimina celle selezionate, sposta il resto della riga a sinistra</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Elimina celle selezionate, sposta il resto della colonna in alto</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Elimina celle selezionate e il resto delle loro righe</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Elimina celle selezionate e il resto delle loro colonne</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Elimina tutti i dati esclusi dal filtro e nascosti</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplica contenuto celle in ...</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Dati/Duplica</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplica contenuto celle selezionate in alto</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplica contenuto celle selezionate in basso</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplica contenuto celle selezionate a sinistra</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplica contenuto celle selezionate a destra</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplica riga/e</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplica colonna/e</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplica riga/e più volte</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplica colonna/e più volte</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ordina colonna selezionata - Crescente</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Dati/Ordina</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ordina colonna selezionata - Decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ordina riga selezionata - Crescente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ordina riga selezionata - Decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ordina celle selezionate orizzontalmente - Crescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ordina celle selezionate orizzontalmente - Decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ordina celle selezionate verticalmente - Crescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ordina celle selezionate verticalmente - Decrescente</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Aggiungi filtro</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Dati/Filtro</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Aggiungi filtro con espressioni regolari</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nuovo filtro SQL</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Visualizza/modifica filtro/i</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Applica filtro salvato</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Filtro rapido sulla colonna selezionata</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Filtro SQL rapido</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtra riga selezionata</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtra colonna selezionata</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtra riga selezionata con espressioni regolari</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtra colonna selezionata con espressioni regolari</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtra riga/e selezionata/e con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtra colonna/e selezionata/e con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Rimuovi singoli filtri</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Rimuovi tutti i filtri</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Aggiorna filtri</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Nascondi riga/e selezionata/e</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Dati/Nascondi/Mostra</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Nascondi colonna/e selezionata/e</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Nascondi tutto tranne la riga/e selezionata/e</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Nascondi tutto tranne la colonna/e selezionata/e</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Nascondi righe vuote</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Nascondi colonne vuote</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Mostra tutte le righe nascoste</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Mostra tutte le colonne nascoste</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Mostra righe nascoste nella selezione</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Mostra colonne nascoste nella selezione</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Mostra righe vuote</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Mostra colonne vuote</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Trasponi tabella</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Dati/Trasponi</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Trasponi celle selezionate</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Maiuscolo</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Dati/Maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscolo</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali maiuscole</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>CamelCase con iniziale maiuscola</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>camelCase con iniziale minuscola</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>SNAKE_CASE in maiuscolo</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>snake_case in minuscolo</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Converti in acronimo</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Riempi di zeri i numeri interi</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Dati/Numeri</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Converti formato numerico</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Rimuovi zeri iniziali</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Riempi celle selezionate con interi casuali</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Riempi celle selezionate con decimali casuali (float)</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Imposta numero di decimali</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Converti formato data/ora</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Dati/Data e ora</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Riempi celle selezionate con data/ora corrente (adesso)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copia contenuto della cella principale in tutte le celle selezionate</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Dati/Più celle</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Riempi celle selezionate con una serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Rimodella celle selezionate per righe</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Rimodella celle selezionate per colonne</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unisci celle selezionate orizzontalmente</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Dati/Manipolazione stringhe</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unisci celle selezionate verticalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unisci celle selezionate orizzontalmente, sposta il resto della riga a sinistra</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Dividi celle selezionate orizzontalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Dividi celle selezionate verticalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividi celle selezionate orizzontalmente, sposta il resto della riga a destra</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Mantieni solo la parte sinistra delle celle selezionate</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Mantieni solo la parte centrale delle celle selezionate</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Mantieni solo la parte destra delle celle selezionate</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Anteponi al contenuto delle celle</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Accoda al contenuto delle celle</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Elimina spazi dalle celle selezionate</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Riempi celle selezionate con UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Rimuovi righe e colonne superflue</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Aggiungi o aggiorna colonna ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizza contenuto delle celle selezionate come tabella</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nuova query SQL</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Seleziona intervallo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Seleziona dalla cella principale a ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Seleziona in alto</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Seleziona in basso</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleziona a sinistra</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Seleziona a destra</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Seleziona in alto per blocco</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Seleziona in basso per blocco</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Seleziona a sinistra per blocco</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Seleziona a destra per blocco</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Seleziona fino all&apos;inizio della colonna (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Seleziona fino alla fine della colonna</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Seleziona fino all&apos;inizio della riga (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Seleziona fino alla fine della riga</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Seleziona intera/e colonna/e</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Seleziona intera/e colonna/e (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Seleziona intera/e riga/e</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Seleziona intera/e riga/e (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Seleziona intera tabella</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Sposta selezione in alto</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Sposta selezione in basso</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Sposta selezione a sinistra</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Sposta selezione a destra</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Sposta selezione in alto per blocco</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Sposta selezione in basso per blocco</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Sposta selezione a sinistra per blocco</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Sposta selezione a destra per blocco</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inverti selezione per righe (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inverti selezione per colonne (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Seleziona righe duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Seleziona colonne duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Seleziona righe duplicate (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Seleziona colonne duplicate (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Aggiungi corrispondenza successiva alla selezione</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Seleziona tutte le corrispondenze</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Trova/sostituisci in tutti i file aperti</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Trova corrispondenza successiva</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Trova corrispondenza precedente</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Trova tutte le corrispondenze</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Sostituisci corrispondenza successiva</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Sostituisci corrispondenza precedente</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Sostituisci tutte le corrispondenze</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Mostra proprietà del file</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Mostra gestione filtri</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Imposta altezza righe selezionate</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Visualizza/Dimensioni griglia</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Imposta larghezza colonne selezionate</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Imposta righe di intestazione fino alla riga selezionata</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Visualizza/Intestazioni</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Imposta colonne di intestazione fino alla colonna selezionata</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Imposta intestazioni fino alla cella selezionata</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Rimuovi righe di intestazione</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Rimuovi colonne di intestazione</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Rimuovi tutte le intestazioni</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Attiva/disattiva blocco righe e colonne di intestazione</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Aggiungi nuovo riquadro sopra</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Visualizza/Riquadri</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Aggiungi nuovo riquadro sotto</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Aggiungi nuovo riquadro a sinistra</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Aggiungi nuovo riquadro a destra</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Invia file corrente al riquadro sopra</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Invia file corrente al riquadro sotto</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Invia file corrente al riquadro a sinistra</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Invia file corrente al riquadro a destra</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Rimuovi riquadro corrente</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Mostra un solo riquadro</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Mostra 2 colonne di riquadri</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Mostra 3 colonne di riquadri</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Mostra 4 colonne di riquadri</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Mostra 2 righe di riquadri</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Mostra 3 righe di riquadri</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Vai al riquadro sopra</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Vai al riquadro sotto</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Vai al riquadro a sinistra</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Vai al riquadro a destra</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Vai al riquadro 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Vai al riquadro 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Vai al riquadro 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Vai al riquadro 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Vai al riquadro 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Vai al riquadro 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Vai al riquadro 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Vai al riquadro 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Vai al riquadro 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Vai al riquadro 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Avvio comandi</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Apri finestra di analisi file</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statistiche - Colonne selezionate</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistiche - Tutte le colonne</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistiche - Celle selezionate</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistiche - Celle selezionate per colonne</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Analisi colonne - Colonne selezionate</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Analisi colonne - Tutte le colonne</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valori univoci - Colonna selezionata</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabella pivot - Colonne selezionate</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Grafico - Colonne selezionate</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Grafico a dispersione - Colonne selezionate</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Grafico a linee - Colonne selezionate</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Istogramma - Colonne selezionate</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Grafico a barre - Colonne selezionate</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Grafico a torta - Colonne selezionate</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Ricerca colonna</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Confronta e riconcilia colonne</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Vai alla colonna per nome</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Vai alla cella</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Vai al file</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Passa alla scheda a destra</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Passa alla scheda a sinistra</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Scorri in alto di una schermata</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Scorri in basso di una schermata</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Scorri a sinistra di una schermata</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Scorri a destra di una schermata</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Scorri all&apos;inizio</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Scorri alla fine</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Scorri all&apos;estrema sinistra</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Scorri all&apos;estrema destra</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Vai in alto di una schermata</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Vai in basso di una schermata</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Vai a sinistra di una schermata</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Vai a destra di una schermata</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Vai all&apos;estrema sinistra</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Vai all&apos;estrema destra</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Apri collegamento/i ipertestuale/i selezionato/i</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Invia e-mail agli indirizzi selezionati</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Cerca sul Web i termini selezionati</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Cerca sulla mappa i luoghi selezionati</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Modifica scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Modifica opzioni delle estensioni di file</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Gestisci plug-in</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Apri cartella del file delle preferenze</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Apri cartella dei dati dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Richiedi una funzione</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Partecipa a un sondaggio</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Commenti generali/domande</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Apri tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Ripristina tutorial predefinito</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Visualizza registro delle modifiche</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Chiudi tutti i file tranne quello corrente</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Passa alla scheda 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Passa alla scheda 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Passa alla scheda 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Passa alla scheda 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Passa alla scheda 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Passa alla scheda 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Passa alla scheda 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Passa alla scheda 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Passa alla scheda 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Passa alla scheda 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Ricarica file con delimitatore</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Ricarica file con codifica</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Ricarica file con standard di analisi</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Imposta delimitatore per il salvataggio del file</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Imposta fine riga per il salvataggio del file</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Imposta codifica per il salvataggio del file</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Imposta standard di analisi per il salvataggio del file</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Attiva/disattiva scrittura BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Attiva/disattiva salvataggio con delimitatori finali</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Attiva/disattiva ignora trasposizione della tabella durante il salvataggio</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Imposta criterio BOM per i file Unicode esistenti</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Imposta criterio BOM per i nuovi file UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Imposta criterio BOM per i nuovi file UTF-16 e UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Imposta comportamento quando il file viene modificato esternamente</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Imposta editor di testo esterno</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Attiva/disattiva salvataggio dopo ogni modifica</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Attiva/disattiva rimozione di righe/colonne superflue al salvataggio del file</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Attiva/disattiva salvataggio automatico dell&apos;istantanea di ripristino</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Attiva/disattiva suggerimento automatico durante la modifica</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Imposta modalità di gestione dei file</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Attiva/disattiva mantieni ordinamento e filtri all&apos;aggiornamento del file</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Attiva/disattiva uso dei tasti di navigazione da parte del pannello editor di celle</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Attiva/disattiva ordinamento con distinzione tra maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Imposta formato numerico</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Imposta ordine della data</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Imposta tipo di UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Attiva/disattiva mostra barra delle schede</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Attiva/disattiva mostra barra laterale</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Attiva/disattiva mostra pannello utilità</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Attiva/disattiva mostra pannello editor di testo</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Attiva/disattiva mostra pannello analisi dati</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Attiva/disattiva mostra pannello console</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Attiva/disattiva mostra pannello editor di celle</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Attiva/disattiva mostra file aperti nella barra laterale</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Attiva/disattiva mostra cartelle nella barra laterale</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Imposta posizione del pannello editor di testo</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Imposta posizione del pannello analisi dati</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Imposta posizione del pannello console</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Attiva/disattiva aggancio alla riga dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Attiva/disattiva aggancio alla colonna dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Imposta lingua</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Attiva/disattiva mostra spazi vuoti</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Attiva/disattiva conserva stato dell&apos;editor tra le sessioni</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Imposta numero minimo di righe della tabella</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Visualizza/Dimensioni tabella</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Imposta numero minimo di colonne della tabella</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Imposta numero di righe di riserva</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Imposta numero di colonne di riserva</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Imposta altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Imposta larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Attiva/disattiva adattamento automatico altezza righe</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Attiva/disattiva adattamento automatico larghezza colonne</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Imposta altezza minima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza minima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Imposta altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Attiva/disattiva ombreggiatura a righe alterne</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Visualizza/Aspetto griglia</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Attiva/disattiva ombreggiatura a colonne alterne</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Attiva/disattiva evidenziazione riga della cella selezionata principale</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Attiva/disattiva evidenziazione colonna della cella selezionata principale</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Attiva/disattiva sbiadimento fuori dall&apos;area dati</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Attiva/disattiva mostra etichette di colonna</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Visualizza/Etichette di riga e colonna</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Attiva/disattiva mostra etichette di riga</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Imposta indice della prima riga</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Imposta indice della prima colonna</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Attiva/disattiva rappresenta colonne come lettere</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Imposta numero di righe di intestazione</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Imposta numero di colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Attiva/disattiva evidenziazione righe di intestazione</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Attiva/disattiva evidenziazione colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Attiva/disattiva blocco righe di intestazione</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Attiva/disattiva blocco colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Attiva/disattiva sincronizzazione riquadri</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Imposta tema</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Visualizza/Tema</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Imposta tema chiaro predefinito</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Imposta tema scuro predefinito</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Imposta carattere della tabella</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Visualizza/Carattere</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Imposta dimensione carattere della tabella</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Imposta carattere dell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Imposta dimensione carattere dell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Imposta motore di ricerca</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Imposta mappa online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Attiva/disattiva controllo aggiornamenti</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Attiva/disattiva rilevamento tipo di file importato all&apos;apertura del file</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Attiva/disattiva sopprimi avvisi di adattamento automatico</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor di testo</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Sposta riga in alto</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Apri nell&apos;editor di testo esterno</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Sposta riga in basso</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Inserisci riga sotto</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Seleziona riga corrente</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Inserisci riga sopra</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Elimina fino alla fine della riga</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Seleziona parola</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Duplica riga</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Seleziona tutte le parole</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Unisci riga sottostante</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Commenta riga</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Aumenta rientro riga</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Riduci rientro riga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nuovo filtro</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Editor filtri SQL</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Vai al filtro</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nuova query</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Editor query SQL</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Vai alla query</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Confronta e riconcilia colonne - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Colonna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Colonna B</translation>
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
        <translation>Opzioni di confronto</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Elimina spazi iniziali e finali</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Aggiungi colonne mancanti</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Elimina righe</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Seleziona celle</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Aggiungi celle a B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Aggiungi le colonne di A che non esistono in B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Unisci colonne in B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Elimina righe in A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Elimina righe in B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Seleziona celle in A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Seleziona celle in B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Unisci colonne di A in B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Unisci colonne di B in A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Aggiungi le colonne che non esistono nel file di destinazione</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Aggiungi celle ad A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Aggiungi le colonne di B che non esistono in A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Unisci colonne in A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annulla ultima modifica</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Annulla tutte le modifiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selezionare un file e una colonna sia per A sia per B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Confronto delle colonne...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Confronto annullato.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Solo A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Sia in A sia in B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Solo B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Confronto completato. Trovati %1 valori univoci.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Solo A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>Sia in A sia in B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Solo B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Caricamento del file per la colonna %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Caricamento di %1 per la colonna %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Caricamento annullato.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>impossibile scrivere il file per intero (il disco potrebbe essere pieno)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Avvia console</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Riporta il pannello console nella finestra principale</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Apri il pannello console in una finestra</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Nessuna console</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Chiudi pannello console</translation>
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
        <translation>Impossibile scrivere &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>La colonna %1 non ha intestazione; le sue celle sono state scritte sotto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>La colonna &apos;%1&apos; è stata scritta come &apos;%2&apos;, poiché il percorso di un&apos;altra colonna prosegue sotto di essa.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>L&apos;intestazione di colonna &apos;%1...&apos; ha più di %2 livelli.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Esportazione JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Esportazione XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Questa origine non può essere convertita in tabella.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Importare questa origine JSON richiederebbe circa %1 di memoria, più dei %2 disponibili.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Impossibile analizzare l&apos;origine JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>L&apos;origine JSON è annidata oltre %1 livelli, il massimo che un&apos;importazione legge.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>L&apos;origine produrrebbe una tabella troppo grande da importare (%1 righe, %2 colonne).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Impossibile salvare il file importato.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Impossibile analizzare l&apos;origine XML: %1 (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Un elemento dell&apos;origine XML ha %1 attributi, più delle %2 colonne create da un&apos;importazione (riga %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Un elemento dell&apos;origine XML ha %1 attributi in %2 caratteri, più dei %3 che un&apos;importazione legge in un tag così lungo (riga %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>L&apos;origine XML è annidata oltre %1 livelli, il massimo che un&apos;importazione legge.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Memoria insufficiente per importare questa origine.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Memoria insufficiente per leggere questa cartella di lavoro.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>La cella nella riga %1, colonna %2 contiene caratteri che la codifica %3 non può rappresentare.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Chiudi pannello analisi dati</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analisi colonne</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valori univoci</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tabella pivot</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Riporta il pannello analisi dati nella finestra principale</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Apri il pannello analisi dati in una finestra</translation>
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
        <translation>Virgola (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto e virgola (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra verticale (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separatore di unità</translation>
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
        <translation>Scarica plug-in</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Selezionare i plug-in da scaricare e installare dal catalogo plug-in di %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Cerca plug-in</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Scarica e installa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Caricamento del catalogo plug-in...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Impossibile caricare il catalogo plug-in: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>sono accettati solo indirizzi https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Richiesta del catalogo annullata.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Il catalogo plug-in è troppo grande.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Impossibile caricare il catalogo plug-in. Stato HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 plug-in disponibile.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 plug-in disponibile.</numerusform>
            <numerusform>%1 plug-in disponibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Al momento non sono disponibili plug-in per questa piattaforma.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Funzionalità: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Scarica e installa (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Impossibile creare una cartella temporanea per il download.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Download dei plug-in selezionati...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Download di %1 (%2 di %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Download completato. Installazione dei plug-in selezionati...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>URL di download non valido per %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Impossibile creare il file di download: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>La dimensione scaricata di %1 non corrisponde al catalogo.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Impossibile scrivere il file di download: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Impossibile scaricare %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Impossibile scaricare %1. Stato HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Verifica SHA-256 non riuscita per %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Il catalogo plug-in non contiene alcun plug-in.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>JSON del catalogo plug-in non valido: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Formato del catalogo plug-in non valido.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>ABI del plug-in non compatibile</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Richiede %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>URL di download mancante</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 mancante</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Già installato</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>La versione installata %1 è più recente</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Aggiorna da %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>La versione %1 è già installata. È possibile scaricarla e installarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>Impossibile scrivere &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Nessun foglio fornito per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Nessun percorso del file di output fornito.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Nessun foglio valido fornito per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella di output &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Impossibile creare una cartella temporanea per l&apos;esportazione in Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>L&apos;esportazione in Excel è stata annullata.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Esportazione in Excel - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>File e schede</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Anteprima del file CSV corrente</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opzioni del file Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Rileva automaticamente le date</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Determina come vengono esportati i file con più di %1 righe o %2 colonne.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Gestione dei file di grandi dimensioni:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronca</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Schede separate</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Percorso del file da salvare:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Nome del file da salvare:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Seleziona percorso del file da salvare</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Anteprima del file CSV corrente - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (troncato)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Esportazione in Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Aggiungere almeno un file con un nome di scheda prima di esportare.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Scegliere un percorso e un nome del file da salvare prima di esportare.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Il file seguente esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Esportazione in Excel non riuscita</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Impossibile avviare l&apos;esportazione in Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Esportazione in Excel non riuscita.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Esportazione in Excel riuscita. Mostrare il file nel file system?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Il file è stato esportato, ma non è stato possibile aprire il file system.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Il rilevamento automatico delle date può rallentare molto l&apos;esportazione in Excel per i file di grandi dimensioni.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Questa esportazione contiene circa %1 celle. Il file più grande ha %2 righe. Continuare con il rilevamento delle date attivo?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Disattiva rilevamento date</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Esportazione in Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>L&apos;esportazione in Excel è stata annullata.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Il file Excel &apos;%1&apos; non esiste.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; non è un file Excel OpenXML supportato.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; non è una cartella di lavoro Excel OpenXML valida. Manca &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Impossibile analizzare i metadati della cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>La cartella di lavoro non contiene fogli di lavoro.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Impossibile analizzare le relazioni della cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>La cartella di lavoro contiene più testi condivisi di quanti un&apos;importazione ne legga (al massimo %L1 testi di %L2 caratteri in tutto).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Impossibile analizzare le stringhe condivise: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Impossibile analizzare gli stili della cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Nessuna destinazione fornita per la cartella di lavoro.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>La cartella di lavoro &apos;%1&apos; ha troppe celle da importare.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Nel foglio di lavoro &apos;%1&apos; manca la relazione con la cartella di lavoro.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Il foglio &apos;%1&apos; è troppo grande da importare (%2 righe, %3 colonne).</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>La cartella di lavoro si decomprime in più di %1, troppo per importarla da un file di %2.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Il foglio &apos;%1&apos; fa riferimento a una cella oltre i limiti del foglio (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Impossibile analizzare il foglio &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImport::InflationBudget</name>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation type="vanished">La cartella di lavoro si decomprime in più di %1, troppo per importarla da un file di %2.</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (file locale)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Fogli:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (nascosto)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Non incluso</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Includi</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Percorso del file:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Anteprima del file:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Si è verificato un errore di rete.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Fare clic sul pulsante &lt;b&gt;Scarica&lt;/b&gt; per visitare la pagina di download.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Analisi dati</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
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
        <translation>Parametri delle estensioni di file</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Impostare qui sotto i parametri per le varie estensioni di file.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Ripristina parametri predefiniti</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitatore</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard di analisi</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>Non è JSON, XML o Excel. Impossibile importare.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (file locale)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Impossibile salvare. Tipo di file non valido.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Percorso cartella:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensioni file:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modalità di gestione dei file:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Colonne di intestazione:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Adattamento automatico:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Dim. min. (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Dim. max. (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primo indice:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato numerico:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordine della data:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di analisi:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modalità modifica in flusso</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgola decimale</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mese Giorno Anno</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Giorno Mese Anno</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Anno Mese Giorno</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(non applicabile)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 byte</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametri di caricamento</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametri di salvataggio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Ricarica file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 righe x %L2 colonne</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Si applica solo ai file esistenti.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Si applica solo ai file Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Ha il BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Non ha il BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Si applica solo a Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 riga</numerusform>
            <numerusform>%L1 righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 colonna</numerusform>
            <numerusform>%L1 colonne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nome scheda</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Rimuovi il file dall&apos;esportazione in Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(chiedi)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(nascosto)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtri salvati</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Impossibile scrivere i filtri salvati.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL non valido</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Righe %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Colonne %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Filtri correnti</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Righe e colonne nascoste</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Rimuovi tutti i filtri</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Aggiorna filtri</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtra colonna/e selezionata/e con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Aggiungi filtro</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Aggiungi filtro salvato</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Mostra tutti gli intervalli (svuota elenco intervalli nascosti)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Nascondi righe selezionate</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Nascondi colonne selezionate</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Aggiungi intervallo nascosto</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Modello %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Maiuscole/minuscole (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Espressioni regolari (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Parola intera (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Cella intera (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Solo nelle celle selezionate (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Evidenzia corrispondenze (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Anteprima sostituzione (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Trova tutto</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Sostituisci successivo</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Sostituisci precedente</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Chiudi (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nessuna corrispondenza trovata per &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nessuna corrispondenza trovata.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>1 corrispondenza trovata in 1 file:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>%1 corrispondenza trovata in 1 file:</numerusform>
            <numerusform>%1 corrispondenze trovate in 1 file:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>%1 corrispondenza trovata in %2 file:</numerusform>
            <numerusform>%1 corrispondenze trovate in %2 file:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>%1 corrispondenza trovata:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>%1 corrispondenza trovata:</numerusform>
            <numerusform>%1 corrispondenze trovate:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>Un&apos;altra corrispondenza non è elencata.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>Un&apos;altra corrispondenza (%1) non è elencata.</numerusform>
            <numerusform>Altre %1 corrispondenze non sono elencate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 corrispondenza</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 corrispondenza</numerusform>
            <numerusform> - %1 corrispondenze</numerusform>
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
        <translation>Gestione formule</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Il file compresso &apos;%1&apos; è incompleto (termina a metà dei suoi dati).</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Il file di input &apos;%1&apos; non esiste o non è un file.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Il percorso di output è vuoto.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file di input &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Impossibile aprire il file gzip &apos;%1&apos; in scrittura.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Errore durante la lettura del file di input &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Errore durante la scrittura dell&apos;output gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Errore durante la scrittura dell&apos;output gzip &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Impossibile finalizzare l&apos;output gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Impossibile finalizzare l&apos;output gzip &apos;%1&apos; (errore zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Impossibile sostituire &apos;%1&apos; con l&apos;output gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Il file gzip di input &apos;%1&apos; non esiste o non è un file.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>La decompressione di &apos;%1&apos; è stata annullata.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Impossibile aprire il file gzip &apos;%1&apos; in lettura.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file di output &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Errore durante la scrittura dell&apos;output decompresso &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Errore durante la lettura dei dati gzip da &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Impossibile finalizzare la lettura gzip di &apos;%1&apos; (errore zlib %2).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Il file compresso &apos;%1&apos; si decomprime in almeno %2, più dei %3 liberi in &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Il file compresso &apos;%1&apos; si decomprime in almeno %2, il che lascerebbe meno del 10 % dei %3 liberi in &apos;%4&apos;.</translation>
    </message>
</context>
<context>
    <name>GzipUtils::SpaceBudget</name>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Il file compresso &apos;%1&apos; si decomprime in almeno %2, più dei %3 liberi in &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Il file compresso &apos;%1&apos; si decomprime in almeno %2, il che lascerebbe meno del 10 % dei %3 liberi in &apos;%4&apos;.</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Visualizza/modifica filtro</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Rimuovi filtro</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Mostra righe o colonne nascoste</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Mostra colonne nascoste</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Mostra righe nascoste</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Modifica filtro (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 supera i %2 che un&apos;importazione può leggere.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selezionare uno o più file da aprire.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Importazione da Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Le importazioni da Excel sono supportate solo da file locali.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Importazione da Excel non riuscita</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salva nella cartella</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importazione...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Importazione JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Importazione XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Importazione Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 di %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Queste schede scriverebbero lo stesso file:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Il file seguente esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>I file seguenti esistono già. Sovrascriverli?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Non sovrascrivere</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Le origini seguenti non possono essere importate perché non sono JSON, XML o Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Impossibile salvare il file importato.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Lettura Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importa - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Trascinare qui
i file.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importa da</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>File locali</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametri della tabella</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di analisi:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Salva i file locali nella cartella di origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opzioni di importazione</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Apri i file dopo l&apos;importazione</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Mantieni la struttura originale del file</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Includi fogli Excel nascosti</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Possono essere importati solo indirizzi http e https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Importazione da URL troppo grande</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>L&apos;importazione da URL è stata interrotta perché &quot;%1&quot; supera il limite di %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Il download è stato interrotto perché il server non ha inviato nulla per %1 secondi.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Si è verificato un errore di rete:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Il server remoto ha rifiutato la connessione (il server non accetta richieste).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Il server remoto ha chiuso la connessione prematuramente, prima che l&apos;intera risposta fosse ricevuta ed elaborata.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Il nome host remoto non è stato trovato (nome host non valido).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Timeout della connessione al server remoto.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>L&apos;operazione è stata annullata prima del completamento.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>L&apos;handshake SSL/TLS non è riuscito e non è stato possibile stabilire il canale cifrato.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La connessione è stata interrotta per la disconnessione dalla rete. Tuttavia il sistema ha avviato il roaming verso un altro punto di accesso. La richiesta va inviata di nuovo e sarà elaborata non appena la connessione sarà ristabilita.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La connessione è stata interrotta per la disconnessione dalla rete o per la mancata attivazione della rete.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La richiesta in background non è attualmente consentita dai criteri della piattaforma.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Durante il reindirizzamento è stato raggiunto il limite massimo. Il limite predefinito è 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Durante il reindirizzamento, l&apos;API di accesso alla rete ha rilevato un reindirizzamento da un protocollo cifrato (https) a uno non cifrato (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>La connessione al server proxy è stata rifiutata (il server proxy non accetta richieste).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Il server proxy ha chiuso la connessione prematuramente, prima che l&apos;intera risposta fosse ricevuta ed elaborata.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Il nome host del proxy non è stato trovato (nome host del proxy non valido).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Timeout della connessione al proxy, oppure il proxy non ha risposto in tempo alla richiesta inviata.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Il proxy richiede l&apos;autenticazione per soddisfare la richiesta, ma non ha accettato le credenziali fornite (se presenti).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>L&apos;accesso al contenuto remoto è stato negato (simile all&apos;errore HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>L&apos;operazione richiesta sul contenuto remoto non è consentita.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Il contenuto remoto non è stato trovato sul server (simile all&apos;errore HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Il server remoto richiede l&apos;autenticazione per fornire il contenuto, ma le credenziali fornite non sono state accettate (se presenti).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Era necessario inviare di nuovo la richiesta, ma l&apos;operazione non è riuscita, ad esempio perché non è stato possibile rileggere i dati da caricare.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Impossibile completare la richiesta a causa di un conflitto con lo stato corrente della risorsa.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>La risorsa richiesta non è più disponibile sul server.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>L&apos;API di accesso alla rete non può soddisfare la richiesta perché il protocollo è sconosciuto.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>L&apos;operazione richiesta non è valida per questo protocollo.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Il server ha riscontrato una condizione imprevista che gli ha impedito di soddisfare la richiesta.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Il server non supporta la funzionalità necessaria per soddisfare la richiesta.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Il server al momento non è in grado di gestire la richiesta.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>È stato rilevato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo al proxy.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo al contenuto remoto.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>È stata rilevata un&apos;anomalia nel protocollo (errore di analisi, risposte non valide o impreviste, ecc.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo alla risposta del server.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Nessuna scelta corrisponde a &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Non sono stati acquisiti comandi registrabili.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Questo file sembra contenere dati binari.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Aprirlo come CSV può mostrare contenuto illeggibile. Salvarlo può modificare o danneggiare il file originale.

Aprirlo comunque?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>Apri &amp;comunque</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Questo sembra un file %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Importarlo?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>I file seguenti sono importabili.
Importarli?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Non importare</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Questo file è aperto in Confronta e riconcilia colonne. Chiuderlo lo rimuoverà da quella finestra.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Unione completata.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Sposta file</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Il file non esiste. Salvarlo prima.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Impossibile trovare il file di origine in %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Esiste già un file in quella posizione. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Non sovrascrivere</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Impossibile spostare il file:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modalità modifica in flusso</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>La modalità modifica richiede circa %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Sono disponibili solo %3 MB di memoria.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Aprirlo in una modalità diversa?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Modalità modifica in flusso: richiesti %1 MB. Memoria rimanente: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Modalità sola lettura: richiesti %1 MB. Memoria rimanente: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 richiede circa %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Sono disponibili solo %1 MB di memoria.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Aprirlo in modalità sola lettura?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Richiesti: %1 MB. Memoria rimanente: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Probabilmente la memoria non è sufficiente per aprirlo in nessuna modalità.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Si consiglia di chiudere prima altri file o applicazioni.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Modalità modifica: richiesti %1 MB. Memoria in eccesso: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Modalità modifica in flusso: richiesti %1 MB. Memoria in eccesso: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Modalità sola lettura: richiesti %1 MB. Memoria in eccesso: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Modalità modifica in &amp;flusso</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Modalità sola &amp;lettura</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Modalità modifica</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Questo file non esiste più:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Questo è un file di grandi dimensioni.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Il caricamento potrebbe richiedere del tempo.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Aprire davvero la finestra di esportazione?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Il caricamento potrebbe richiedere del tempo e molta carta.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Aprire davvero la finestra di stampa?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Non aprire</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>La cartella %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Impossibile rinominare la cartella.

Cartella: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Impossibile rinominare il file.

File: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motivo: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Salvataggio del file non riuscito.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

File: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>La cartella è di sola lettura, quindi il file non può essere sostituito in sicurezza; salvarlo altrove.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>File %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>File %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Nessuna estensione (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 è aperto in un&apos;altra scheda.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Salvarci sopra chiude quella scheda.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 cella contiene interruzioni di riga.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 cella contiene interruzioni di riga.</numerusform>
            <numerusform>%1 celle contengono interruzioni di riga.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Impossibile salvare come &lt;b&gt;Solo delimitatore&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 È possibile:&lt;br&gt;&lt;br&gt;- Cambiare lo standard di analisi&lt;br&gt;- Sostituirle&lt;br&gt;- Rimuoverle&lt;br&gt;- Annullare&lt;br&gt;&lt;br&gt;Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Sostituisci le interruzioni di riga con:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Sostituzione personalizzata delle interruzioni di riga:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Selezionare un altro standard di analisi:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tutte le virgolette</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Virgolette sparse</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Questo file è stato modificato esternamente.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Ricaricarlo?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Questo file è stato modificato esternamente, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>ma ci sono modifiche non salvate.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Ricaricare il file o ignorare le modifiche esterne?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Non ricaricare</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Questo file è stato eliminato o spostato da un altro programma.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Le modifiche sono ancora aperte. Salvarle in un altro file?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Più tardi</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Questo file in modifica in flusso è stato modificato esternamente, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Salvare le modifiche in un altro file o ricaricare il file e scartarle?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>File in modifica in flusso modificato esternamente. Ricaricamento...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comandi delimitatore:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comandi codifica:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comandi filtro:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comandi dimensioni tabella:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>L&apos;host dell&apos;avvio comandi non è disponibile.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Nessuna query dell&apos;avvio comandi dei plug-in ha l&apos;id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modifiche alle celle annullate.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Applicazione dei valori delle celle...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Aggiorna automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Chiedi cosa fare.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignora (non fare nulla).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mese Giorno Anno</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Giorno Mese Anno</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Anno Mese Giorno</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgola decimale</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Inserisci dominio personalizzato</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamento quando il file viene modificato esternamente:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordine della data:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato numerico:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modalità di gestione dei file:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Casuale (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordinato nel tempo (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Selezionare il tipo di UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Selezionare un carattere:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Selezionare un carattere per l&apos;editor di testo:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Selezionare un dominio per le mappe:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Selezionare un dominio per il motore di ricerca:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Inserire un indirizzo web come %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Inserire un dominio personalizzato per le mappe:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Esempio: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; È possibile includere la parte della risorsa/chiave del parametro, ad esempio &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; È possibile includere facoltativamente lo schema (&lt;b&gt;https://&lt;/b&gt;) e il prefisso dell&apos;host web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Inserire un dominio personalizzato per il motore di ricerca:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; È possibile includere la parte della risorsa/chiave del parametro, ad esempio &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Se non viene inclusa, si presume che sia &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;È possibile includere facoltativamente lo schema (&lt;b&gt;https://&lt;/b&gt;) e il prefisso dell&apos;host web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Includere la riga di intestazione?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Includi intestazione</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Escludi intestazione</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Come gestire le righe di intestazione?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Il file contiene più righe di intestazione. Markdown consente una sola riga di intestazione.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Usa solo l&apos;ultima riga di intestazione</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Crea una tabella senza intestazioni</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Esempio: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Esempio: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Esempio: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Esempio: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Esempio: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guida:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• La data/ora di esempio è adesso, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Anno: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Mese: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Giorno: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Ora: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, solo formato 24 ore), &lt;b&gt;HH&lt;/b&gt; (05, solo formato 24 ore)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minuti: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Secondi: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Usare le virgolette doppie per il testo che non deve essere analizzato. Il carattere di escape è \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Esempio: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato rilevato automaticamente</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Esempio: 2020-04-10T08:57:02Z (T e Z facoltativi, millisecondi consentiti)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Selezionare il formato da cui convertire:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Premere Invio per il formato rilevato automaticamente.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Inserire il formato data attuale:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Millisecondi: &lt;b&gt;z&lt;/b&gt; o &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Selezionare il formato in cui convertire:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Premere Invio per il formato personalizzato.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Esempio: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Inserire il nuovo formato data:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Frazioni di secondo: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Esempio: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Esempio: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Selezionare il formato data/ora attuale:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Inserire il formato data/ora:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Esempio: 42137.24 o 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Esempio: 42137,24 o 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Presuppone che i numeri siano attualmente nel formato opposto.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Selezionare i file da esportare:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Tutti i file aperti</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Selezionare il formato di esportazione:</translation>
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
        <translation>Selezionare dove salvare il file:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Selezionare dove salvare i file:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Cartelle di origine</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salva nella cartella</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>File JSON (*.json);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>File XML (*.xml);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Esporta file non salvato</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Il file seguente esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>I file seguenti esistono già. Sovrascriverli?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Il file è stato chiuso prima che potesse essere esportato.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Questi file verrebbero esportati nello stesso file, quindi non è stato esportato nulla:</translation>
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
        <translation>%1 -&gt; %2 non riuscita: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Le seguenti esportazioni sono state eseguite correttamente:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Esportazione incompleta</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Non è stato possibile eseguire tutte le esportazioni:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Mostra i file esportati nel file system.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Il delimitatore può essere composto da uno o più caratteri.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Per nessun delimitatore, premere Invio. Tutti i dati verranno mostrati nella colonna 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per la tabulazione, digitare &lt;b&gt;\t&lt;/b&gt; o &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per lo spazio, digitare uno spazio o &lt;b&gt;\s&lt;/b&gt; o &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Imposta delimitatore:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Imposta codifica:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Imposta fine riga:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Selezionare un&apos;opzione di analisi:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Chiudi cartella:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Vai al file:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Apri file recente:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Rinomina file:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Impossibile rinominare il file:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Rinomina cartella:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>La cartella di destinazione non esiste.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Esiste già una cartella in quella posizione.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nome del file duplicato:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Scegliere un nome diverso dall&apos;originale.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Impossibile copiare il file:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Stesso testo per tutte le celle.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Testo diverso per ogni cella.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Esempio: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standard (maiuscolo)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Esempio: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Tra parentesi graffe</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Esempio: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Tra parentesi graffe (maiuscolo)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Esempio: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Selezionare un&apos;opzione per accodare:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Selezionare un&apos;opzione per anteporre:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Accoda il testo seguente:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Anteponi il testo seguente:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Per il testo, separare con spazi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Per un testo che contiene spazi, racchiuderlo tra virgolette doppie.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Per un testo che contiene virgolette doppie, usare \ come carattere di escape (cioè \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Per i numeri, il primo numero è il primo valore. Il secondo numero è l&apos;intervallo.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Accoda la serie seguente:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Anteponi la serie seguente:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Riempi le celle selezionate con la serie:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Selezionare il formato:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Premere Invio per 0.0 - 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Digitare un solo numero per l&apos;intervallo da 0.0 a quel numero.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Intervallo: separare min e max con &lt;b&gt;-&lt;/b&gt;. Esempio: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valori singoli: separare con una virgola o uno spazio. Esempio: &lt;b&gt;1.2,3.6,5&lt;/b&gt; o &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• È possibile avere più intervalli. Esempio: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Non è possibile combinare intervalli e valori singoli. In tal caso i valori singoli vengono ignorati.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Premere Invio per 0 - 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Digitare un solo numero per l&apos;intervallo da 0 a quel numero.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Intervallo: separare min e max con &lt;b&gt;-&lt;/b&gt;. Esempio: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valori singoli: separare con una virgola o uno spazio. Esempio: &lt;b&gt;1,3,5&lt;/b&gt; o &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• È possibile combinare intervalli e valori singoli. Esempio: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• È possibile avere anche più intervalli. Esempio: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• I numeri sono scelti secondo una distribuzione uniforme.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Inserire l&apos;intervallo o i valori da cui scegliere:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primo numero ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Deve essere un numero intero.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Numero totale di cifre:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Deve essere un numero intero da 0 a %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Nessuna riga o colonna selezionata)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro per modello</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Usare modelli di filtro %1, caratteri jolly, confronti o espressioni regolari.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Usare una clausola SQL WHERE con i nomi di colonna dell&apos;ultima riga di intestazione.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Sintassi del filtro salvato:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Sintassi del filtro:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; o &lt;b&gt;G&lt;/b&gt; -&gt; Colonna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Colonna denominata last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; o &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Colonna o riga da filtrare:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Verranno mostrate solo le %1 che corrispondono a una delle stringhe del filtro.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; è il carattere jolly.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;abc*&lt;/b&gt; corrisponde a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; e &lt;b&gt;&amp;&lt;/b&gt; sono gli operatori OR e AND.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; corrisponde a &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt; ma non a &lt;b&gt;abc&lt;/b&gt; o &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) corrisponde solo alle frasi che non soddisfano la condizione.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;!*abc*&lt;/b&gt; corrisponde a &lt;b&gt;def&lt;/b&gt; ma non a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; e &lt;b&gt;&amp;gt;&lt;/b&gt; significano MINORE DI e MAGGIORE DI.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;&amp;lt;50&lt;/b&gt; corrisponde a &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; e &lt;b&gt;&amp;gt;=&lt;/b&gt; significano MINORE O UGUALE e MAGGIORE O UGUALE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;&amp;lt;=50&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• Anche &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; dopo un numero significano MINORE O UGUALE e MAGGIORE O UGUALE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;50+&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;70&lt;/b&gt;, ma non a &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tra due numeri corrisponde ai numeri COMPRESI tra i due (estremi inclusi).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;0-10&lt;/b&gt; corrisponde a &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; e &lt;b&gt;10&lt;/b&gt;, ma non a &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Flag di prefisso all&apos;inizio del modello:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: distingue maiuscole e minuscole</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: espressioni regolari</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: corrispondenza parziale nella cella (non serve racchiudere tra &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;I flag si combinano in qualsiasi ordine. I flag devono essere seguiti da uno spazio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Esempio: &lt;b&gt;/c Red&lt;/b&gt; o &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; come primo carattere usa le espressioni regolari e ignora tutta la sintassi precedente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; è il carattere di escape. Usarlo per cercare i caratteri precedenti.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;cioè &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;). Usare &lt;b&gt;\/&lt;/b&gt; per cercare una barra quando è il primo carattere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Nota: &lt;b&gt;#&lt;/b&gt; va preceduto dal carattere di escape solo se è il primo carattere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;La corrispondenza non distingue maiuscole e minuscole, a meno che non si usi &lt;b&gt;/c&lt;/b&gt;. Le espressioni regolari &lt;b&gt;#&lt;/b&gt; distinguono maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Visualizza/modifica filtro per %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Colonna o riga:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Aggiungi nuovo filtro</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Visualizza/modifica filtro:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Cancella filtro:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Digitare una condizione WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Usare i nomi di colonna dell&apos;ultima riga di intestazione. Racchiudere tra virgolette i nomi con spazi, come &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Sintassi supportata: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; e &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Esempi: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Filtro SQL rapido:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Riga </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Righe </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Colonna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Colonne </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; o &lt;b&gt;row1-5&lt;/b&gt; -&gt; Righe 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; -&gt; Colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Righe 1-5, colonne A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonne 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Righe 1-5, colonne 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Righe/colonne da nascondere:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Colonne da nascondere:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Righe da nascondere:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Righe 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Colonne A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Colonne A, C ed E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonne 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; o &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Colonne 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Nessuna riga selezionata)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Inserire solo intervalli di righe)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Nessuna colonna selezionata)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Inserire solo intervalli di colonne)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Impossibile leggere &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Riga 25, colonna corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; o &lt;b&gt;8A&lt;/b&gt; -&gt; Riga 8, colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Riga 25, colonna corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8, riga corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; o &lt;b&gt;c8 25&lt;/b&gt; -&gt; Riga 25, colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; o &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Riga 5, colonna denominata last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; o &lt;b&gt;row 7&lt;/b&gt; -&gt; Riga 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; o &lt;b&gt;r7&lt;/b&gt; -&gt; Riga 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Riga 5, colonna denominata last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; o &lt;b&gt;7-25&lt;/b&gt; -&gt; Righe 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; o &lt;b&gt;7A&lt;/b&gt; -&gt; Cella A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Colonne A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Righe 7-9, colonne A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Righe 3-7, colonne B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Più intervalli</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; o &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Intervalli fino all&apos;infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Colonna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Riga 7, colonna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Colonne 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Righe 7-9, colonne 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Come r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Più intervalli</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; o &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Intervalli fino all&apos;infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Cella principale corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Estende righe e colonne fino alla fine</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Estende le righe fino alla fine</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Estende le colonne fino alla fine</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Le posizioni non distinguono maiuscole e minuscole. Usare virgolette doppie o singole per i nomi di colonna. Le parole m, inf, rinf e cinf sono riservate con qualsiasi combinazione di maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Separare più intervalli con virgole. Le virgole sono consentite all&apos;interno dei nomi di colonna tra virgolette doppie o singole.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; -&gt; Colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Intervalli di colonne</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Intervalli di colonne</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Più colonne per nome</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Nessun intervallo selezionato)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Digitare un separatore:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Può contenere più caratteri.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Premere Invio per nessun separatore.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Digitare &lt;b&gt;\n&lt;/b&gt; per un a capo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Digitare &lt;b&gt;\t&lt;/b&gt; per la tabulazione.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Può essere composto da più caratteri.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Includere i separatori per le celle vuote?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Mantiene i caratteri separatori dove compaiono celle selezionate vuote.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Salta le celle selezionate vuote durante la costruzione del valore unito.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Digitare l&apos;indice e il numero di caratteri:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Digitare l&apos;indice:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Per mantenere i primi 4 caratteri, digitare &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Per mantenere tutto tranne gli ultimi 4 caratteri, digitare &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Per mantenere gli ultimi 4 caratteri, digitare &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Per mantenere tutto tranne i primi 4 caratteri, digitare &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separare i numeri con spazi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indici:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• I numeri positivi sono indici da sinistra (l&apos;indice del primo carattere è 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• I numeri negativi sono indici da destra (l&apos;indice dell&apos;ultimo carattere è -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Numero di caratteri:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• I numeri positivi mantengono i caratteri a destra dell&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• I numeri negativi mantengono i caratteri a sinistra dell&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Esempio: input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; diventa &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Esempio: input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; diventa &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Esempio: input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; diventa &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>È necessario inserire un solo indice valido.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>È necessario inserire due numeri: un indice e un numero di caratteri.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplica contenuto celle in:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Numero di righe:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Numero di col.:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Deve essere un numero intero da 1 a %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(File corrente)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Impossibile aprire il file:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Selezionare il file da cui cercare i dati:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Premere Invio per il file corrente.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Inserire la colonna chiave di origine:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Per la colonna selezionata, lasciare vuoto e premere Invio.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Inserire la/e colonna/e dei valori di origine:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Per tutte le colonne tranne la colonna chiave, digitare *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Selezionare il file in cui scrivere i dati:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Inserire la colonna chiave di destinazione:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Inserire la colonna dei valori di destinazione:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Per la prima colonna dopo la colonna chiave, lasciare vuoto e premere Invio.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Inserire nuove colonne o sovrascrivere le colonne esistenti?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Inserisci nuove colonne</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Sovrascrivi colonne esistenti</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Inserire il valore per le celle con chiavi non corrispondenti:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Per lasciarle vuote, lasciare vuoto e premere Invio.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Vai alla cella:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Seleziona fino alla cella:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Sposta nella cella:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;In alternativa, fare Maiusc+clic sinistro e trascinare le celle in un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Sposta a sinistra della colonna:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Sposta sopra la riga:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Vai alla colonna:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Digitare il nome della colonna:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Seleziona intervallo:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Deve essere un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Imposta altezza righe selezionate</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Imposta larghezza colonne selezionate</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Altezza riga non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Larghezza colonna non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Imposta altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Imposta larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Numero minimo di colonne della tabella:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Numero minimo di righe della tabella:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Numero di colonne di riserva:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Numero di righe di riserva:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Dimensione carattere della tabella (numero intero):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Dimensione carattere dell&apos;editor di testo (numero intero):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Numero di decimali:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Numero di colonne di intestazione:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Numero di righe di intestazione:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indice della prima colonna:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Può essere positivo, negativo o 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indice della prima riga:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Imposta larghezza predefinita delle colonne:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Imposta altezza predefinita delle righe:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Imposta larghezza massima delle colonne:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Larghezza massima delle colonne non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Imposta altezza massima delle righe:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Altezza massima delle righe non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Imposta altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Imposta larghezza minima delle colonne:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Larghezza minima delle colonne non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza minima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Imposta altezza minima delle righe:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Altezza minima delle righe non valida. Inserire un valore da 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Imposta altezza minima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Imposta larghezza delle colonne selezionate:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Imposta altezza delle righe selezionate:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Nessun filtro salvato</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(chiedi)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Applica filtro salvato</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL non valido</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Inserire la riga o la colonna in cui eseguire questo filtro salvato.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Inserire una riga o una colonna.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Lasciare vuoto per chiedere una posizione quando il filtro viene eseguito.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Esempi:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Esegui filtro salvato in:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Posizione del filtro salvato:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Verrà chiesta una posizione all&apos;esecuzione)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Quando viene eseguito, questo filtro salvato mostrerà solo le righe o le colonne che corrispondono a una delle stringhe del filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; è il carattere jolly. Esempio: &lt;b&gt;abc*&lt;/b&gt; corrisponde a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; e &lt;b&gt;&amp;&lt;/b&gt; sono gli operatori OR e AND. Esempio: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; corrisponde a &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt; ma non a &lt;b&gt;abc&lt;/b&gt; o &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) corrisponde solo alle frasi che non soddisfano la condizione. Esempio: &lt;b&gt;!*abc*&lt;/b&gt; corrisponde a &lt;b&gt;def&lt;/b&gt; ma non a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; e &lt;b&gt;&amp;gt;&lt;/b&gt; significano MINORE DI e MAGGIORE DI. Esempio: &lt;b&gt;&amp;lt;50&lt;/b&gt; corrisponde a &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; e &lt;b&gt;&amp;gt;=&lt;/b&gt; significano MINORE O UGUALE e MAGGIORE O UGUALE. Esempio: &lt;b&gt;&amp;lt;=50&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Anche &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; dopo un numero significano MINORE O UGUALE e MAGGIORE O UGUALE. Esempio: &lt;b&gt;50+&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;70&lt;/b&gt;, ma non a &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tra due numeri corrisponde ai numeri COMPRESI tra i due (estremi inclusi). Esempio: &lt;b&gt;0-10&lt;/b&gt; corrisponde a &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; e &lt;b&gt;10&lt;/b&gt;, ma non a &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• I flag di prefisso possono modificare la corrispondenza: &lt;b&gt;/c&lt;/b&gt; distingue maiuscole e minuscole, &lt;b&gt;/r&lt;/b&gt; usa le espressioni regolari e &lt;b&gt;/p&lt;/b&gt; trova corrispondenze in qualsiasi punto della cella. Si combinano in qualsiasi ordine. I flag devono essere seguiti da uno spazio, come &lt;b&gt;/c Red&lt;/b&gt; o &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; come primo carattere usa ancora le espressioni regolari come prima e ignora tutta la sintassi precedente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; è il carattere di escape. Usarlo per cercare i caratteri precedenti (cioè &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;). Usare &lt;b&gt;\/&lt;/b&gt; per cercare una barra quando è il primo carattere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Nota: &lt;b&gt;#&lt;/b&gt; va preceduto dal carattere di escape solo se è il primo carattere. &lt;b&gt;/&lt;/b&gt; va preceduto dal carattere di escape solo se è il primo carattere e verrebbe altrimenti letto come flag, come &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;La corrispondenza non distingue maiuscole e minuscole, a meno che non si usi &lt;b&gt;/c&lt;/b&gt;. Le espressioni regolari &lt;b&gt;#&lt;/b&gt; continuano a distinguere maiuscole e minuscole come prima.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Modello del filtro salvato:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>La tabella per cui è stato aperto questo filtro è chiusa.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Aprire una tabella da filtrare.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Applicazione del filtro SQL...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtro salvato.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filtro applicato a %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Ad esempio: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; o &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Premere Invio o &lt;b&gt;\t&lt;/b&gt; per la tabulazione.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Selezionare un&apos;opzione di divisione:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Dividi per delimitatore</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Dividi per indice</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Digitare un delimitatore:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Premere Invio per nessun delimitatore. Ogni carattere verrà separato.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Separare i numeri con spazi.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Digitare gli indici:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Esempio: input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; diventa &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>È necessario inserire un indice valido (o più indici).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Numero di righe (o colonne - vedere gli esempi sotto):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 righe</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 colonne</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Numero di colonne (o righe - vedere gli esempi sotto):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 colonne</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; o &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 righe</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nessuna forma definita)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>riga</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonna</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Selezionare il formato di analisi:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Rileva formato automaticamente</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitatore</translation>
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
        <translation>Inserire o sovrascrivere?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Inserisci nuove colonne</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Sovrascrivi dati esistenti</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Selezionare il formato di incollamento:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabella (salta celle vuote)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Testo semplice (colonna singola)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Selezionare un tema:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Tema chiaro predefinito:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Tema scuro predefinito:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Selezionare una lingua:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Ricerca di celle vuote...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Nuovo file:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nuova cartella:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Esiste già un file o una cartella in quella posizione.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Impossibile creare il file.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selezionare uno o più file da aprire.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>File di tabella (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Eliminare davvero il file %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Non eliminare</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Impossibile eliminare il file:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Impossibile trovare la cartella dei dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Impossibile creare la cartella dei dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Impossibile aprire la cartella dei dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Criterio BOM per i file Unicode esistenti:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Mantieni lo stato del BOM esistente</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Scrivi sempre il BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Non scrivere mai il BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scrivi il BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Non scrivere il BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorato</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separato</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Criterio BOM per i nuovi file UTF-8:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Criterio BOM per i nuovi file UTF-16 e UTF-32:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Posizione del pannello console:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Posizione del pannello analisi dati:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Posizione del pannello editor di testo:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Attiva/disattiva adattamento automatico larghezza colonne</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Attiva/disattiva adattamento automatico altezza righe</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Usa DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Usa il server di debug di PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Configura debug</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Configurazione debug:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>Il comando del terminale selezionato non ha una sintassi.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Impossibile aprire il terminale.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Il terminale è occupato a eseguire un altro comando.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Eseguire %1 sostituzione in %2 file?</numerusform>
            <numerusform>Eseguire %1 sostituzioni in %2 file?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Non sostituire</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Preparazione delle modifiche dello script...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Payload delle operazioni dello script non valido: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Nessuna tabella attiva.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Nessun modello attivo.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Un&apos;altra operazione sulle celle è già in corso.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Lo script ha chiuso un gruppo di annullamento che non era aperto.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Payload delle scritture del plug-in non valido: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Payload del comando dello script non valido.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>Nel payload del comando dello script manca il nome del comando.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Comando dello script sconosciuto: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>L&apos;avvio comandi è stato annullato.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Il comando non è stato completato.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>La modifica dello script è stata annullata.</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Payload dell&apos;operazione di filtro dello script non valido: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>L&apos;operazione di filtro dello script non è valida per lo stato corrente della tabella.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Un gruppo di annullamento dello script è già attivo.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Il valore di %1 deve essere true o false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Il valore di %1 deve essere un numero intero pari almeno a %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Il valore di %1 deve essere un numero intero.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Accesso all&apos;impostazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Payload dell&apos;impostazione dello script non valido.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Impostazione dello script sconosciuta: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Azione sull&apos;impostazione dello script sconosciuta.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Codifica sconosciuta.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Standard di analisi sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Fine riga sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Ordine della data sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Modalità di gestione dei file sconosciuta.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Formato numerico sconosciuto.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Impostazione della tabella non supportata.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Criterio BOM sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Lingua sconosciuta.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Comportamento di aggiornamento sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Tipo di UUID sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Carattere sconosciuto: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Tema sconosciuto: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Posizione del pannello sconosciuta.</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Impossibile avviare l&apos;editor di testo esterno &quot;%1&quot;. Sceglierne un altro nell&apos;impostazione &quot;Editor di testo esterno&quot;.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Interrompi registrazione macro</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Registrazione macro</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Interrompere la registrazione della macro corrente?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continua registrazione</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Il comando Interrompi registrazione macro non è disponibile.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor di testo</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analisi file - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Apri o chiudi la barra laterale (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Apri o chiudi le proprietà del file (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Esecuzione della query SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Modifica in flusso</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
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
        <translation>Filtri: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitatore: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitatori (caricamento, salvataggio): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Trasposta</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Somma: ...    Media: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Selezione: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">cella</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">celle</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Selezione: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selezione: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Lunghezza cella: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Registrazione...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>Nell&apos;operazione open_table dello script manca il percorso del file.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>L&apos;array delle voci set_values deve contenere oggetti.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Operazione dello script non supportata: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Impossibile creare il comando di script &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>L&apos;operazione di script &quot;%1&quot; non è valida per lo stato corrente della tabella.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Payload sort_data dello script non valido.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Payload di ordinamento dello script non valido.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Direzione di duplicazione dello script non valida.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Tipo di fine riga dello script non valido.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Tipo di codifica dello script non valido.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Standard di analisi dello script non valido.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Payload dell&apos;operazione di ridimensionamento dello script non valido.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>La selezione dello script ha una cella principale non valida.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>La cella principale della selezione dello script deve identificare una sola cella.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>La cella principale della selezione dello script è fuori dalla selezione.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Errore interno dell&apos;intervallo dello script.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>L&apos;operazione di script &quot;%1&quot; ha un payload &quot;%2&quot; non valido.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Apri file &amp;recente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opzioni di salvataggio</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informazioni sulla posizione del file</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dati</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inserisci</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plica</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Nascondi/Mostra</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Trasponi</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Maiuscole e minuscole</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>N&amp;umeri</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>Più ce&amp;lle</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Manipolazione strin&amp;ghe</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selezione</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Dimensioni &amp;tabella</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Dimensioni &amp;griglia</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Aspetto griglia</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Etichette di riga e colonna</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Intestazioni</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Riquadri</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Str&amp;umenti</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>V&amp;ai a</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Contattaci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La riga %1 non è valida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La colonna %1 non è valida.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Nessuna tabella attiva.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Inserire una cella.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Inserire una sola cella, non un intervallo fino all&apos;infinito.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Inserire una cella valida.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Inserire una colonna.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Inserire una sola colonna, non un intervallo.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Usare un solo nome di colonna tra virgolette.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Inserire una lettera di colonna o un nome di colonna tra virgolette.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Inserire un numero di colonna o un nome di colonna tra virgolette.</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Inserire una o più colonne.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>C&apos;è una colonna vuota tra due virgole.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Nessuna colonna selezionata.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Payload della query dell&apos;avvio comandi dei plug-in non valido.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Non è stata fornita alcuna query dell&apos;avvio comandi dei plug-in.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Non è stata fornita alcuna query valida dell&apos;avvio comandi dei plug-in.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Esegui script: ridimensiona riga/e/colonna/e</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>L&apos;unione non ha prodotto alcun risultato.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>L&apos;unione non ha prodotto alcuna tabella.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Impossibile aprire il risultato dell&apos;unione.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Apertura della tabella unita in corso...</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 riga</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 riga</numerusform>
            <numerusform>%1 righe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 colonna</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 colonna</numerusform>
            <numerusform>%1 colonne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 cella</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 cella</numerusform>
            <numerusform>%1 celle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selezione: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selezione: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Unisci file - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>File da unire</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opzioni di unione</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Anteprima dell&apos;output</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Aggiungere almeno due file per iniziare a configurare l&apos;unione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Annullamento dell&apos;unione...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Colonne (selezionare le colonne chiave)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Le colonne evidenziate sono presenti nel file selezionato. Selezionare le colonne che identificano i record corrispondenti tra i file.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selezione dei record</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Determina quali record con chiave compaiono nell&apos;output unito. Disattivato finché non viene selezionata almeno una colonna chiave.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Includi ogni record la cui chiave compare in almeno un file selezionato.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersezione</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Includi solo i record la cui chiave compare in tutti i file selezionati.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordine delle righe</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Per file come elencati</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordine decrescente</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflitti tra colonne</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Determina come vengono gestite le colonne non chiave con lo stesso nome. Disattivato finché non viene selezionata almeno una colonna chiave.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Includi tutte le colonne</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Mantieni ogni colonna di origine e aggiungi un&apos;etichetta del file in modo che i nomi di colonna duplicati restino separati.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Unisci le colonne con lo stesso nome in un&apos;unica colonna di output, concatenando i valori di testo non vuoti.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Scegline uno</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Unisci le colonne con lo stesso nome in un&apos;unica colonna di output, prendendo un valore non vuoto secondo la regola selezionata.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Gestione speciale dei numeri</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Quando tutti i valori in conflitto sono numeri, combinali con il calcolo numerico selezionato anziché come testo.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Inserisci l&apos;etichetta del file prima del nome originale della colonna.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Inserisci l&apos;etichetta del file dopo il nome originale della colonna.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Usa il nome di ogni file di origine come etichetta per le colonne duplicate.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Usa la posizione del file di origine nell&apos;elenco come etichetta per le colonne duplicate.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separa con:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Testo inserito tra l&apos;etichetta del file e il nome originale della colonna.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Testo usato per unire più valori non vuoti in una colonna combinata.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>File preferito</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Usa il valore del file selezionato quando è presente, altrimenti il primo valore non vuoto.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>File di origine preferito per i conflitti di Scegline uno.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Primo non vuoto</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Usa il primo valore non vuoto nell&apos;ordine dell&apos;elenco dei file.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Calcolo numerico usato quando tutti i valori in conflitto sono numeri.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametri del file corrente</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di analisi:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Anteprima del file corrente</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Anteprima del file corrente - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (troncato)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> %1 riga con una chiave ripetuta è stata esclusa.</numerusform>
            <numerusform> %1 righe con una chiave ripetuta sono state escluse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Aggiungere almeno due file per visualizzare l&apos;anteprima dell&apos;unione.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Errore di anteprima: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Il risultato finale potrebbe essere diverso perché i file sono stati troncati per l&apos;anteprima)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Anteprima aggiornata.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selezionare almeno due file da unire.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Unione...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Unione non riuscita.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Unione dei file...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Avvio comandi</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 non è un tipo di file supportato.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 è già nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Aggiunto %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Seleziona file da unire</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>File supportati (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Aggiungi file da unire</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Scegliere tra le schede aperte, i file recenti o le cartelle della barra laterale.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Spostato %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Rimosso %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Rimuovi questo file</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Apri URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Preparazione del caricamento del file...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Caricamento...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Preparazione del salvataggio del file...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Salvataggio...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Avvio comandi</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Dev. std</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Copia celle selezionate</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Copia intera tabella</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Totale complessivo</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatori delle migliaia</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Totale complessivo</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Intestazioni a sinistra</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Intestazioni in alto</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Aggiungi colonne selezionate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Cancella dati</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Scambia sinistra e alto</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Dev. std</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calcolo della tabella pivot...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Il calcolo della tabella pivot è stato interrotto.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Popolare l&apos;elenco Dati per vedere le tabelle.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Usare il pulsante &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Aggiungi colonne selezionate</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selezionare almeno una misura.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Selezionare inoltre almeno una misura.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; non è un file normale.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nessun nome di file specificato.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; è una catena di collegamenti che non termina.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>L&apos;ABI del plug-in non corrisponde a questa applicazione (revisione richiesta %1). Ricompilare o aggiornare il plug-in.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Le revisioni ABI del manifesto e del binario del plug-in non coincidono.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Il plug-in è stato compilato per un sistema operativo diverso.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Il plug-in non contiene l&apos;architettura CPU dell&apos;applicazione (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Il plug-in usa impostazioni del runtime C++ non compatibili. Ricompilarlo con la toolchain dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Il plug-in richiede un runtime Qt non compatibile (%1; runtime dell&apos;applicazione %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Le modalità debug/release del plug-in e dell&apos;applicazione non corrispondono.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Versione minima dell&apos;applicazione non valida nei metadati del plug-in.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Richiede Zelbrix %1 o successivo.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Maiuscole/minuscole (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Espressioni regolari (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Parola intera (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Chiudi (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Trova tutto</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Sostituisci successivo</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Sostituisci precedente</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Nessuna corrispondenza trovata.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>1 corrispondenza trovata:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n corrispondenza trovata:</numerusform>
            <numerusform>%n corrispondenze trovate:</numerusform>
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
        <translation>Script</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Un plug-in di esempio che illustra il sistema di plug-in di %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Aggiunge a %1 formule basate su Python, per calcolare valori direttamente nelle celle.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Aggiunge a %1 script basati su Python con query per l&apos;avvio comandi e accesso ai comandi di annullamento.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Comandi del terminale</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Aggiunge a %1 comandi del terminale riutilizzabili, per avviare flussi di lavoro della shell dal contesto della tabella corrente.</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Impossibile creare la cartella di destinazione: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Impossibile creare la cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Impossibile eliminare il file esistente: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Impossibile aprire il file di origine &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Impossibile aprire il file di destinazione &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Impossibile leggere il file &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Impossibile scrivere il file &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Installazione del plug-in annullata.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>La cartella di origine non esiste: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Impossibile creare la cartella Python condivisa: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Impossibile creare la cartella del contrassegno di disinstallazione del plug-in: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Impossibile scrivere il contrassegno di disinstallazione del plug-in: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Impossibile contrassegnare il plug-in per la rimozione: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Impossibile eliminare la cartella: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Impossibile eliminare il file: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Impossibile creare la cartella temporanea.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Impossibile estrarre il pacchetto: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>manifest.json mancante nel pacchetto.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json non valido.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>plugin_id mancante in manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>plugin_id non valido in manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Convalida della firma non riuscita: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Impossibile copiare i file del plug-in: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Impossibile spostare &apos;%1&apos; in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Impossibile installare i file Python condivisi: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Impossibile creare la cartella di configurazione del plug-in.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>File del plug-in installati, ma il caricamento non è riuscito.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Nel pacchetto delle dipendenze Python manca la capacità python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Nel pacchetto delle dipendenze Python manca il payload python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Impossibile installare i metadati delle dipendenze Python: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>I collegamenti simbolici non sono consentiti nei pacchetti plug-in: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Libreria del plug-in prevista mancante: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>La libreria del plug-in prevista non è caricabile: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>I plug-in sono disattivati per questa sessione.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Ignorato dopo un avvio dei plug-in interrotto. Selezionare Riprova per tentare di nuovo.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Impossibile scrivere il record di ripristino dell&apos;avvio dei plug-in.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Il plug-in non implementa l&apos;interfaccia plug-in %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Impossibile creare l&apos;istanza del plug-in.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Impossibile convertire l&apos;oggetto del plug-in nell&apos;interfaccia plug-in %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Un plug-in denominato &quot;%1&quot; è già caricato da %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Inizializzazione del plug-in non riuscita.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Plug-in non trovato.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Impossibile cancellare il record di ripristino dell&apos;avvio dei plug-in.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Impossibile caricare il plug-in.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Attenzione: questo plug-in non può essere eseguito finché non viene installato il pacchetto Dipendenza Python.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Disattivato: convalida della firma o dell&apos;hash dei file del plug-in non riuscita.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Disattivato: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Dipendenza Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Runtime Python incorporato condiviso e file di supporto Python installati, usati dai plug-in basati su Python.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Plug-in non trovato: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Impossibile eliminare i file Python condivisi: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Impossibile eliminare la cartella di configurazione del plug-in: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Impossibile aprire il file per la verifica dell&apos;hash: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Hash non corrispondente per: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Percorso non sicuro in hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Voce del file system non supportata nel pacchetto plug-in: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Percorso di file non sicuro nel pacchetto plug-in: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Impossibile eliminare il file della cache del bytecode Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>File firmato mancante nel pacchetto plug-in: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>File non firmato presente nel pacchetto plug-in: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>La libreria del plug-in prevista non è firmata: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json mancante.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json non valido.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Campo signature mancante in signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json mancante.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Verifica della firma Ed25519 non riuscita.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json non valido.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Nessun file elencato in hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Manifesto del plug-in non valido.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Il plug-in non implementa l&apos;interfaccia plug-in di Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>manifest.json mancante nella radice del pacchetto plug-in.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Nessun dato ricevuto per %1 secondi.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Installare e gestire i plug-in. Le azioni dei plug-in caricati compaiono in Strumenti e nel pannello Utilità. Trascinare i file o fare clic su Installa da file.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installa da file...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Installa plug-in da un file</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Scarica plug-in...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Scarica plug-in dal catalogo di %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Plug-in installati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 disponibile)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>È installata la versione %1. È disponibile la versione %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Visualizza documentazione</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentazione non disponibile</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Riprova a caricare questo plug-in</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Disinstalla %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Conferma disinstallazione</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Disinstallare davvero il plug-in &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Seleziona pacchetto plug-in</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Pacchetti plug-in (*.zbrx-plugin *.zbrx-dependency);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Editor di testo</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Plug-in Script</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Plug-in Formule</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Comando del terminale</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Plug-in Comandi del terminale</translation>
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
        <translation>Impossibile scrivere il file.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; non indica nessuna cartella di plug-in.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>La cartella di configurazione è sconosciuta.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Esiste già un backup diverso in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferenze - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opzioni delle estensioni di file</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Stampa - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>L&apos;anteprima mostra le prime %1 delle %2 pagine; vengono stampate tutte.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Impossibile creare un file PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Verificare che la cartella esista e di avere i permessi di scrittura.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Verificare la connessione e le impostazioni della stampante.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Si è verificato un errore sconosciuto durante la creazione del PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creato</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Il file PDF è stato creato correttamente.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Aprire il file o la cartella che lo contiene?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Esportazione in PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Dimensioni pagina:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margini:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>File di output:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lato lungo (verticale)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Lato corto (orizzontale)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Fronte/retro:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Intervallo di pagine:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Esempio: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina corrente</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Righe selezionate</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Solo selezione:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opzioni CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Intestazioni:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Intestazioni di riga</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Intestazioni di colonna</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichette:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etichette di riga</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etichette di colonna</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Griglia:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linee della griglia delle righe</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linee della griglia delle colonne</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centra nella pagina:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Orizzontalmente</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varie:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Titolo del file</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Per righe</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Per colonne</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordine delle pagine:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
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
        <translation>Impossibile avviare il processo Python: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Installare Python 3 o aggiungerlo al PATH, quindi chiudere questa scheda e riavviare la console.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Il processo Python è terminato.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copia tutto l&apos;output</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Cancella cronologia dei comandi</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copia cronologia dei comandi</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Salva output su file...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Salva output</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Impossibile salvare l&apos;output in %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(tabella vuota)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Nessun file selezionato per la colonna A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nessuna colonna selezionata per A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Nessun file selezionato per la colonna B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nessuna colonna selezionata per B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selezionare almeno due file da unire.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>L&apos;unione richiede almeno due file validi.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Questa configurazione di unione non ha prodotto righe.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Impossibile scrivere l&apos;output dell&apos;unione: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Impossibile creare il file di output dell&apos;unione: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Impossibile finalizzare il file di output dell&apos;unione: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Il nome di colonna tra virgolette è incompleto.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modifiche alle celle annullate.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Il payload set_cells deve essere un array.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>L&apos;array set_cells deve contenere oggetti.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Ogni voce set_cells deve contenere valori row e col validi.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Il payload set_cells non può contenere coordinate duplicate.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Coordinate dell&apos;intervallo dello script non valide.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Tipo di filtro dello script non valido.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>I filtri dello script richiedono intervalli di righe o di colonne.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Oggetto intervallo mancante.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Intervallo dello script non valido.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Intervallo dello script mancante.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Tipo di intervallo dello script non valido.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>È già in corso una registrazione di macro.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Nessuna registrazione di macro in corso.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Impossibile migrare il file di configurazione: %1</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Nessuna tabella attiva.</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Inserire una condizione SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 richiede esattamente un argomento al carattere %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 richiede esattamente %2 argomenti al carattere %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 richiede almeno %2 argomenti al carattere %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 richiede da %2 a %3 argomenti al carattere %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>La condizione è troppo lunga: può avere al massimo %1 termini e operatori.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Token &apos;%1&apos; imprevisto al carattere %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Condizione annidata troppo in profondità al carattere %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Previsto NULL dopo IS al carattere %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Previsto AND nell&apos;espressione BETWEEN al carattere %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Previsto &apos;(&apos; dopo IN al carattere %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Previsto &apos;)&apos; dopo l&apos;elenco IN al carattere %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Operatore &apos;%1&apos; non supportato al carattere %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Funzione &apos;%1&apos; non supportata al carattere %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Previsto &apos;)&apos; dopo gli argomenti di %1 al carattere %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Previsto &apos;)&apos; al carattere %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Numero &apos;%1&apos; non valido al carattere %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Previsto un valore, un nome di colonna o un&apos;espressione al carattere %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Il nome di colonna &apos;%1&apos; è ambiguo. Usare un nome di intestazione univoco.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Colonna &apos;%1&apos; sconosciuta. I nomi di colonna provengono dall&apos;ultima riga di intestazione.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Stringa letterale non terminata al carattere %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Identificatore tra virgolette non terminato al carattere %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Carattere &apos;%1&apos; imprevisto al carattere %2.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Impossibile analizzare &quot;%1&quot; come cella, riga o colonna.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>L&apos;intervallo è incompleto.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Usare un nome di colonna tra virgolette da solo o con un numero di riga.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Usare un numero di riga con il nome di colonna tra virgolette &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Il nome di colonna &quot;%1&quot; è duplicato.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Nome di colonna &quot;%1&quot; non trovato.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La riga %1 non è valida.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Quella colonna non è valida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La colonna %1 non è valida.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Un simbolo di infinito isolato richiede un inizio finito.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Un intervallo richiede un inizio finito.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Gli intervalli da riga a colonna non sono supportati.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Quell&apos;intervallo non è supportato.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Usare un intervallo di righe e un intervallo di colonne.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Inserire un intervallo.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>C&apos;è un intervallo vuoto tra due virgole.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Usare una cella, riga o colonna, oppure due di esse separate da uno spazio o da &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Intervallo non valido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cella %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Riga %1, colonne %2</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Righe %1, colonna %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Righe %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Righe %1, colonne %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migrazione della configurazione</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Una migrazione della configurazione non completata non corrispondeva più ai file di configurazione. È stata messa da parte in %1 e i file sono stati lasciati invariati.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 È stato messo da parte come %2 e il programma si avvia con i valori predefiniti di quel file.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Impossibile completare la migrazione della configurazione. I file originali sono stati conservati.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Esiste già un elemento denominato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Impossibile mettere da parte il file illeggibile &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Impossibile creare la cartella di configurazione dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Il file illeggibile &quot;%1&quot; è stato conservato come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; non è un file normale.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Calcolo
dell&apos;istogramma...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Scheda %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>L&apos;intestazione dell&apos;istantanea di ripristino è troppo grande.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operazione di ripristino annullata.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>L&apos;istantanea di ripristino è danneggiata o usa un formato non supportato.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Impossibile scrivere il file di ripristino per intero.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>L&apos;istantanea di ripristino contiene una posizione di file non valida.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>File di ripristino &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Impossibile bloccare il file di ripristino per la scrittura: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Impossibile sostituire il file: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Impossibile aprire il file in scrittura: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Impossibile eliminare il file di ripristino: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>L&apos;elenco dei file di ripristino contiene una posizione non valida.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Impossibile leggere l&apos;elenco dei file di ripristino.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Impossibile creare la cartella di ripristino.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>L&apos;istantanea di ripristino contiene dati della tabella non validi.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Impossibile completare l&apos;operazione di ripristino.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>È già in corso un&apos;operazione di ripristino.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Finestra di ripristino</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>La copia di questo documento non salvato è mancante. Non può essere ripristinato.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Impossibile salvare la preferenza di avvio della finestra di ripristino.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Impossibile aprire il documento ripristinato.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Ripristino del documento...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Chiudere %1 prima di sostituirlo.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Salvataggio automatico dell&apos;istantanea di ripristino</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operazione di ripristino annullata.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Conservazione dell&apos;origine del ripristino...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Il file è stato salvato, ma non è stato possibile aggiornare la sua istantanea di ripristino.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Spostamento dei file di ripristino...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Salvataggio dell&apos;istantanea di ripristino...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Impossibile caricare i dati di origine.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>I dati di origine sono cambiati dopo la creazione di questa istantanea di ripristino. I file di ripristino sono stati conservati.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>L&apos;istantanea di ripristino contiene dimensioni della tabella non valide.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Questo file è aperto con modifiche non salvate. Chiuderlo prima di applicare una decisione di ripristino.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Finestra di ripristino</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Non sono state trovate istantanee di ripristino.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Ora dell&apos;istantanea</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Per i file selezionati:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Mantieni solo la versione ripristinata. Elimina l&apos;ultimo file salvato.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Mantieni solo l&apos;ultima versione salvata. Elimina la sua istantanea di ripristino.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Mantieni entrambe le versioni. Usa il nome originale per la versione ripristinata.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>All&apos;ultima versione salvata verrà aggiunto &quot;before_recovery&quot;.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Mantieni entrambe le versioni. Usa il nome originale per l&apos;ultima versione salvata.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>Alla versione ripristinata verrà aggiunto &quot;recovered&quot;.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Apri:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>File ripristinati</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Ultimi file salvati</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Per i documenti non salvati selezionati:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Apri in una tabella non salvata.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Scarta.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Mostra questa finestra all&apos;avvio quando necessario.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Il file originale è mancante. I suoi dati di ripristino sono ancora disponibili.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(documento non salvato)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix è stato chiuso in modo anomalo e sono state trovate le seguenti istantanee di ripristino. Come gestirle?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>I file di ripristino di questi documenti verranno eliminati. Continuare?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Le ultime versioni salvate di questi file verranno eliminate e sostituite con le versioni ripristinate. Continuare?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Questi file hanno più istantanee in sospeso. Le versioni ripristinate verranno salvate come file separati e gli originali verranno mantenuti.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Sostituisci versioni salvate</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Elimina file di ripristino</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Applicato a %1 di %2 elementi selezionati.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Il ripristino è stato annullato.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Passare il mouse su un nome di file per i dettagli.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Chiudere %1 prima di sostituirlo.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Impossibile chiudere il file per il ripristino.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>La destinazione esiste già: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Impossibile conservare l&apos;ultimo file salvato: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Impossibile salvare il file ripristinato: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Il file ripristinato è stato salvato, ma non è stato possibile eliminare la versione precedente: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Eliminazione dei file di ripristino...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Ripristino del file...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; supera %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>La cartella temporanea non è disponibile.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Impossibile bloccare la cartella temporanea &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Inserire un valore.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; non è un numero intero valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; non è un numero valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; non è una posizione di cella valida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; non è un intervallo valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; non è un nome di colonna valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; non è un numero di riga valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; non è una lettera di colonna valida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; non è un numero di colonna valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; non è valido.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Il validatore personalizzato della query non è riuscito.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Errore di convalida</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Il valore non soddisfa i criteri richiesti.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Input non valido</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Intero non valido</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Numero non valido</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Gestione script</translation>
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
        <translation>Adattamento automatico</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Senza adattamento automatico</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Non distinguere maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Non rilevare</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Sbiadito</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Non sbiadito</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Non bloccato</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Evidenziato</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Non evidenziato</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Non ignorare</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Mantenuto</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Non mantenuto</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Ombreggiato</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Non ombreggiato</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aggancia</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Non agganciare</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Sopprimi</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Non sopprimere</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Non sincronizzare</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Non scrivere</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitatore</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard di analisi</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scrivi BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Salva con delimitatori finali</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignora trasposizione della tabella durante il salvataggio</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Criterio BOM per i file Unicode esistenti</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Criterio BOM per i nuovi file UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Criterio BOM per i nuovi file UTF-16 e UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamento quando il file viene modificato esternamente</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Editor di testo esterno</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Salva dopo ogni modifica</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Rimuovi righe/colonne superflue al salvataggio del file</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Salvataggio automatico dell&apos;istantanea di ripristino</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Suggerimento automatico durante la modifica</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Modalità di gestione dei file</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Mantieni ordinamento e filtri all&apos;aggiornamento del file</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Il pannello editor di celle usa i tasti di navigazione</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Ordinamento con distinzione tra maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formato numerico</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordine della data</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Tipo di UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostra barra delle schede</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Mostra barra laterale</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Mostra pannello utilità</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Mostra pannello editor di testo</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Mostra pannello analisi dati</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Mostra pannello console</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Mostra pannello editor di celle</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Mostra file aperti nella barra laterale</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Mostra cartelle nella barra laterale</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Posizione del pannello editor di testo</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Posizione del pannello analisi dati</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Posizione del pannello console</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Aggancia alla riga dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Aggancia alla colonna dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Mostra spazi vuoti</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Conserva stato dell&apos;editor tra le sessioni</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Numero minimo di righe della tabella</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Numero minimo di colonne della tabella</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Numero di righe di riserva</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Numero di colonne di riserva</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Adattamento automatico altezza righe</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Adattamento automatico larghezza colonne</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Altezza minima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Larghezza minima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Ombreggia righe alterne</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Ombreggia colonne alterne</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Evidenzia riga della cella selezionata principale</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Evidenzia colonna della cella selezionata principale</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Sbiadisci fuori dall&apos;area dati</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Mostra etichette di colonna</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Mostra etichette di riga</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indice della prima riga</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indice della prima colonna</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Rappresenta colonne come lettere</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Numero di righe di intestazione</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Numero di colonne di intestazione</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Evidenzia righe di intestazione</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Evidenzia colonne di intestazione</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Blocca righe di intestazione</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Blocca colonne di intestazione</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Sincronizza riquadri</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Tema chiaro predefinito</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Tema scuro predefinito</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Carattere della tabella</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Dimensione carattere della tabella</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Carattere dell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Dimensione carattere dell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mappa online</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Attiva controllo aggiornamenti</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Rileva tipo di file importato all&apos;apertura del file</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Sopprimi avvisi di adattamento automatico</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Limite di memoria della cronologia annullamenti (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Mese Giorno Anno</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Giorno Mese Anno</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Anno Mese Giorno</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Mantieni stato del BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Scrivi sempre</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Non scrivere mai</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modalità modifica in flusso</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modalità sola lettura</translation>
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
        <translation>Separatore di record</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scrivi BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Non scrivere BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punto decimale (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Virgola decimale (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorato</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separato</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Aggiorna automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Chiedi cosa fare.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignora (non fare nulla).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Casuale (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordinato nel tempo (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Impostazioni globali</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Le impostazioni globali si applicano subito a tutti i file.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Impostazioni predefinite della tabella</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Le impostazioni predefinite della tabella si applicano solo ai file aperti successivamente.&lt;br&gt;Per modificare le impostazioni del file corrente, usare il riquadro Proprietà del file.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Ripristinare i valori predefiniti di tutte le impostazioni?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Aggiungi scorciatoia</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Modifica scorciatoia</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Premere la scorciatoia desiderata, poi fare clic su Salva.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Invio</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgSu</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgGiù</translation>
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
        <translation>Maiusc</translation>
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
        <translation>Aggiungi scorciatoia alternativa</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Fare clic per registrare questa scorciatoia</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Modifica questa scorciatoia</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Elimina questa scorciatoia</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Fare clic su una scorciatoia per modificarla. Aggiungerne altre con il pulsante &quot;+&quot;. Eliminarle con &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Ripristina scorciatoie predefinite</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Nessun conflitto</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Conflitti mostrati (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Mostra conflitti (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Mostra solo i comandi con scorciatoie in conflitto.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Nessun conflitto tra scorciatoie. Fare clic per tornare all&apos;elenco completo delle scorciatoie.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Nessun conflitto tra scorciatoie.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Scorciatoia non valida: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Ripristinare le scorciatoie predefinite di tutti i comandi?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Le seguenti scorciatoie sono assegnate a più comandi.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Se non vengono risolte, queste scorciatoie non funzioneranno per nessuno dei comandi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Chiudere comunque o restare per correggerle?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Resta e correggi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Chiudi tutti gli altri file</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Chiudi tutti i file sopra</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Chiudi tutti i file sotto</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Mostra cartella nel file system</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Apri terminale nella cartella</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Rimuovi cartella dalla barra laterale</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>File aperti</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Nascondi file aperti</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Mostra file aperti</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Nascondi cartelle</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mostra cartelle</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Nessuna tabella di origine da dividere.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Nessuna cartella di output fornita.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossibile creare la cartella di output: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La divisione non ha prodotto file di output.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Impossibile scrivere il file diviso: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Divisione annullata.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Vuoto)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Non numerico</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Dividi file - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleziona colonna</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Digitare il nome della colonna:</translation>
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
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nessuno)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Esempio: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Se non indicato esplicitamente, si presume 0.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Tra parentesi)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Divisione uguale</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separatori</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Numero di file</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Righe per file</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Colonne per file</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Colonna da valutare:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Lettera iniziale</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Valore numerico</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>A ogni cambiamento</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combina le voci con lo stesso valore</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definisci esplicitamente (separa con spazio o virgola)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Numero di lettere per gruppo</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Numero di divisioni</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Righe iniziali (separate da spazio o virgola):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Usa righe selezionate</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Colonne iniziali (separate da spazio o virgola):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Usa colonne selezionate</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Righe vuote</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Azione successiva</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Apri i file dopo la divisione</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerati</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Per indici di riga/colonna</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Per gruppo</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Per righe</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Per colonne</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Dove inserire il testo aggiunto</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametri del file</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Eredita i parametri del file originale</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di analisi:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Numero di divisioni per righe</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Numero di divisioni per colonne</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Questa dimensione</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Impostazioni di divisione non valide</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Le impostazioni di divisione non sono valide; procedendo non si otterrà alcuna divisione per %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>I file seguenti esistono già:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Sovrascrivili</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>A&amp;ggiungi un numero</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Divisione non riuscita</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Nessuna tabella di origine disponibile.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Impossibile eseguire la divisione.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La divisione non ha prodotto file di output.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Divisione del file...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtri salvati</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Sovrascrivi filtro salvato</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Esiste già un filtro denominato &quot;%1&quot;. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Impossibile rinominare il filtro.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Vai al filtro:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Nessun filtro salvato</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nuovo filtro SQL</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Comando filtro SQL:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Salvare le modifiche prima di chiudere?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Impossibile salvare il filtro.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtro salvato.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Impossibile ricaricare il file.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nuovo filtro</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Mostra tutti i filtri</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Applica filtro</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Salva filtro</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nuova query SQL</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Comando query SQL:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Esegui query</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Salva query</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Inserisci nella query</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Chiudi file</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabelle e colonne</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Query salvate</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nuova query</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Mostra tutte le query</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Sovrascrivi query salvata</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Esiste già una query denominata &quot;%1&quot;. Sovrascriverla?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Impossibile salvare la query.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Query salvata.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Impossibile rinominare la query.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Vai alla query:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Nessuna query salvata</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Impossibile ricaricare il file.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Salvare le modifiche prima di chiudere?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>La tabella &apos;%1&apos; non ha colonne.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Il driver SQLite di Qt non è disponibile.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Il risultato della query è troppo grande: un risultato può avere al massimo %1 righe, %2 colonne, %3 celle e %4 MB di testo.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>È possibile esportare una sola istruzione SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Inserire una query SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>È possibile esportare solo query SELECT di sola lettura.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>È possibile esportare solo query che restituiscono un insieme di risultati.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>La query non ha restituito alcuna colonna.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>La query richiede più memoria dei %1 MB che può usare ed è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Impossibile creare la tabella dei risultati.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>La colonna &quot;%1&quot; del risultato contiene caratteri che la codifica %2 non può rappresentare.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>impossibile crearne una copia: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Numero di punti dati</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20° percentile</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40° percentile</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60° percentile</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80° percentile</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titolo della colonna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatori delle migliaia</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Nascondi colonne senza dati</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Stesse colonne</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celle selezionate</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selezione per colonne</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calcolo delle statistiche...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Nuova tabella</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Mostra tutte le schede</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Nascondi barra delle schede</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Chiudi tutti gli altri file</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Chiudi tutti i file a sinistra</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Chiudi tutti i file a destra</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Nessuna scheda aperta</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>La cella nella riga %1, colonna %2 contiene caratteri che la codifica %3 non può rappresentare. La codifica non è stata cambiata.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Il testo per la cella nella riga %1, colonna %2 contiene caratteri che la codifica %3 non può rappresentare. La cella non è stata modificata.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Impossibile leggere il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Impossibile creare il file temporaneo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>La tabella è ancora in caricamento.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Nessun percorso di file specificato.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Impossibile comprimere i dati CSV in gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Il file gzip temporaneo non ha potuto sostituire il file di destinazione.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Modifica della codifica...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Salvataggio del file...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Conteggio delle celle con interruzioni di riga...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>L&apos;intervallo di tabella richiesto non è valido.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Un&apos;altra operazione sulle celle è già in corso.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Riepilogo dei dati della tabella...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Lettura dei dati della tabella...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Lettura della tabella dello script annullata.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Impossibile inviare i dati della tabella dello script.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Somma: %1      Media: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>L&apos;intervallo di pagine non seleziona alcuna delle %1 pagine.</translation>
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
        <translation>Una tabella può avere al massimo %1 righe e %2 colonne.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Adattamento automatico dell&apos;altezza delle righe...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Adattamento automatico della larghezza delle colonne...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Questo file ha molte righe (%1) e colonne (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>L&apos;adattamento automatico dell&apos;altezza delle righe e della larghezza delle colonne è attivo, quindi il caricamento richiederà del tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Disattivarli?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Questo file ha molte righe (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>L&apos;adattamento automatico dell&apos;altezza delle righe è attivo, quindi il caricamento richiederà del tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Disattivare l&apos;adattamento automatico dell&apos;altezza delle righe?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Questo file ha molte colonne (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>L&apos;adattamento automatico della larghezza delle colonne è attivo, quindi il caricamento richiederà del tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Disattivare l&apos;adattamento automatico della larghezza delle colonne?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Disattiva adattamento automatico</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Mantieni adattamento automatico</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copia...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>La tabella è di sola lettura: per modificarla cambiarne la modalità con &quot;Imposta modalità di gestione dei file&quot;.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>i suoi filtri</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>le sue righe e colonne nascoste, che tornano visibili</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>La tabella è stata riletta in %1 senza %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>Non salvare scarta le modifiche e ricarica il file.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Riempimento delle celle con interi casuali...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Riempimento delle celle con decimali casuali...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Riempimento delle celle con UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Riempimento delle celle con una serie...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Aggiungi colonna ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Aggiornamento dei filtri...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Sostituzione...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Ridimensiona colonna/e</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Ridimensiona riga/e</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unisci celle selezionate orizzontalmente, sposta il resto della riga a sinistra</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividi celle selezionate orizzontalmente, sposta il resto della riga a destra</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Apri collegamento/i ipertestuale/i selezionato/i</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Nessun collegamento valido trovato.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Aprire %1 collegamenti?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Aprire il collegamento con lo schema &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Questo collegamento usa uno schema URL che non viene aperto automaticamente. Aprirlo può avviare un&apos;altra applicazione. Continuare solo se si considera attendibile questo contenuto CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Invia e-mail agli indirizzi selezionati</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nessun indirizzo e-mail valido trovato.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Salvataggio del file non riuscito.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

File: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motivo: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Questo file ha modifiche non salvate.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Salvare prima il file, scartare le modifiche o annullare?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Applicazione delle modifiche alle celle...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Incollamento...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizza contenuto delle celle selezionate come tabella</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Attiva/disattiva adattamento automatico larghezza colonne</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Attiva/disattiva adattamento automatico altezza righe</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza minima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Imposta altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Imposta altezza minima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Imposta larghezza colonne selezionate</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Imposta altezza righe selezionate</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Imposta altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Imposta larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Ridimensiona riga/e/colonna/e</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplicazione del contenuto delle celle...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Ricerca delle righe duplicate...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Ricerca delle colonne duplicate...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Eliminazione del contenuto delle celle...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Conversione in maiuscolo...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Conversione in minuscolo...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Conversione in iniziali maiuscole...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Conversione in CamelCase con iniziale maiuscola...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Conversione in camelCase con iniziale minuscola...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Conversione in SNAKE_CASE in maiuscolo...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Conversione in snake_case in minuscolo...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Conversione in acronimi...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Conversione del formato data/ora...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Conversione del formato numerico...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Mantenimento della parte sinistra delle celle...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Mantenimento della parte centrale delle celle...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Mantenimento della parte destra delle celle...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Rimozione degli zeri iniziali...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Impostazione delle cifre decimali...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Riempimento di zeri delle celle...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Eliminazione degli spazi dalle celle...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Anteposizione alle celle...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Accodamento alle celle...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Riempimento delle celle...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Copia del contenuto della cella principale...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Comandi del terminale</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Impossibile avviare il processo</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Il processo si è arrestato in modo anomalo</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Timeout del processo</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Sessione del terminale chiusa. Usare Avvia nuova sessione del terminale dal menu contestuale per riavviarla.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>La REPL interattiva di %1 non è supportata in questo terminale. Eseguire invece l&apos;interprete con argomenti o moduli.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: file o cartella inesistente
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copia tutto l&apos;output</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copia ultimo comando + output</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copia cronologia dei comandi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Cancella cronologia dei comandi</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Termina comando in esecuzione</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Avvia nuova sessione del terminale</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Vai alla cartella del file corrente</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Salva output...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Apri cartella di lavoro</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copia percorso della cartella di lavoro</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Salva output del terminale</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Impossibile salvare l&apos;output del terminale in %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>La cartella di lavoro %1 non esiste.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Nessuna cartella del file corrente disponibile.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>La cartella non esiste: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>La cartella di lavoro è già impostata su %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Cartella di lavoro cambiata in %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Riporta il pannello editor di testo nella finestra principale</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Apri il pannello editor di testo in una finestra</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Query SQL</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Chiudi pannello editor di testo</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 sostituite</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 corrispondenza</numerusform>
            <numerusform>%1 corrispondenze</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor di testo</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Luna del raccolto</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Scuro vintage</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized scuro</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized chiaro</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Verde retrò</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Scala di grigi scuro</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Scala di grigi chiaro</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Nero assoluto</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>Rosso radioso</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Blu notte</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Quasi blu</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Chiaro vintage</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Viola velluto</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Ripristina file</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Chiudi tutorial</translation>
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
        <translation>Applicazione dei filtri...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Annullamento dei filtri...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplicazione del contenuto delle celle...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Spostamento del contenuto delle celle...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Interruzione dell&apos;operazione sulle celle...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Annullamento dell&apos;operazione sulle celle...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplicazione delle colonne...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Annullamento della duplicazione delle colonne...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Duplicazione delle righe...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Annullamento della duplicazione delle righe...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Inserimento delle righe...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Inserimento delle colonne...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Annullamento dell&apos;inserimento delle righe...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Annullamento dell&apos;inserimento delle colonne...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Incollamento...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Interruzione dell&apos;incollamento...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Annullamento dell&apos;incollamento...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Rimozione dei dati filtrati/nascosti...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Annullamento della rimozione dei dati filtrati/nascosti...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Eliminazione delle colonne...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Annullamento dell&apos;eliminazione delle colonne...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Eliminazione delle righe...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Annullamento dell&apos;eliminazione delle righe...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Sostituisci interruzioni di riga</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordinamento...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Annullamento dell&apos;ordinamento...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Interruzione dell&apos;ordinamento...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Interruzione del ripristino dell&apos;ordine...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Divisione delle celle...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Unione delle celle...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>La cronologia degli annullamenti ha raggiunto il limite di memoria: i passaggi più vecchi non possono più essere annullati.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatori delle migliaia</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Escludi celle vuote</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Stessa colonna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Colonna selezionata</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Includi valori selezionati</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Escludi valori selezionati</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Rimuovi filtro</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calcolo dei valori univoci...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Ordinamento dei valori univoci...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Il filtro per i valori selezionati richiede un risultato di una sola colonna.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copia...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato rilevato automaticamente</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Formato ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Formato ISO 8601 (solo data)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Tempo Unix (secondi)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Tempo Unix (millisecondi)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Formato Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Memoria insufficiente per questa operazione: le sue %1 celle richiedono circa %2 MB e ne sono liberi %3 MB.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Selezionare un editor di testo.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Eseguibili (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Tutti i file(*)</translation>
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
        <translation>ISO 8859-1 (Europa occidentale)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa centrale)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa meridionale)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa settentrionale)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (Latino/Cirillico)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (Latino/Arabo)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (Latino/Greco)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (Latino/Ebraico)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (Turco)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (Nordico)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (Baltico)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (Celtico)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa sud-orientale)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa centrale)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (Cirillico)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa occidentale, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (Greco)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (Turco)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (Ebraico)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (Arabo)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (Baltico)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (Vietnamita)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (Coreano)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (Coreano)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (Giapponese)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (Giapponese)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (Giapponese)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (Cinese)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (Cinese)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (Cinese)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (Ucraino)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (Russo)</translation>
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
        <translation>Separatore di record</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Solo delimitatore</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tutte le virgolette</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Virgolette sparse</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Valori separati ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modalità modifica in flusso</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Modalità anteprima</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modalità sola lettura</translation>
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
        <translation>(piattaforma)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Standard non valido</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Mantieni stato del BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Scrivi sempre il BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Non scrivere mai il BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Mantieni lo stato del BOM esistente</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Scrivi il BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Non scrivere il BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Nessuna cella selezionata)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cella %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mese Giorno Anno</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Giorno Mese Anno</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Anno Mese Giorno</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgola decimale</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portoghese brasiliano</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorato</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separato</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Casuale (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordinato nel tempo (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestione filtri</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Impossibile leggere la voce &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire l&apos;archivio &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Il percorso ZIP è vuoto.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Nessun file fornito da archiviare.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Impossibile creare la cartella dell&apos;archivio &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>La cartella di base &apos;%1&apos; non esiste.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Impossibile registrare le callback di avanzamento ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>La creazione dello ZIP è stata annullata.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Il file &apos;%1&apos; non esiste o non è un file normale.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Il file &apos;%1&apos; non si trova all&apos;interno di baseDir &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Il file &apos;%1&apos; ha prodotto un percorso di archivio vuoto.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Il file &apos;%1&apos; corrisponde al percorso di archivio non sicuro &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Voce di archivio &apos;%1&apos; duplicata.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Impossibile aprire il file di origine &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Impossibile aggiungere la voce di archivio &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Impossibile finalizzare l&apos;archivio</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>L&apos;archivio &apos;%1&apos; non esiste o non è un file.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>La cartella di output è vuota.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella di output &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Impossibile enumerare le voci dell&apos;archivio</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>L&apos;archivio ha %1 voci, oltre il limite di %2 voci.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Estrazione dell&apos;archivio annullata.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Impossibile ottenere le informazioni della voce all&apos;indice %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>La voce di archivio all&apos;indice %1 non ha nome.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Bloccato percorso assoluto non sicuro della voce &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Bloccata voce con attraversamento del percorso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Bloccata voce che esce dalla cartella di output &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>La voce di archivio &apos;%1&apos; è di %2 byte, oltre il limite di estrazione per file di %3.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>L&apos;estrazione dell&apos;archivio supererebbe il limite di dimensione totale di %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella superiore per &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Impossibile aprire la voce &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file di output &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>La voce di archivio &apos;%1&apos; supera il limite di estrazione per file di %2.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>L&apos;estrazione dell&apos;archivio supera il limite di dimensione totale di %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere il file estratto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Impossibile chiudere l&apos;archivio</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Impossibile leggere la voce all&apos;indice %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry richiede un buffer di destinazione.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Il nome della voce di archivio è vuoto.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Bloccato percorso non sicuro della voce di archivio &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Voce di archivio &apos;%1&apos; non trovata.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>La voce di archivio &apos;%1&apos; è una cartella.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>La voce di archivio &apos;%1&apos; è di %2 byte, oltre il limite di lettura di %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>La voce di archivio &apos;%1&apos; supera il limite di lettura di %2.</translation>
    </message>
</context>
</TS>
