<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Remerciements :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Version %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Les fichiers de bibliothèque sont inclus. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Code source ici</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Seule une partie de ce fichier a été chargée ; l&apos;enregistrer sous son propre nom réduirait le fichier à cette partie. Enregistrez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>L&apos;enregistrement a été annulé.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Le fichier n&apos;a pas pu être lu entièrement ; le tableau n&apos;a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Le fichier d&apos;enregistrement temporaire n&apos;a pas pu remplacer le fichier d&apos;origine.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Mémoire insuffisante pour charger ce fichier.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Le fichier n&apos;a pas pu être lu entièrement (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Le fichier contient plus de lignes qu&apos;un tableau ne peut en contenir (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Une ligne du fichier contient plus de cellules qu&apos;un tableau ne peut en contenir.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>La ligne %1 fait %2 ; une ligne de plus de 4 Gio ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Les lignes %1 à %2 font %3 au total ; 1024 lignes dans une ligne de plus de 4 Gio ne peuvent pas être chargées.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>L&apos;encodage %1 n&apos;est pas disponible sur ce système ; le fichier ne peut donc pas être lu dans cet encodage.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Le fichier n&apos;a pas pu être lu entièrement (%1 octets sur %2).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Le fichier n&apos;a pas pu être lu entièrement.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>La base de récupération n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Aucun chemin de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Impossible de charger le fichier&#xa0;: la ligne %1 contient %2 cellules, et un tableau de %3 × %4 cellules nécessite environ %5 de mémoire.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Impossible de charger le fichier&#xa0;: la position de sa %1 cellule nécessite environ %2 de mémoire, et environ %3 sont disponibles.</numerusform>
            <numerusform>Impossible de charger le fichier&#xa0;: les positions de ses %1 cellules nécessitent environ %2 de mémoire, et environ %3 sont disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Le fichier a été modifié ou supprimé après son ouverture ; le tableau ne peut donc pas être enregistré à partir de celui-ci.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Le fichier a été modifié pendant sa lecture.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Un tableau ouvert en lecture seule ne peut être enregistré que dans l&apos;encodage de son fichier.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Le fichier d&apos;origine du tableau a été modifié sur le disque ; le tableau n&apos;a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Les cellules n&apos;ont pas pu être lues depuis le fichier d&apos;origine du tableau ; le tableau n&apos;a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Le fichier enregistré n&apos;a pas pu être rechargé.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Le fichier a été modifié pendant son chargement.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Commande de l&apos;éditeur de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Aller au fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été supprimé.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Ce fichier a été modifié en dehors du programme, mais vous avez des modifications non enregistrées.

Voulez-vous recharger le fichier ou ignorer les modifications externes&#xa0;?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Ce fichier a été modifié en dehors du programme.

Voulez-vous le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Ne pas recharger</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportement lorsque le fichier est modifié en dehors du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualiser automatiquement.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Me demander quoi faire.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>L&apos;ignorer (ne rien faire).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Aucun fichier à ouvrir.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;éditeur de texte externe.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Séparateurs de milliers</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Ouvrir le terminal</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>La configuration des fenêtres n&apos;a pas été lue&#xa0;: %1
Le fichier reste tel quel ; ce que cette session modifie dans la disposition des fenêtres, les fichiers et dossiers récents n&apos;est donc pas conservé.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer les préférences dans %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Impossible d&apos;enregistrer les préférences dans ces fichiers&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Préférences non enregistrées</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Session de l&apos;éditeur</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>La session de l&apos;éditeur n&apos;a pas été entièrement restaurée&#xa0;: elle rouvre au plus %1 fenêtres, et au plus %2 onglets dans chaque volet.
Fenêtres omises&#xa0;: %3
Onglets omis&#xa0;: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>La session de l&apos;éditeur n&apos;a pas été restaurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La version %1 est disponible au téléchargement.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Il s&apos;agit d&apos;une nouvelle version majeure. Elle apporte des améliorations importantes dans les domaines suivants&#xa0;:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Performances
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Analyse des données
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Fonctions d&apos;édition
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Apparence
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Tous les petits détails qui améliorent votre expérience
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Pour en savoir plus, cliquez sur le bouton de téléchargement.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Ne plus me signaler cette version au démarrage.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Aucune mise à jour n&apos;est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Rechercher des mises à jour - Erreur réseau</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Le dossier du fichier est introuvable.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix n&apos;a pas pu ouvrir l&apos;invite de commandes.</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Échec de l&apos;installation du module externe</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Impossible d&apos;installer le module externe&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Installation du module externe...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Installation du module externe</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Échec de la désinstallation du module externe</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Impossible de désinstaller le module externe «&#xa0;%1&#xa0;»&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Échec du chargement du module externe</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Commande de module externe</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Modules externes</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Ce raccourci est en conflit avec les commandes suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Si le conflit n&apos;est pas résolu, le raccourci ne fonctionnera sur aucune des commandes en conflit.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Revenir et modifier</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>&amp;Modifier dans les raccourcis</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Historique des modifications - %1</translation>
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
        <translation>Aucun point à proximité.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Aucun tracé à proximité.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Classe&#xa0;: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Aucune classe.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Aucun secteur.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Rétablir les axes par défaut</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Afficher/masquer les graduations X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Afficher/masquer la grille X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Afficher/masquer les graduations Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Afficher/masquer la grille Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afficher la légende</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Redessin du graphique...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ajouter les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Axe horizontal (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Axe vertical (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Type de graphique</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Graphique en courbes</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Graphique en barres</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Graphique en secteurs</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afficher la légende</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Titre X&#xa0;:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X min.&#xa0;:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X max.&#xa0;:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Titre Y&#xa0;:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y min.&#xa0;:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y max.&#xa0;:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Réinitialiser X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Réinitialiser Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Graduations X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Grille X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Graduations Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Grille Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Équation et R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Afficher les points de données</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Trop de points de données pour un affichage efficace.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Largeur de classe&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Nombre de classes&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Histogramme cumulé</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Empiler les variables Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Afficher les étiquettes à côté des secteurs</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Afficher la valeur</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Afficher le pourcentage</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Trier par taille</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Copier le graphique (%1) dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Enregistrer le graphique (%1) dans un fichier - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Format de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Impression</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Couleur du thème</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Texte et lignes</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Inverse de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Tracés</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Choisir la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression&#xa0;:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Qualité (avec perte)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Inclure plusieurs résolutions</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Vectoriel (sans dimensions fixes)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Dimensions fixes</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Rendu du texte</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Conserver comme texte</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Convertir en tracés</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> décimales</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Précision des coordonnées&#xa0;:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Fichiers BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Fichiers TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Fichiers WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Fichiers ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Fichiers SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Le graphique n&apos;a pas pu être écrit dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Le graphique n&apos;a pas pu être écrit dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Le graphique n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Exportation du graphique</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Exporté depuis %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Un jeu de données pour l&apos;axe X est requis.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Mise à jour du graphique...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Calcul de l&apos;histogramme...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Le rendu du graphique a été interrompu.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>Les %1 nécessitent des données numériques ou de date/heure sur l&apos;axe X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>nuages de points</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>graphiques en courbes</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>Les %1 nécessitent des données non numériques sur l&apos;axe X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>graphiques en secteurs</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>graphiques en barres</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Ajoutez des jeux de données pour créer un graphique.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Graphique en courbes</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Graphique en barres</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Graphique en secteurs</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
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
        <translation>Nombre de champs</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Nombre de champs non vides</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Nombre de champs vides</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Pourcentage de champs non vides</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Longueur minimale des champs</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Longueur maximale des champs</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titre de la colonne</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mêmes colonnes</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calcul de l&apos;analyse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Choisir la colonne</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%1 ligne affichée sur %2)</numerusform>
            <numerusform> (%1 lignes affichées sur %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Choisir le fichier pour la colonne %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Choisissez parmi les onglets ouverts, les fichiers récents ou les dossiers de la barre latérale.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Saisissez le nom de la colonne&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Sélectionner uniquement cette valeur (le clic droit fait de même).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Outils de colonne</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtre par motif</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtre SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analyse de colonne</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valeurs uniques</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Liste des valeurs</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Valeurs des %L1 premières lignes ; les valeurs situées plus bas restent affichées.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>La ligne de commande est trop longue pour être transmise à l&apos;instance de Zelbrix en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Impossible de transmettre la ligne de commande à l&apos;instance de Zelbrix en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Vérifier les dépendances et l&apos;ABI des modules externes natifs, puis quitter.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Démarrer sans charger les modules externes.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Vérifier l&apos;environnement TLS fourni et quitter.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Définir la largeur de la fenêtre.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Définir la hauteur de la fenêtre.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Définir LARGEURxHAUTEUR, LARGEURxHAUTEUR+X+Y ou +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Définir la position x de la fenêtre.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Définir la position y de la fenêtre.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Remplacer le délimiteur d&apos;ouverture. Utilisez tab, space, semicolon, none ou un caractère.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Remplacer l&apos;encodage d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Remplacer la norme d&apos;analyse.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Mode d&apos;ouverture&#xa0;: edit, stream-edit ou read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Aller à une cellule avec la syntaxe de Aller à la cellule.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Traiter les arguments restants comme des chemins.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Utilisation&#xa0;: zelbrix [options] [fichiers-ou-dossiers]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Moteur TLS&#xa0;: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Version de compilation de la bibliothèque TLS&#xa0;: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Version d&apos;exécution de la bibliothèque TLS&#xa0;: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Échec de la validation TLS à l&apos;exécution&#xa0;: aucun moteur TLS fonctionnel n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT doit désigner un dossier absolu accessible en écriture&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Enregistrer les données visibles sous</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Fermer le dossier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importer depuis JSON, XML ou Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Exporter vers JSON, XML ou Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recharger le fichier</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Fichier/Recharger</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Recharger le fichier avec d&apos;autres paramètres</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Définir les paramètres d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Fichier/Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copier le chemin du fichier dans le presse-papiers</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Fichier/Emplacement du fichier</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copier le chemin du dossier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copier le nom du fichier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Fusionner des fichiers</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Scinder le fichier</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Dupliquer le fichier</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Afficher le fichier dans le système de fichiers</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Ouvrir un terminal externe dans le dossier du fichier</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Ouvrir le fichier dans l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Ouvrir la fenêtre de récupération</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Couper les cellules</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Copier les cellules</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copier les cellules avec l&apos;en-tête</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Copier les cellules en Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Copier les cellules en HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Coller les cellules</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Coller les cellules (spécial)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Modifier les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Arrêter la modification</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Suggestion automatique</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Déplacer le contenu des cellules vers le haut</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Données/Déplacer</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Déplacer le contenu des cellules vers le bas</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Déplacer le contenu des cellules vers la gauche</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Déplacer le contenu des cellules vers la droite</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Déplacer les lignes vers le haut</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Déplacer les lignes vers le bas</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Déplacer les colonnes vers la gauche</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Déplacer les colonnes vers la droite</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Déplacer le contenu des cellules vers ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Déplacer les lignes juste au-dessus de la ligne ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Déplacer les colonnes à gauche de la colonne ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Insérer des lignes au-dessus</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Données/Insérer</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Insérer des colonnes à gauche</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Insérer des lignes en dessous</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Insérer des colonnes à droite</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Insérer plusieurs lignes au-dessus</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Insérer plusieurs colonnes à gauche</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Insérer des cellules, décaler le reste de la ligne vers la droite</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Insérer des cellules, décaler le reste de la colonne vers le bas</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Effacer le contenu des cellules</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Données/Supprimer</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Supprimer les colonnes</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Supprimer les lignes en double</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Supprimer les colonnes en double</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Supprimer les lignes en double (d&apos;après les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Supprimer les colonnes en double (d&apos;après les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Supprimer les lignes vides</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Supprimer les colonnes vides</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Supprimer les lignes vides (d&apos;après les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Supprimer les colonnes vides (d&apos;après les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Supprimer les cellules sélectionnées, décaler le reste de la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Supprimer les cellules sélectionnées, décaler le reste de la colonne vers le haut</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Supprimer les cellules sélectionnées et le reste de leurs lignes</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Supprimer les cellules sélectionnées et le reste de leurs colonnes</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Supprimer toutes les données filtrées et masquées</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Dupliquer le contenu des cellules vers ...</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Données/Dupliquer</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers le haut</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers le bas</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers la gauche</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers la droite</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Dupliquer les lignes</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Dupliquer les colonnes</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Dupliquer les lignes plusieurs fois</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Dupliquer les colonnes plusieurs fois</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Trier la colonne sélectionnée - Croissant</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Données/Trier</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Trier la colonne sélectionnée - Décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Trier la ligne sélectionnée - Croissant</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Trier la ligne sélectionnée - Décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Trier les cellules sélectionnées horizontalement - Croissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Trier les cellules sélectionnées horizontalement - Décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Trier les cellules sélectionnées verticalement - Croissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Trier les cellules sélectionnées verticalement - Décroissant</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Ajouter un filtre</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Données/Filtrer</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Ajouter un filtre avec des expressions régulières</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nouveau filtre SQL</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Afficher/modifier les filtres</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Appliquer un filtre enregistré</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Filtre rapide sur la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Filtre SQL rapide</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrer la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrer la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrer la ligne sélectionnée avec des expressions régulières</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrer la colonne sélectionnée avec des expressions régulières</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrer les lignes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrer les colonnes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Supprimer des filtres individuels</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Supprimer tous les filtres</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualiser les filtres</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Masquer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Données/Masquer/Afficher</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Masquer les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Masquer tout sauf les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Masquer tout sauf les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Masquer les lignes vides</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Masquer les colonnes vides</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Afficher toutes les lignes masquées</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Afficher toutes les colonnes masquées</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Afficher les lignes masquées dans la sélection</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Afficher les colonnes masquées dans la sélection</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Afficher les lignes vides</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Afficher les colonnes vides</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transposer le tableau</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Données/Transposer</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transposer les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Données/Casse</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Initiales en majuscules</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Camel case majuscule</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Camel case minuscule</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Snake case majuscule</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Snake case minuscule</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Convertir en acronyme</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Compléter les nombres entiers par des zéros</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Données/Nombres</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Convertir le format numérique</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Supprimer les zéros non significatifs</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Remplir les cellules sélectionnées d&apos;entiers aléatoires</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Remplir les cellules sélectionnées de décimaux aléatoires (flottants)</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Définir le nombre de décimales</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Convertir le format de date/heure</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Données/Date et heure</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Remplir les cellules sélectionnées avec la date/heure actuelle (maintenant)</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copier le contenu de la cellule principale dans toutes les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Données/Multicellule</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Remplir les cellules sélectionnées avec une série</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Restructurer les cellules sélectionnées par lignes</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Restructurer les cellules sélectionnées par colonnes</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Joindre les cellules sélectionnées horizontalement</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Données/Manipulation de texte</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Joindre les cellules sélectionnées verticalement</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Joindre les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Scinder les cellules sélectionnées horizontalement</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Scinder les cellules sélectionnées verticalement</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Scinder les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la droite</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Ne garder que la partie gauche des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Ne garder que la partie centrale des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Ne garder que la partie droite des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Ajouter au début du contenu des cellules</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Ajouter à la fin du contenu des cellules</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Supprimer les espaces des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Remplir les cellules sélectionnées d&apos;UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Supprimer les lignes et colonnes superflues</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Ajouter ou mettre à jour la colonne d&apos;identifiants</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analyser le contenu des cellules sélectionnées comme un tableau</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nouvelle requête SQL</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Sélectionner une plage</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Sélectionner de la cellule principale jusqu&apos;à ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Étendre la sélection vers le haut</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Étendre la sélection vers le bas</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Étendre la sélection vers la gauche</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Étendre la sélection vers la droite</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Étendre la sélection d&apos;un bloc vers le haut</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Étendre la sélection d&apos;un bloc vers le bas</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Étendre la sélection d&apos;un bloc vers la gauche</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Étendre la sélection d&apos;un bloc vers la droite</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Sélectionner jusqu&apos;en haut de la colonne (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Sélectionner jusqu&apos;en bas de la colonne</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Sélectionner jusqu&apos;au début de la ligne (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Sélectionner jusqu&apos;à la fin de la ligne</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Sélectionner les colonnes entières</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Sélectionner les colonnes entières (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Sélectionner les lignes entières</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Sélectionner les lignes entières (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Sélectionner le tableau entier</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Déplacer la sélection vers le haut</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Déplacer la sélection vers le bas</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Déplacer la sélection vers la gauche</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Déplacer la sélection vers la droite</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers le haut</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers le bas</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers la gauche</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers la droite</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inverser la sélection par lignes (en-tête exclu)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inverser la sélection par colonnes (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Sélectionner les lignes en double</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Sélectionner les colonnes en double</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Sélectionner les lignes en double (d&apos;après les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Sélectionner les colonnes en double (d&apos;après les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Ajouter l&apos;occurrence suivante à la sélection</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Sélectionner toutes les occurrences</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Rechercher/remplacer dans tous les fichiers ouverts</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Rechercher l&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Rechercher l&apos;occurrence précédente</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Rechercher toutes les occurrences</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Remplacer l&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Remplacer l&apos;occurrence précédente</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Afficher les propriétés du fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Afficher le gestionnaire de filtres</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Définir la hauteur des lignes sélectionnées</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Affichage/Taille de la grille</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Définir la largeur des colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Définir les lignes d&apos;en-tête jusqu&apos;à la ligne sélectionnée</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Affichage/En-têtes</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Définir les colonnes d&apos;en-tête jusqu&apos;à la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Définir les en-têtes jusqu&apos;à la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Supprimer les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Supprimer les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Supprimer tous les en-têtes</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Activer/désactiver le figeage des lignes et colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Ajouter un volet au-dessus</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Affichage/Volets</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Ajouter un volet en dessous</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Ajouter un volet à gauche</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Ajouter un volet à droite</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Envoyer le fichier actuel dans le volet du dessus</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Envoyer le fichier actuel dans le volet du dessous</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Envoyer le fichier actuel dans le volet de gauche</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Envoyer le fichier actuel dans le volet de droite</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Supprimer le volet actuel</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Afficher un seul volet</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Afficher 2 colonnes de volets</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Afficher 3 colonnes de volets</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Afficher 4 colonnes de volets</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Afficher 2 lignes de volets</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Afficher 3 lignes de volets</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Aller au volet du dessus</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Aller au volet du dessous</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Aller au volet de gauche</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Aller au volet de droite</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Aller au volet 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Aller au volet 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Aller au volet 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Aller au volet 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Aller au volet 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Aller au volet 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Aller au volet 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Aller au volet 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Aller au volet 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Aller au volet 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lanceur de commandes</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Ouvrir la fenêtre d&apos;analyse du fichier</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Statistiques - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistiques - Toutes les colonnes</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistiques - Cellules sélectionnées</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistiques - Cellules sélectionnées par colonnes</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Analyse de colonne - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Analyse de colonne - Toutes les colonnes</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valeurs uniques - Colonne sélectionnée</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tableau croisé dynamique - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Graphique - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Nuage de points - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Graphique en courbes - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histogramme - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Graphique en barres - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Graphique en secteurs - Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Recherche de colonne</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparer et rapprocher des colonnes</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Aller à la colonne par son nom</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Atteindre</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Aller à la cellule</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Aller au fichier</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Passer à l&apos;onglet de droite</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Passer à l&apos;onglet de gauche</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Faire défiler d&apos;un écran vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Faire défiler d&apos;un écran vers le bas</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Faire défiler d&apos;un écran vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Faire défiler d&apos;un écran vers la droite</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Faire défiler jusqu&apos;en haut</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Faire défiler jusqu&apos;en bas</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Faire défiler tout à gauche</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Faire défiler tout à droite</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Monter d&apos;un écran</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Descendre d&apos;un écran</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Aller d&apos;un écran vers la gauche</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Aller d&apos;un écran vers la droite</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Aller en haut</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Aller en bas</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Aller tout à gauche</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Aller tout à droite</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Suivre les liens sélectionnés</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Envoyer un e-mail aux adresses sélectionnées</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Rechercher les termes sélectionnés sur le Web</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Rechercher les lieux sélectionnés sur une carte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Modifier les raccourcis clavier</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Modifier les options des extensions de fichier</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Gérer les modules externes</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Ouvrir le dossier des fichiers de préférences</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Ouvrir le dossier des données de l&apos;application</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Demander une fonctionnalité</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Répondre à une enquête</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Commentaires et questions</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Ouvrir le tutoriel</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Rétablir le tutoriel par défaut</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Afficher l&apos;historique des modifications</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Fermer tous les fichiers sauf le fichier actuel</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Passer à l&apos;onglet 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Passer à l&apos;onglet 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Passer à l&apos;onglet 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Passer à l&apos;onglet 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Passer à l&apos;onglet 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Passer à l&apos;onglet 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Passer à l&apos;onglet 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Passer à l&apos;onglet 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Passer à l&apos;onglet 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Passer à l&apos;onglet 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Recharger le fichier avec un délimiteur</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Recharger le fichier avec un encodage</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Recharger le fichier avec une norme d&apos;analyse</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Définir le délimiteur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Définir la fin de ligne d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Définir l&apos;encodage d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Définir la norme d&apos;analyse d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Activer/désactiver l&apos;écriture de la BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Activer/désactiver l&apos;enregistrement avec délimiteurs de fin</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Activer/désactiver l&apos;oubli de la transposition du tableau à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Définir la règle de BOM pour les fichiers Unicode existants</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Définir la règle de BOM pour les nouveaux fichiers UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Définir la règle de BOM pour les nouveaux fichiers UTF-16 et UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Définir le comportement lorsque le fichier est modifié en dehors du programme</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Définir l&apos;éditeur de texte externe</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Activer/désactiver l&apos;enregistrement après chaque modification</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Activer/désactiver la suppression des lignes/colonnes superflues à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Activer/désactiver l&apos;enregistrement automatique d&apos;instantanés de récupération</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Activer/désactiver la suggestion automatique pendant la modification</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Définir le mode de traitement des fichiers</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Activer/désactiver la conservation du tri et des filtres à l&apos;actualisation du fichier</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Activer/désactiver l&apos;utilisation des touches de navigation par le panneau d&apos;édition de cellule</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Activer/désactiver le tri sensible à la casse</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Définir le format numérique</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Définir l&apos;ordre des dates</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Définir le type d&apos;UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Afficher/masquer la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Afficher/masquer la barre latérale</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Afficher/masquer le panneau des utilitaires</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Afficher/masquer le panneau de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Afficher/masquer le panneau d&apos;analyse des données</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Afficher/masquer le panneau de la console</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Afficher/masquer le panneau d&apos;édition de cellule</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Afficher/masquer les fichiers ouverts de la barre latérale</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Afficher/masquer les dossiers de la barre latérale</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Définir l&apos;emplacement du panneau de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Définir l&apos;emplacement du panneau d&apos;analyse des données</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Définir l&apos;emplacement du panneau de la console</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Activer/désactiver l&apos;alignement sur la ligne après le défilement</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Activer/désactiver l&apos;alignement sur la colonne après le défilement</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Définir la langue</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Afficher/masquer les espaces blancs</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Activer/désactiver la conservation de l&apos;état de l&apos;éditeur entre les sessions</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Définir le nombre minimal de lignes du tableau</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Affichage/Taille du tableau</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Définir le nombre minimal de colonnes du tableau</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Définir le nombre de lignes tampon</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Définir le nombre de colonnes tampon</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Définir la hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Définir la largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Activer/désactiver l&apos;ombrage d&apos;une ligne sur deux</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Affichage/Apparence de la grille</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Activer/désactiver l&apos;ombrage d&apos;une colonne sur deux</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Activer/désactiver la mise en évidence de la ligne de la cellule principale</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Activer/désactiver la mise en évidence de la colonne de la cellule principale</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Activer/désactiver l&apos;estompage hors de la zone de données</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Afficher/masquer les étiquettes de colonne</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Affichage/Étiquettes de ligne et de colonne</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Afficher/masquer les étiquettes de ligne</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Définir l&apos;indice de la première ligne</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Définir l&apos;indice de la première colonne</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Activer/désactiver la représentation des colonnes par des lettres</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Définir le nombre de lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Définir le nombre de colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Activer/désactiver la mise en évidence des lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Activer/désactiver la mise en évidence des colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Activer/désactiver le figeage des lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Activer/désactiver le figeage des colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Activer/désactiver la synchronisation des volets</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Définir le thème</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Affichage/Thème</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Définir le thème clair par défaut</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Définir le thème sombre par défaut</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Définir la police du tableau</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Affichage/Police</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Définir la taille de police du tableau</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Définir la police de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Définir la taille de police de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Définir le moteur de recherche</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Définir la carte en ligne</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Activer/désactiver la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Activer/désactiver la détection du type de fichier importé à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Afficher/masquer les avertissements d&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Déplacer la ligne vers le haut</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Ouvrir dans l&apos;éditeur de texte externe</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Déplacer la ligne vers le bas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Insérer une ligne en dessous</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Sélectionner la ligne actuelle</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Insérer une ligne au-dessus</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Supprimer jusqu&apos;à la fin de la ligne</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Sélectionner le mot</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Dupliquer la ligne</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Sélectionner tous les mots</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Joindre la ligne suivante</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Commenter la ligne</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Augmenter le retrait de la ligne</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Diminuer le retrait de la ligne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nouveau filtre</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Éditeur de filtres SQL</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Aller au filtre</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nouvelle requête</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Éditeur de requêtes SQL</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Aller à la requête</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparer et rapprocher des colonnes - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Colonne A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Colonne B</translation>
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
        <translation>Options de comparaison</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Supprimer les espaces superflus</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Ajouter les colonnes manquantes</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Sélectionner les cellules</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Ajouter les cellules à B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Ajouter les colonnes de A absentes de B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Fusionner les colonnes dans B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Supprimer les lignes dans A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Supprimer les lignes dans B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Sélectionner les cellules dans A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Sélectionner les cellules dans B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Fusionner les colonnes de A dans B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Fusionner les colonnes de B dans A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Ajouter les colonnes absentes du fichier cible</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Ajouter les cellules à A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Ajouter les colonnes de B absentes de A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Fusionner les colonnes dans A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Annuler toutes les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Choisissez un fichier et une colonne pour A et pour B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Comparaison des colonnes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparaison annulée.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>A uniquement (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Dans A et B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B uniquement (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Comparaison terminée. %1 valeurs uniques trouvées.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>A uniquement (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>Dans A et B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>B uniquement (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Chargement du fichier pour la colonne %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Chargement de %1 pour la colonne %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Chargement annulé.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement (le disque est peut-être plein)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Démarrer la console</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Replacer le panneau de la console dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Ouvrir le panneau de la console dans une fenêtre</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Aucune console</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Fermer le panneau de la console</translation>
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
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>La colonne %1 n&apos;a pas d&apos;en-tête ; ses cellules ont été écrites sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>La colonne «&#xa0;%1&#xa0;» a été écrite sous le nom «&#xa0;%2&#xa0;», car le chemin d&apos;une autre colonne se poursuit en dessous.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>L&apos;en-tête de colonne «&#xa0;%1...&#xa0;» a plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Exportation JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Exportation XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Cette source ne peut pas être convertie en tableau.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>L&apos;importation de cette source JSON nécessiterait environ %1 de mémoire, plus que les %2 disponibles.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Impossible d&apos;analyser la source JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>La source JSON est imbriquée sur plus de %1 niveaux, le maximum lu par une importation.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>La source produirait un tableau trop grand pour être importé (%1 lignes, %2 colonnes).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Impossible d&apos;enregistrer le fichier importé.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Impossible d&apos;analyser la source XML&#xa0;: %1 (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Un élément de la source XML a %1 attributs, plus que les %2 colonnes que crée une importation (ligne %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Un élément de la source XML a %1 attributs en %2 caractères, plus que les %3 lus par une importation dans une balise de cette longueur (ligne %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>La source XML est imbriquée sur plus de %1 niveaux, le maximum lu par une importation.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Mémoire insuffisante pour importer cette source.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Mémoire insuffisante pour lire ce classeur.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>La cellule de la ligne %1, colonne %2 contient des caractères que l&apos;encodage %3 ne peut pas représenter.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Fermer le panneau d&apos;analyse des données</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Analyse de colonne</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valeurs uniques</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tableau croisé dynamique</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Replacer le panneau d&apos;analyse des données dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Ouvrir le panneau d&apos;analyse des données dans une fenêtre</translation>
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
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barre verticale (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Séparateur d&apos;unités</translation>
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
        <translation>Télécharger des modules externes</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Choisissez les modules externes à télécharger et à installer depuis le catalogue de modules externes %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Rechercher des modules externes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Chargement du catalogue de modules externes...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Échec du chargement du catalogue de modules externes&#xa0;: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>seules les adresses https sont acceptées.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Requête du catalogue annulée.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Le catalogue de modules externes est trop volumineux.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Échec du chargement du catalogue de modules externes. État HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 module externe disponible.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 module externe disponible.</numerusform>
            <numerusform>%1 modules externes disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Aucun module externe n&apos;est actuellement disponible pour cette plateforme.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Fonctionnalités&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Télécharger et installer (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Impossible de créer un dossier de téléchargement temporaire.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Téléchargement des modules externes sélectionnés...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Téléchargement de %1 (%2 sur %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Téléchargement terminé. Installation des modules externes sélectionnés...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>URL de téléchargement non valide pour %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Impossible de créer le fichier de téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>La taille téléchargée de %1 ne correspond pas au catalogue.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Impossible d&apos;écrire le fichier de téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Échec du téléchargement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Échec du téléchargement de %1. État HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Échec de la vérification SHA-256 pour %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>The plugin catalog does not contain any plugins.</source>
        <translation>Le catalogue de modules externes ne contient aucun module externe.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>JSON du catalogue de modules externes non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Format du catalogue de modules externes non valide.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>ABI de module externe incompatible</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Nécessite %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>URL de téléchargement manquante</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 manquant</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Déjà installé</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>La version installée %1 est plus récente</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Mise à jour depuis %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>La version %1 est déjà installée. Vous pouvez la télécharger et l&apos;installer à nouveau.</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Aucune feuille n&apos;a été fournie pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Aucun chemin de fichier de sortie n&apos;a été fourni.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Aucune feuille valide n&apos;a été fournie pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier de sortie «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Impossible de créer un dossier temporaire pour l&apos;exportation Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>L&apos;exportation Excel a été annulée.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Exportation Excel - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Fichiers et onglets</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Aperçu du fichier CSV actuel</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Options du fichier Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Détecter automatiquement les dates</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Détermine comment sont exportés les fichiers de plus de %1 lignes ou %2 colonnes.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Traitement des fichiers volumineux&#xa0;:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Onglets séparés</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Chemin d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Nom du fichier enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Choisir le chemin d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Aperçu du fichier CSV actuel - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (tronqué)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Exportation Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Ajoutez au moins un fichier avec un nom d&apos;onglet avant d&apos;exporter.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Choisissez un chemin et un nom de fichier d&apos;enregistrement avant d&apos;exporter.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Le fichier suivant existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Échec de l&apos;exportation Excel</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Impossible de lancer l&apos;exportation Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>L&apos;exportation Excel a échoué.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>L&apos;exportation Excel a réussi. Afficher le fichier dans le système de fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Afficher le fichier</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Le fichier a été exporté, mais le système de fichiers n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>La détection automatique des dates peut ralentir fortement l&apos;exportation Excel des fichiers volumineux.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Cette exportation contient environ %1 cellules. Le plus grand fichier compte %2 lignes. Continuer avec la détection des dates activée&#xa0;?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Désactiver la détection des dates</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Exportation Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>L&apos;exportation Excel a été annulée.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Le fichier Excel «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier Excel OpenXML pris en charge.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un classeur Excel OpenXML valide. «&#xa0;%2&#xa0;» est manquant.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Impossible d&apos;analyser les métadonnées du classeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Le classeur ne contient aucune feuille de calcul.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Impossible d&apos;analyser les relations du classeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Le classeur contient plus de textes partagés qu&apos;une importation n&apos;en lit (au plus %L1 textes de %L2 caractères au total).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Impossible d&apos;analyser les chaînes partagées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Impossible d&apos;analyser les styles du classeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Aucune destination n&apos;a été fournie pour le classeur.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Le classeur «&#xa0;%1&#xa0;» contient trop de cellules pour être importé.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>La relation de la feuille de calcul «&#xa0;%1&#xa0;» avec le classeur est manquante.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>La feuille «&#xa0;%1&#xa0;» est trop grande pour être importée (%2 lignes, %3 colonnes).</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Le classeur se décompresse en plus de %1, trop pour être importé depuis un fichier de %2.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>La feuille «&#xa0;%1&#xa0;» fait référence à une cellule en dehors des limites de la feuille (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;analyser la feuille «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImport::InflationBudget</name>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation type="vanished">Le classeur se décompresse en plus de %1, trop pour être importé depuis un fichier de %2.</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fichier local)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Feuilles&#xa0;:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (masquée)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Non incluse</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Aperçu du fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Une erreur réseau s&apos;est produite.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Cliquez sur le bouton &lt;b&gt;Télécharger&lt;/b&gt; pour consulter la page de téléchargement.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Analyse des données</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>Paramètres des extensions de fichier</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Définissez ci-dessous les paramètres des différentes extensions de fichier.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Norme d&apos;analyse</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>Ni JSON, ni XML, ni Excel. Importation impossible.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fichier local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Enregistrement impossible. Type de fichier non valide.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Chemin du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensions du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Mode de traitement du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Colonnes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Ajustement automatique&#xa0;:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Taille min. (px)&#xa0;:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Taille max. (px)&#xa0;:</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Premier indice&#xa0;:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format numérique&#xa0;:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordre des dates&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM&#xa0;:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mode édition en flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Mettre en évidence</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(sans objet)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 To (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 Go (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 Mo (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 Ko (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Paramètres de chargement</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Paramètres d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recharger le fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 lignes x %L2 colonnes</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>S&apos;applique uniquement aux fichiers existants.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>S&apos;applique uniquement aux fichiers Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Contient une BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Ne contient pas de BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>S&apos;applique uniquement à Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 ligne</numerusform>
            <numerusform>%L1 lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 colonne</numerusform>
            <numerusform>%L1 colonnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nom de l&apos;onglet</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Retirer le fichier de l&apos;exportation Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>Filtre SQL</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(demander)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(masqué)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtres enregistrés</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Les filtres enregistrés n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtre SQL non valide</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Lignes %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Colonnes %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Filtres actuels</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Lignes et colonnes masquées</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Supprimer tous les filtres</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualiser les filtres</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrer les colonnes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Ajouter un filtre</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Ajouter un filtre enregistré</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Afficher toutes les plages (vider la liste des plages masquées)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Masquer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Masquer les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Ajouter une plage masquée</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Motif %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Respecter la casse (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expressions régulières (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Mot entier (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Cellule entière (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Uniquement dans les cellules sélectionnées (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Mettre en évidence les occurrences (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Aperçu du remplacement (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Remplacer le suivant</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Remplacer le précédent</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Fermer (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Aucune occurrence trouvée pour «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 occurrence trouvée.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>1 occurrence trouvée dans 1 fichier&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>%1 occurrence trouvée dans 1 fichier&#xa0;:</numerusform>
            <numerusform>%1 occurrences trouvées dans 1 fichier&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>%1 occurrence trouvée dans %2 fichiers&#xa0;:</numerusform>
            <numerusform>%1 occurrences trouvées dans %2 fichiers&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>%1 occurrence trouvée&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>%1 occurrence trouvée&#xa0;:</numerusform>
            <numerusform>%1 occurrences trouvées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 autre occurrence n&apos;est pas listée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>%1 autre occurrence n’est pas listée.</numerusform>
            <numerusform>%1 autres occurrences ne sont pas listées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 occurrence</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 occurrence</numerusform>
            <numerusform> - %1 occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>r%1 c%2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FormulasPlugin</name>
    <message>
        <source>Formula Manager</source>
        <translation>Gestionnaire de formules</translation>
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
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Le fichier compressé «&#xa0;%1&#xa0;» est incomplet (il se termine au milieu de ses données).</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Le fichier d&apos;entrée «&#xa0;%1&#xa0;» n&apos;existe pas ou n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Le chemin de sortie est vide.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;entrée «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier gzip «&#xa0;%1&#xa0;» en écriture.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Échec de la lecture du fichier d&apos;entrée «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Échec de l&apos;écriture de la sortie gzip «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Échec de l&apos;écriture de la sortie gzip «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Impossible de finaliser la sortie gzip «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Impossible de finaliser la sortie gzip «&#xa0;%1&#xa0;» (erreur zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Impossible de remplacer «&#xa0;%1&#xa0;» par la sortie gzip&#xa0;: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Le fichier gzip d&apos;entrée «&#xa0;%1&#xa0;» n&apos;existe pas ou n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>La décompression de «&#xa0;%1&#xa0;» a été annulée.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Impossible d&apos;ouvrir le fichier gzip «&#xa0;%1&#xa0;» en lecture.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de sortie «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Échec de l&apos;écriture de la sortie décompressée «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Échec de la lecture des données gzip de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Impossible de finaliser la lecture gzip de «&#xa0;%1&#xa0;» (erreur zlib %2).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Le fichier compressé «&#xa0;%1&#xa0;» se décompresse en au moins %2, plus que les %3 libres dans «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Le fichier compressé «&#xa0;%1&#xa0;» se décompresse en au moins %2, ce qui laisserait moins de 10 % des %3 libres dans «&#xa0;%4&#xa0;».</translation>
    </message>
</context>
<context>
    <name>GzipUtils::SpaceBudget</name>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Le fichier compressé «&#xa0;%1&#xa0;» se décompresse en au moins %2, plus que les %3 libres dans «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">Le fichier compressé «&#xa0;%1&#xa0;» se décompresse en au moins %2, ce qui laisserait moins de 10 % des %3 libres dans «&#xa0;%4&#xa0;».</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Afficher/modifier le filtre</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Afficher les lignes ou colonnes masquées</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Afficher les colonnes masquées</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Afficher les lignes masquées</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Modifier le filtre (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 dépasse les %2 qu&apos;une importation peut lire.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Choisissez un ou plusieurs fichiers à ouvrir.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Importation Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Les importations Excel ne sont possibles que depuis des fichiers locaux.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Échec de l&apos;importation Excel</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Enregistrer dans un dossier</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Importation JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Importation XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Importation Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 sur %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Ces onglets écriraient le même fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Le fichier suivant existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Les fichiers suivants existent déjà. Voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Ne pas remplacer</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Les sources suivantes ne peuvent pas être importées car elles ne sont ni JSON, ni XML, ni Excel&#xa0;:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Impossible d&apos;enregistrer le fichier importé.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Lecture Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importation - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Glissez-déposez
des fichiers ici.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Paramètres du tableau</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Enregistrer les fichiers locaux dans leur dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Options d&apos;importation</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Ouvrir les fichiers après l&apos;importation</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Conserver la structure d&apos;origine des fichiers</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Inclure les feuilles Excel masquées</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Seules les adresses http et https peuvent être importées.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Importation depuis l&apos;URL trop volumineuse</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>L&apos;importation depuis l&apos;URL a été arrêtée car «&#xa0;%1&#xa0;» dépasse la limite de %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Le téléchargement a été arrêté car le serveur n&apos;a rien envoyé pendant %1 secondes.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Une erreur réseau s&apos;est produite&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Le serveur distant a refusé la connexion (il n&apos;accepte pas de requêtes).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Le serveur distant a fermé la connexion prématurément, avant que la réponse complète ait été reçue et traitée.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Le nom d&apos;hôte distant est introuvable (nom d&apos;hôte non valide).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Le délai de connexion au serveur distant a expiré.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>L&apos;opération a été annulée avant la fin.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>La négociation SSL/TLS a échoué et le canal chiffré n&apos;a pas pu être établi.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La connexion a été interrompue suite à une déconnexion du réseau. Le système a cependant lancé l&apos;itinérance vers un autre point d&apos;accès. La requête doit être renvoyée ; elle sera traitée dès que la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La connexion a été interrompue suite à une déconnexion du réseau ou à l&apos;échec du démarrage du réseau.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La requête en arrière-plan n&apos;est pas autorisée actuellement par la politique de la plateforme.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>La limite maximale de redirections a été atteinte. Par défaut, cette limite est fixée à 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>En suivant les redirections, l&apos;API d&apos;accès réseau a détecté une redirection d&apos;un protocole chiffré (https) vers un protocole non chiffré (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>La connexion au serveur proxy a été refusée (le serveur proxy n&apos;accepte pas de requêtes).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Le serveur proxy a fermé la connexion prématurément, avant que la réponse complète ait été reçue et traitée.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Le nom d&apos;hôte du proxy est introuvable (nom d&apos;hôte de proxy non valide).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Le délai de connexion au proxy a expiré ou le proxy n&apos;a pas répondu à temps à la requête envoyée.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Le proxy exige une authentification pour traiter la requête, mais n&apos;a accepté aucun des identifiants proposés (le cas échéant).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>L&apos;accès au contenu distant a été refusé (comparable à l&apos;erreur HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>L&apos;opération demandée sur le contenu distant n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Le contenu distant est introuvable sur le serveur (comparable à l&apos;erreur HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Le serveur distant exige une authentification pour fournir le contenu, mais les identifiants fournis n&apos;ont pas été acceptés (le cas échéant).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>La requête devait être renvoyée, mais cela a échoué, par exemple parce que les données envoyées n&apos;ont pas pu être relues.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>La requête n&apos;a pas pu aboutir en raison d&apos;un conflit avec l&apos;état actuel de la ressource.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>La ressource demandée n&apos;est plus disponible sur le serveur.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>L&apos;API d&apos;accès réseau ne peut pas traiter la requête car le protocole est inconnu.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>L&apos;opération demandée n&apos;est pas valide pour ce protocole.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Le serveur a rencontré une condition inattendue qui l&apos;a empêché de répondre à la requête.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Le serveur ne prend pas en charge la fonctionnalité nécessaire pour répondre à la requête.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Le serveur ne peut pas traiter la requête pour le moment.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Une erreur réseau inconnue a été détectée.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Une erreur de proxy inconnue a été détectée.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Une erreur inconnue liée au contenu distant a été détectée.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Une défaillance du protocole a été détectée (erreur d&apos;analyse, réponses non valides ou inattendues, etc.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Une erreur inconnue liée à la réponse du serveur a été détectée.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Aucun choix ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Aucune commande enregistrable n&apos;a été capturée.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Ce fichier semble contenir des données binaires.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

L&apos;ouvrir comme CSV peut afficher un contenu illisible. L&apos;enregistrer peut modifier ou corrompre le fichier d&apos;origine.

Voulez-vous l&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Ouvrir quand même</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Ce fichier semble être un fichier %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Voulez-vous l&apos;importer&#xa0;?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Les fichiers suivants peuvent être importés.
Voulez-vous les importer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Ne pas importer</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Ce fichier est ouvert dans Comparer et rapprocher des colonnes. Le fermer le retirera de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Fusion terminée.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Le fichier n&apos;existe pas. Enregistrez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Fichier source introuvable à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Un fichier existe déjà à cet emplacement. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Ne pas remplacer</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Le fichier n&apos;a pas pu être déplacé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mode édition en flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Le mode édition nécessite environ %1 Mo.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Seuls %3 Mo de mémoire sont disponibles.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Voulez-vous l&apos;ouvrir dans un autre mode&#xa0;?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Mode édition en flux&#xa0;: nécessaire&#xa0;: %1 Mo. Mémoire restante&#xa0;: %2 Mo
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Mode lecture seule&#xa0;: nécessaire&#xa0;: %1 Mo. Mémoire restante&#xa0;: %2 Mo</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 nécessite environ %2 Mo.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Seuls %1 Mo de mémoire sont disponibles.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Voulez-vous l&apos;ouvrir en mode lecture seule&#xa0;?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Nécessaire&#xa0;: %1 Mo. Mémoire restante&#xa0;: %2 Mo</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Vous n&apos;avez probablement pas assez de mémoire pour l&apos;ouvrir dans l&apos;un ou l&apos;autre mode.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Il est recommandé de fermer d&apos;abord d&apos;autres fichiers ou applications.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Mode édition&#xa0;: nécessaire&#xa0;: %1 Mo. Dépassement de mémoire&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Mode édition en flux&#xa0;: nécessaire&#xa0;: %1 Mo. Dépassement de mémoire&#xa0;: %2 Mo
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Mode lecture seule&#xa0;: nécessaire&#xa0;: %1 Mo. Dépassement de mémoire&#xa0;: %2 Mo</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Mode édition en &amp;flux</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Mode &amp;lecture seule</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Ce fichier n&apos;existe plus&#xa0;:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Ce fichier est volumineux.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Son chargement peut prendre un certain temps.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Voulez-vous vraiment ouvrir la fenêtre d&apos;exportation&#xa0;?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Son chargement peut prendre un certain temps et consommer beaucoup de papier.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Voulez-vous vraiment ouvrir la fenêtre d&apos;impression&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Ne pas ouvrir</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Le dossier n&apos;a pas pu être renommé.

Dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Le fichier n&apos;a pas pu être renommé.

Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>L&apos;enregistrement du fichier a échoué.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Le dossier est en lecture seule ; le fichier ne peut donc pas être remplacé en toute sécurité. Enregistrez-le ailleurs.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Fichier %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Fichier %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Sans extension (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 est ouvert dans un autre onglet.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>L&apos;enregistrer par-dessus ferme cet onglet.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 cellule contient des sauts de ligne.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 cellule contient des sauts de ligne.</numerusform>
            <numerusform>%1 cellules contiennent des sauts de ligne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Impossible d&apos;enregistrer en &lt;b&gt;Délimiteur seul&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Vous pouvez&#xa0;:&lt;br&gt;&lt;br&gt;- Changer de norme d&apos;analyse&lt;br&gt;- Les remplacer&lt;br&gt;- Les supprimer&lt;br&gt;- Annuler&lt;br&gt;&lt;br&gt;Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Remplacer les sauts de ligne par&#xa0;:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Remplacement personnalisé des sauts de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Choisissez une autre norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tous entre guillemets</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Guillemets si nécessaire</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Ce fichier a été modifié en dehors du programme.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Voulez-vous le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Ce fichier a été modifié en dehors du programme, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>mais vous avez des modifications non enregistrées.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Voulez-vous recharger le fichier ou ignorer les modifications externes&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Ne pas recharger</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Ce fichier a été supprimé ou déplacé par un autre programme.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Vos modifications sont toujours ouvertes. Voulez-vous les enregistrer dans un autre fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Ce fichier en édition en flux a été modifié en dehors du programme, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Voulez-vous enregistrer vos modifications dans un autre fichier, ou recharger le fichier et les abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Fichier en édition en flux modifié en dehors du programme. Rechargement...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Commandes de délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Commandes d&apos;encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Commandes de filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Commandes de dimensions du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtre SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>L&apos;hôte du lanceur n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Aucune requête de lanceur de module externe n&apos;a l&apos;identifiant «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modifications des cellules annulées.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Application des valeurs des cellules...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualiser automatiquement.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Me demander quoi faire.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>L&apos;ignorer (ne rien faire).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Saisir un domaine personnalisé</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportement lorsque le fichier est modifié en dehors du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordre des dates&#xa0;:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format numérique&#xa0;:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Mode de traitement du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aléatoire (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonné dans le temps (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Choisissez le type d&apos;UUID&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Choisissez une police&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Choisissez une police pour l&apos;éditeur de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Choisissez un domaine de carte&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Choisissez un domaine de moteur de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Saisissez une adresse Web, par exemple %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Saisir un domaine de carte personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Exemple&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; La partie ressource/clé de paramètre peut être incluse, par exemple &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Le schéma (&lt;b&gt;https://&lt;/b&gt;) et le préfixe d&apos;hôte Web (&lt;b&gt;www.&lt;/b&gt;) peuvent être inclus si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Saisir un domaine de moteur de recherche personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; La partie ressource/clé de paramètre peut être incluse, par exemple &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Si vous ne l&apos;incluez pas, &lt;b&gt;/search?q=&lt;/b&gt; est utilisé.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Le schéma (&lt;b&gt;https://&lt;/b&gt;) et le préfixe d&apos;hôte Web (&lt;b&gt;www.&lt;/b&gt;) peuvent être inclus si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Inclure la ligne d&apos;en-tête&#xa0;?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Inclure l&apos;en-tête</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Exclure l&apos;en-tête</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Comment voulez-vous traiter les lignes d&apos;en-tête&#xa0;?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>Le fichier contient plusieurs lignes d&apos;en-tête. Markdown n&apos;autorise qu&apos;une seule ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Utiliser uniquement la dernière ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Créer un tableau sans en-têtes</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Exemple&#xa0;: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Exemple&#xa0;: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Exemple&#xa0;: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Exemple&#xa0;: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Exemple&#xa0;: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guide&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• La date/heure d&apos;exemple est maintenant, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Année&#xa0;: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Mois&#xa0;: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (avr.), &lt;b&gt;MMMM&lt;/b&gt; (avril)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Jour&#xa0;: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (mer.), &lt;b&gt;dddd&lt;/b&gt; (mercredi)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Heure&#xa0;: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, format 24 heures uniquement), &lt;b&gt;HH&lt;/b&gt; (05, format 24 heures uniquement)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minutes&#xa0;: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Secondes&#xa0;: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM&#xa0;: &lt;b&gt;AP&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; ou &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Mettez entre guillemets doubles le texte à ne pas analyser. Le caractère d&apos;échappement est \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Exemple&#xa0;: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format détecté automatiquement</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Exemple&#xa0;: 2020-04-10T08:57:02Z (T et Z facultatifs, millisecondes autorisées)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Choisissez le format source&#xa0;:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Appuyez sur Entrée pour le format détecté automatiquement.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Saisissez le format de date actuel&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Millisecondes&#xa0;: &lt;b&gt;z&lt;/b&gt; ou &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Choisissez le format cible&#xa0;:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Appuyez sur Entrée pour le format personnalisé.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Exemple&#xa0;: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Saisissez le nouveau format de date&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Fractions de seconde&#xa0;: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Exemple&#xa0;: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Exemple&#xa0;: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Choisissez le format de date/heure actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Saisissez le format de date/heure&#xa0;:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Exemple&#xa0;: 42137.24 ou 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Exemple&#xa0;: 42137,24 ou 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Les nombres sont supposés être actuellement dans le format opposé.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Choisissez les fichiers à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Fichier actuel</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Tous les fichiers ouverts</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Choisissez le format d&apos;exportation&#xa0;:</translation>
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
        <translation>Choisissez où enregistrer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Choisissez où enregistrer les fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Dossiers d&apos;origine</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Un autre dossier</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Enregistrer dans un dossier</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Fichier JSON (*.json);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Fichier XML (*.xml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Exporter un fichier non enregistré</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Le fichier suivant existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Les fichiers suivants existent déjà. Voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Le fichier a été fermé avant de pouvoir être exporté.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Ces fichiers seraient exportés vers le même fichier ; rien n&apos;a donc été exporté&#xa0;:</translation>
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
        <translation>%1 -&gt; %2 a échoué&#xa0;: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Les exportations suivantes ont réussi&#xa0;:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Exportation incomplète</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Certaines exportations n&apos;ont pas pu être effectuées&#xa0;:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Afficher les fichiers exportés dans le système de fichiers.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Le délimiteur peut comporter un ou plusieurs caractères.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Pour aucun délimiteur, appuyez sur Entrée. Toutes les données apparaîtront dans la colonne 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour une tabulation, tapez &lt;b&gt;\t&lt;/b&gt; ou &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour un espace, tapez un espace, &lt;b&gt;\s&lt;/b&gt; ou &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Définir le délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Définir l&apos;encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Définir la fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Choisissez une option d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Fermer le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Aller au fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Ouvrir un fichier récent&#xa0;:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Renommer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Le fichier n&apos;a pas pu être renommé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Renommer le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Le dossier de destination n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Un dossier existe déjà à cet emplacement.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nom du fichier dupliqué&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Choisissez un nom différent de l&apos;original.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Le fichier n&apos;a pas pu être copié&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Même texte pour toutes les cellules.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Texte différent pour chaque cellule.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Exemple&#xa0;: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Standard (majuscules)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Exemple&#xa0;: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Entre accolades</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Exemple&#xa0;: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Entre accolades (majuscules)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Exemple&#xa0;: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Choisissez une option d&apos;ajout à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Choisissez une option d&apos;ajout au début&#xa0;:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Ajouter le texte suivant à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Ajouter le texte suivant au début&#xa0;:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Pour du texte, séparez par des espaces.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Pour du texte contenant des espaces, mettez-le entre guillemets doubles.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Pour du texte contenant des guillemets doubles, utilisez \ comme caractère d&apos;échappement (c.-à-d. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Pour des nombres, le premier nombre est la première valeur. Le second nombre est l&apos;intervalle.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Ajouter la série suivante à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Ajouter la série suivante au début&#xa0;:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Remplir les cellules sélectionnées avec la série&#xa0;:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Choisissez le format&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Appuyez sur Entrée pour 0.0 à 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Tapez un seul nombre pour la plage de 0.0 à ce nombre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Plage&#xa0;: séparez le min. et le max. par &lt;b&gt;-&lt;/b&gt;. Exemple&#xa0;: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valeurs individuelles&#xa0;: séparez-les par une virgule ou un espace. Exemple&#xa0;: &lt;b&gt;1.2,3.6,5&lt;/b&gt; ou &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Vous pouvez indiquer plusieurs plages. Exemple&#xa0;: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Vous ne pouvez pas mélanger plages et valeurs individuelles. Si vous le faites, les valeurs individuelles sont ignorées.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Appuyez sur Entrée pour 0 à 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Tapez un seul nombre pour la plage de 0 à ce nombre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Plage&#xa0;: séparez le min. et le max. par &lt;b&gt;-&lt;/b&gt;. Exemple&#xa0;: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valeurs individuelles&#xa0;: séparez-les par une virgule ou un espace. Exemple&#xa0;: &lt;b&gt;1,3,5&lt;/b&gt; ou &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Vous pouvez mélanger plages et valeurs individuelles. Exemple&#xa0;: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Vous pouvez aussi indiquer plusieurs plages. Exemple&#xa0;: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Les nombres sont tirés selon une distribution uniforme.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Saisissez la plage ou les valeurs parmi lesquelles choisir&#xa0;:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Premier numéro d&apos;identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Doit être un nombre entier.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Nombre total de chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Doit être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Aucune ligne ni colonne sélectionnée)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtre par motif</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Utilisez des motifs de filtre %1, des caractères génériques, des comparaisons ou des expressions régulières.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Utilisez une clause SQL WHERE avec les noms de colonnes de la dernière ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Syntaxe du filtre enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Syntaxe du filtre&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; ou &lt;b&gt;G&lt;/b&gt; -&gt; Colonne G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Colonne nommée last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; ou &lt;b&gt;r25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; ou &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Colonne ou ligne à filtrer&#xa0;:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>N&apos;affichera que les %1 correspondant à l&apos;une des chaînes de filtre.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; est le caractère générique.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;abc*&lt;/b&gt; correspond à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; et &lt;b&gt;&amp;&lt;/b&gt; sont les opérateurs OU et ET.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; correspond à &lt;b&gt;def123abc&lt;/b&gt; ou &lt;b&gt;ghi&lt;/b&gt;, mais pas à &lt;b&gt;abc&lt;/b&gt; ni à &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NON) ne correspond qu&apos;aux expressions qui ne remplissent pas la condition.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;!*abc*&lt;/b&gt; correspond à &lt;b&gt;def&lt;/b&gt;, mais pas à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; et &lt;b&gt;&amp;gt;&lt;/b&gt; signifient INFÉRIEUR À et SUPÉRIEUR À.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;&amp;lt;50&lt;/b&gt; correspond à &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; et &lt;b&gt;&amp;gt;=&lt;/b&gt; signifient INFÉRIEUR OU ÉGAL À et SUPÉRIEUR OU ÉGAL À.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;&amp;lt;=50&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; et &lt;b&gt;-&lt;/b&gt; après un nombre signifient aussi INFÉRIEUR OU ÉGAL À et SUPÉRIEUR OU ÉGAL À.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;50+&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et &lt;b&gt;70&lt;/b&gt;, mais pas à &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre deux nombres correspond aux nombres COMPRIS ENTRE les deux (bornes incluses).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;0-10&lt;/b&gt; correspond à &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; et &lt;b&gt;10&lt;/b&gt;, mais pas à &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Indicateurs en préfixe au début du motif&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;&#xa0;: respecter la casse</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;&#xa0;: expressions régulières</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;&#xa0;: correspondance partielle dans la cellule (inutile d&apos;entourer de «&#xa0;*&#xa0;».)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combinez les indicateurs dans n&apos;importe quel ordre. Les indicateurs doivent être suivis d&apos;un espace.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;/c Red&lt;/b&gt; ou &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; en premier caractère utilise les expressions régulières et ignore toute la syntaxe ci-dessus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; est le caractère d&apos;échappement. Utilisez-le pour rechercher les caractères ci-dessus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;c.-à-d. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; ou &lt;b&gt;\#&lt;/b&gt;). Utilisez &lt;b&gt;\/&lt;/b&gt; pour rechercher une barre oblique en premier caractère.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Remarque&#xa0;: &lt;b&gt;#&lt;/b&gt; ne doit être échappé que s&apos;il est le premier caractère.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;La correspondance ne tient pas compte de la casse sauf si &lt;b&gt;/c&lt;/b&gt; est utilisé. Les expressions régulières &lt;b&gt;#&lt;/b&gt; respectent la casse.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Afficher/modifier le filtre de %1&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Colonne ou ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Ajouter un nouveau filtre</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Afficher/modifier le filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Effacer le filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Saisissez une condition WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Utilisez les noms de colonnes de la dernière ligne d&apos;en-tête. Mettez entre guillemets les noms contenant des espaces, comme &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Syntaxe prise en charge&#xa0;: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; et &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemples&#xa0;: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Filtre SQL rapide&#xa0;:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Ligne </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Lignes </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Colonne </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Colonnes </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; ou &lt;b&gt;row1-5&lt;/b&gt; -&gt; Lignes 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; -&gt; Colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Lignes 1-5, colonnes A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonnes 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Lignes 1-5, colonnes 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Lignes/colonnes à masquer&#xa0;:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Colonnes à masquer&#xa0;:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Lignes à masquer&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Lignes 1, 3 et 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Colonnes A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Colonnes A, C et E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonnes 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; ou &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Colonnes 1, 3 et 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Aucune ligne sélectionnée)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Saisissez uniquement des plages de lignes)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Aucune colonne sélectionnée)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Saisissez uniquement des plages de colonnes)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Impossible de lire «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Ligne 25, colonne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; ou &lt;b&gt;8A&lt;/b&gt; -&gt; Ligne 8, colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; ou &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Ligne 25, colonne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8, ligne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; ou &lt;b&gt;c8 25&lt;/b&gt; -&gt; Ligne 25, colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; ou &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Ligne 5, colonne nommée last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; ou &lt;b&gt;row 7&lt;/b&gt; -&gt; Ligne 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; ou &lt;b&gt;r7&lt;/b&gt; -&gt; Ligne 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Ligne 5, colonne nommée last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; ou &lt;b&gt;7-25&lt;/b&gt; -&gt; Lignes 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; ou &lt;b&gt;7A&lt;/b&gt; -&gt; Cellule A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Colonnes A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Lignes 7-9, colonnes A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Lignes 3-7, colonnes B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Plusieurs plages</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; ou &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Plages jusqu&apos;à l&apos;infini</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Colonne 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Ligne 7, colonne 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Colonnes 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Lignes 7-9, colonnes 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Identique à r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Plusieurs plages</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; ou &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Plages jusqu&apos;à l&apos;infini</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Cellule principale actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Étend les lignes et les colonnes jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Étend les lignes jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Étend les colonnes jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Les emplacements ne tiennent pas compte de la casse. Utilisez des guillemets doubles ou simples pour les noms de colonnes. Les mots m, inf, rinf et cinf sont réservés, quelle que soit la casse.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Séparez plusieurs plages par des virgules. Les virgules sont autorisées dans les noms de colonnes entre guillemets doubles ou simples.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; ou &lt;b&gt;a&lt;/b&gt; -&gt; Colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Plages de colonnes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Plages de colonnes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Plusieurs colonnes par nom</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Aucune plage sélectionnée)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Saisissez un séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Peut contenir plusieurs caractères.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Appuyez sur Entrée pour aucun séparateur.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Tapez &lt;b&gt;\n&lt;/b&gt; pour un saut de ligne.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Tapez &lt;b&gt;\t&lt;/b&gt; pour une tabulation.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Peut comporter plusieurs caractères.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Inclure les séparateurs pour les cellules vides&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Conserver les séparateurs là où figurent des cellules sélectionnées vides.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Ignorer les cellules sélectionnées vides lors de la construction de la valeur jointe.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Saisissez l&apos;indice et le nombre de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Saisissez l&apos;indice&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pour garder les 4 premiers caractères, tapez &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pour garder tout sauf les 4 derniers caractères, tapez &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pour garder les 4 derniers caractères, tapez &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Pour garder tout sauf les 4 premiers caractères, tapez &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Séparez les nombres par des espaces.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indices&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Les nombres positifs sont des indices à partir de la gauche (l&apos;indice du premier caractère est 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Les nombres négatifs sont des indices à partir de la droite (l&apos;indice du dernier caractère est -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Nombre de caractères&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Les nombres positifs gardent les caractères à droite de l&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Les nombres négatifs gardent les caractères à gauche de l&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemple&#xa0;: avec &lt;b&gt;2 5&lt;/b&gt;, &lt;b&gt;Lorem Ipsum&lt;/b&gt; devient &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemple&#xa0;: avec &lt;b&gt;-5 3&lt;/b&gt;, &lt;b&gt;Lorem Ipsum&lt;/b&gt; devient &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemple&#xa0;: avec &lt;b&gt;7 -4&lt;/b&gt;, &lt;b&gt;Lorem Ipsum&lt;/b&gt; devient &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Vous devez saisir un seul indice valide.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Vous devez saisir deux nombres&#xa0;: un indice et un nombre de caractères.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Dupliquer le contenu des cellules vers&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Nombre de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Nombre de lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Nombre de col.&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Fichier actuel)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Choisissez le fichier dans lequel rechercher les données&#xa0;:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Appuyez sur Entrée pour le fichier actuel.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Saisissez la colonne clé source&#xa0;:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Pour la colonne sélectionnée, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Saisissez les colonnes de valeurs sources&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Pour toutes les colonnes sauf la colonne clé, tapez *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Choisissez le fichier dans lequel écrire les données&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Saisissez la colonne clé de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Saisissez la colonne de valeurs de destination&#xa0;:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Pour la première colonne après la colonne clé, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Voulez-vous insérer de nouvelles colonnes ou remplacer les colonnes existantes&#xa0;?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Insérer de nouvelles colonnes</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Remplacer les colonnes existantes</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Saisissez la valeur des cellules dont la clé ne correspond pas&#xa0;:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Pour les laisser vides, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Aller à la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Sélectionner jusqu&apos;à la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Déplacer vers la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Vous pouvez aussi faire shift+clic gauche et faire glisser les cellules vers un autre emplacement.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Déplacer à gauche de la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Déplacer au-dessus de la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Aller à la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Saisissez le nom de la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Sélectionner la plage&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Définir la hauteur des lignes sélectionnées</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Définir la largeur des colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Hauteur de ligne non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Largeur de colonne non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Définir la hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Définir la largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Nombre minimal de colonnes du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Nombre minimal de lignes du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Nombre de colonnes tampon&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Nombre de lignes tampon&#xa0;:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Taille de police du tableau (nombre entier)&#xa0;:</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Taille de police de l&apos;éditeur de texte (nombre entier)&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Nombre de décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Nombre de colonnes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Nombre de lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indice de la première colonne&#xa0;:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Il peut être positif, négatif ou égal à 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indice de la première ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Définir la largeur de colonne par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Définir la hauteur de ligne par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Définir la largeur de colonne maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Largeur de colonne maximale non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Définir la hauteur de ligne maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Hauteur de ligne maximale non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Définir la largeur de colonne minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Largeur de colonne minimale non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Définir la hauteur de ligne minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Hauteur de ligne minimale non valide. Saisissez une valeur de 1 à %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Définir la largeur des colonnes sélectionnées&#xa0;:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Définir la hauteur des lignes sélectionnées&#xa0;:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Aucun filtre enregistré</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(demander)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Appliquer un filtre enregistré</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtre SQL non valide</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Saisissez la ligne ou la colonne sur laquelle ce filtre enregistré doit s&apos;exécuter.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Saisissez une ligne ou une colonne.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Laissez vide pour que l&apos;emplacement soit demandé à l&apos;exécution du filtre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Exécuter le filtre enregistré sur&#xa0;:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Emplacement du filtre enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(L&apos;emplacement sera demandé à l&apos;exécution)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>À l&apos;exécution de ce filtre enregistré, seules les lignes ou colonnes correspondant à l&apos;une des chaînes de filtre seront affichées.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; est le caractère générique. Exemple&#xa0;: &lt;b&gt;abc*&lt;/b&gt; correspond à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; et &lt;b&gt;&amp;&lt;/b&gt; sont les opérateurs OU et ET. Exemple&#xa0;: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; correspond à &lt;b&gt;def123abc&lt;/b&gt; ou &lt;b&gt;ghi&lt;/b&gt;, mais pas à &lt;b&gt;abc&lt;/b&gt; ni à &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NON) ne correspond qu&apos;aux expressions qui ne remplissent pas la condition. Exemple&#xa0;: &lt;b&gt;!*abc*&lt;/b&gt; correspond à &lt;b&gt;def&lt;/b&gt;, mais pas à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; et &lt;b&gt;&amp;gt;&lt;/b&gt; signifient INFÉRIEUR À et SUPÉRIEUR À. Exemple&#xa0;: &lt;b&gt;&amp;lt;50&lt;/b&gt; correspond à &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; et &lt;b&gt;&amp;gt;=&lt;/b&gt; signifient INFÉRIEUR OU ÉGAL À et SUPÉRIEUR OU ÉGAL À. Exemple&#xa0;: &lt;b&gt;&amp;lt;=50&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; et &lt;b&gt;-&lt;/b&gt; après un nombre signifient aussi INFÉRIEUR OU ÉGAL À et SUPÉRIEUR OU ÉGAL À. Exemple&#xa0;: &lt;b&gt;50+&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et &lt;b&gt;70&lt;/b&gt;, mais pas à &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre deux nombres correspond aux nombres COMPRIS ENTRE les deux (bornes incluses). Exemple&#xa0;: &lt;b&gt;0-10&lt;/b&gt; correspond à &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; et &lt;b&gt;10&lt;/b&gt;, mais pas à &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Des indicateurs en préfixe modifient la correspondance&#xa0;: &lt;b&gt;/c&lt;/b&gt; respecte la casse, &lt;b&gt;/r&lt;/b&gt; utilise les expressions régulières et &lt;b&gt;/p&lt;/b&gt; recherche n&apos;importe où dans la cellule. Combinez-les dans n&apos;importe quel ordre. Les indicateurs doivent être suivis d&apos;un espace, comme &lt;b&gt;/c Red&lt;/b&gt; ou &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; en premier caractère utilise toujours les expressions régulières comme auparavant et ignore toute la syntaxe ci-dessus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; est le caractère d&apos;échappement. Utilisez-le pour rechercher les caractères ci-dessus (c.-à-d. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; ou &lt;b&gt;\#&lt;/b&gt;). Utilisez &lt;b&gt;\/&lt;/b&gt; pour rechercher une barre oblique en premier caractère.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Remarque&#xa0;: &lt;b&gt;#&lt;/b&gt; ne doit être échappé que s&apos;il est le premier caractère. &lt;b&gt;/&lt;/b&gt; ne doit être échappé que s&apos;il est le premier caractère et serait sinon lu comme des indicateurs, comme &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;La correspondance ne tient pas compte de la casse sauf si &lt;b&gt;/c&lt;/b&gt; est utilisé. Les expressions régulières &lt;b&gt;#&lt;/b&gt; respectent toujours la casse comme auparavant.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Motif du filtre enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Le tableau pour lequel ce filtre a été ouvert est fermé.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Ouvrez un tableau à filtrer.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Application du filtre SQL...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtre enregistré.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filtre appliqué à %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Par exemple&#xa0;: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; ou &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Appuyez sur Entrée ou tapez &lt;b&gt;\t&lt;/b&gt; pour une tabulation.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Choisissez une option de scission&#xa0;:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Scinder par délimiteur</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Scinder par indice</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Saisissez un délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Appuyez sur Entrée pour aucun délimiteur. Chaque caractère sera séparé.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Séparez les nombres par des espaces.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Saisissez les indices&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Exemple&#xa0;: avec &lt;b&gt;2 4 -3&lt;/b&gt;, &lt;b&gt;Lorem Ipsum&lt;/b&gt; devient &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Vous devez saisir un ou plusieurs indices valides.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Nombre de lignes (ou de colonnes - voir les exemples ci-dessous)&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 lignes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 colonnes</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Nombre de colonnes (ou de lignes - voir les exemples ci-dessous)&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 colonnes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; ou &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 lignes</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Aucune forme définie)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Choisissez le format d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Détecter automatiquement le format</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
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
        <translation>Insérer ou remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Insérer de nouvelles colonnes</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Remplacer les données existantes</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Choisissez le format de collage&#xa0;:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tableau (ignorer les cellules vides)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Texte brut (une seule colonne)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Choisissez un thème&#xa0;:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Thème clair par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Thème sombre par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Choisissez une langue&#xa0;:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Recherche des cellules vides...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Nouveau fichier&#xa0;:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Un fichier ou un dossier existe déjà à cet emplacement.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>La création du fichier a échoué.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>La création du dossier a échoué.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Choisissez un ou plusieurs fichiers à ouvrir.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Fichiers de tableau (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Voulez-vous vraiment supprimer le fichier %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Ne pas supprimer</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Le fichier n&apos;a pas pu être supprimé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Le dossier des données de l&apos;application est introuvable.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Le dossier des données de l&apos;application n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Le dossier des données de l&apos;application n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Règle de BOM pour les fichiers Unicode existants&#xa0;:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Conserver l&apos;état actuel de la BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Toujours écrire la BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Ne jamais écrire la BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Écrire la BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Ne pas écrire la BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancré</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Séparé</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Règle de BOM pour les nouveaux fichiers UTF-8&#xa0;:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Règle de BOM pour les nouveaux fichiers UTF-16 et UTF-32&#xa0;:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Emplacement du panneau de la console&#xa0;:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Emplacement du panneau d&apos;analyse des données&#xa0;:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Emplacement du panneau de l&apos;éditeur de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Utiliser DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Utiliser le serveur de débogage PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Configurer le débogage</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Configuration du débogage&#xa0;:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>La commande de terminal choisie n&apos;a pas de syntaxe.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Impossible d&apos;ouvrir le terminal.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Le terminal est occupé par une autre commande.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Effectuer %1 remplacement dans %2 fichiers&#xa0;?</numerusform>
            <numerusform>Effectuer %1 remplacements dans %2 fichiers&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Ne pas remplacer</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Préparation des modifications du script...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Contenu des opérations de script non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Aucun tableau actif.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Aucun modèle actif.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Une autre opération sur les cellules est déjà en cours.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Le script a fermé un groupe d&apos;annulation qui n&apos;était pas ouvert.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Contenu d&apos;écriture de module externe non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Contenu de commande de script non valide.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>Il manque un nom de commande dans le contenu de la commande de script.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Commande de script inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Le lanceur a été annulé.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>La commande ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>La modification par script a été annulée.</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Contenu d&apos;opération de filtre de script non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>L&apos;opération de filtre du script n&apos;est pas valide pour l&apos;état actuel du tableau.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Un groupe d&apos;annulation de script est déjà actif.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>La valeur de %1 doit être true ou false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>La valeur de %1 doit être un nombre entier au moins égal à %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>La valeur de %1 doit être un nombre entier.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>L&apos;accès au paramètre a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Contenu de paramètre de script non valide.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Paramètre de script inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Action de paramètre de script inconnue.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Encodage inconnu.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Norme d&apos;analyse inconnue.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Fin de ligne inconnue.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Ordre des dates inconnu.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Mode de traitement des fichiers inconnu.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Format numérique inconnu.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Paramètre de tableau non pris en charge.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Règle de BOM inconnue.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Langue inconnue.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Comportement d&apos;actualisation inconnu.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Type d&apos;UUID inconnu.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Police inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Thème inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Emplacement de panneau inconnu.</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>L&apos;éditeur de texte externe «&#xa0;%1&#xa0;» n&apos;a pas pu être lancé. Choisissez-en un autre dans le paramètre «&#xa0;Éditeur de texte externe&#xa0;».</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Arrêter l&apos;enregistrement de la macro</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Enregistrement de macro</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Arrêter l&apos;enregistrement de la macro actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Poursuivre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>La commande Arrêter l&apos;enregistrement de la macro n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analyse du fichier - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Ouvrir ou fermer la barre latérale (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Ouvrir ou fermer les propriétés du fichier (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Exécution de la requête SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Édition en flux</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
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
        <translation>Filtres&#xa0;: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Délimiteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Délimiteurs (chargement, enregistrement)&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Transposé</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somme&#xa0;: -      Moyenne&#xa0;: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Somme&#xa0;: ...    Moyenne&#xa0;: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Sélection&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">cellule</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">cellules</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Sélection&#xa0;: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Sélection&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Longueur de la cellule&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>Il manque un chemin de fichier à l&apos;opération de script open_table.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Le tableau d&apos;entrées set_values doit contenir des objets.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Opération de script non prise en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Impossible de créer la commande de script «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>L&apos;opération de script «&#xa0;%1&#xa0;» n&apos;est pas valide pour l&apos;état actuel du tableau.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Contenu sort_data de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Contenu de tri de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Sens de duplication de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Type de fin de ligne de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Type d&apos;encodage de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Norme d&apos;analyse de script non valide.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Contenu d&apos;opération de redimensionnement de script non valide.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>La sélection du script a une cellule principale non valide.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>La cellule principale de la sélection du script doit désigner une seule cellule.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>La cellule principale de la sélection du script est hors de la sélection.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Erreur interne de plage de script.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>L&apos;opération de script «&#xa0;%1&#xa0;» a un contenu «&#xa0;%2&#xa0;» non valide.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Éd&amp;ition</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;pliquer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrer</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Masquer/Afficher</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>Transp&amp;oser</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Casse</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>Mu&amp;lticellule</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Manipulation de te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Taille du &amp;tableau</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Taille de la &amp;grille</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Apparence de la grille</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Étiquettes de ligne et de colonne</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;En-têtes</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Volets</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>A&amp;tteindre</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Nous contacter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La ligne %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La colonne %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Aucun tableau n&apos;est actif.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Saisissez une cellule.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Saisissez une seule cellule, pas une plage jusqu&apos;à l&apos;infini.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Saisissez une cellule valide.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Saisissez une colonne.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Saisissez une seule colonne, pas une plage.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Utilisez un seul nom de colonne entre guillemets.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Saisissez une lettre de colonne ou un nom de colonne entre guillemets.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Saisissez un numéro de colonne ou un nom de colonne entre guillemets.</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Saisissez une ou plusieurs colonnes.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Il y a une colonne vide entre deux virgules.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Aucune colonne n&apos;a été sélectionnée.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Données de requête du lanceur de module externe non valides.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Aucune requête de lanceur de module externe n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Aucune requête de lanceur de module externe valide n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Exécuter le script&#xa0;: Redimensionner les lignes/colonnes</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>La fusion n&apos;a produit aucun résultat.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>La fusion n&apos;a produit aucun tableau.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Impossible d&apos;ouvrir le résultat de la fusion.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Ouverture du tableau fusionné...</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 ligne</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 colonne</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 colonne</numerusform>
            <numerusform>%1 colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 cellule</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 cellule</numerusform>
            <numerusform>%1 cellules</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Sélection&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Fusionner des fichiers - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Fichiers à fusionner</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Options de fusion</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Aperçu du résultat</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Ajoutez au moins deux fichiers pour commencer à configurer la fusion.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Annulation de la fusion...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Colonnes (cochez les colonnes clés)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Les colonnes mises en évidence figurent dans le fichier sélectionné. Cochez les colonnes qui identifient les enregistrements correspondants entre les fichiers.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Sélection des enregistrements</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Détermine quels enregistrements à clé figurent dans le résultat fusionné. Désactivé tant qu&apos;aucune colonne clé n&apos;est cochée.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Inclure chaque enregistrement dont la clé figure dans l&apos;un des fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Inclure uniquement les enregistrements dont la clé figure dans tous les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordre des lignes</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Selon l&apos;ordre des fichiers de la liste</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordre croissant</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordre décroissant</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflits de colonnes</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Détermine comment sont traitées les colonnes non clés de même nom. Désactivé tant qu&apos;aucune colonne clé n&apos;est cochée.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Inclure toutes les colonnes</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Garder chaque colonne source et ajouter une étiquette de fichier pour que les noms de colonnes en double restent distincts.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Fusionner les colonnes de même nom en une seule colonne de sortie, en joignant les valeurs textuelles non vides.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>En choisir une</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Fusionner les colonnes de même nom en une seule colonne de sortie, en retenant une valeur non vide selon la règle choisie.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Traitement particulier des nombres</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Lorsque toutes les valeurs en conflit sont des nombres, les combiner par le calcul numérique choisi au lieu du traitement textuel.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Placer l&apos;étiquette de fichier avant le nom de colonne d&apos;origine.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Placer l&apos;étiquette de fichier après le nom de colonne d&apos;origine.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Utiliser le nom de chaque fichier source comme étiquette des colonnes en double.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Utiliser la position du fichier source dans la liste comme étiquette des colonnes en double.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Séparer par&#xa0;:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Texte inséré entre l&apos;étiquette de fichier et le nom de colonne d&apos;origine.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Texte utilisé pour joindre plusieurs valeurs non vides dans une colonne combinée.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Fichier préféré</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Utiliser la valeur du fichier sélectionné lorsqu&apos;elle est présente, sinon la première valeur non vide.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Fichier source préféré pour les conflits «&#xa0;En choisir une&#xa0;».</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Première non vide</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Utiliser la première valeur non vide dans l&apos;ordre de la liste des fichiers.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Calcul numérique utilisé lorsque toutes les valeurs en conflit sont des nombres.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Paramètres du fichier actuel</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Aperçu du fichier actuel</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Aperçu du fichier actuel - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (tronqué)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> %1 ligne avec une clé répétée a été omise.</numerusform>
            <numerusform> %1 lignes avec une clé répétée ont été omises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Ajoutez au moins deux fichiers pour afficher l&apos;aperçu de la fusion.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Erreur d&apos;aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Le résultat final peut être différent, car les fichiers ont été tronqués pour l&apos;aperçu)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Aperçu mis à jour.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Sélectionnez au moins deux fichiers à fusionner.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Fusion...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>La fusion a échoué.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Fusion des fichiers...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 n&apos;est pas un type de fichier pris en charge.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Choisir les fichiers à fusionner</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Ajouter des fichiers à fusionner</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Choisissez parmi les onglets ouverts, les fichiers récents ou les dossiers de la barre latérale.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 déplacé</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 retiré</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Retirer ce fichier</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Préparation du chargement du fichier...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Chargement...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Préparation de l&apos;enregistrement du fichier...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Enregistrement...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lanceur de commandes</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Copier les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Copier le tableau entier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>En-têtes de gauche</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>En-têtes du haut</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ajouter les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Permuter gauche et haut</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Écart type</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calcul du tableau croisé dynamique...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Le calcul du tableau croisé dynamique a été interrompu.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Remplissez la liste Données pour afficher des tableaux.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Utilisez le bouton &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ajouter les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Sélectionnez au moins une des mesures.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Sélectionnez également au moins une des mesures.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>«&#xa0;%1&#xa0;» est une chaîne de liens sans fin.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>L&apos;ABI du module externe ne correspond pas à cette application (révision requise %1). Recompilez ou mettez à jour le module externe.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Les révisions d&apos;ABI du manifeste et du binaire du module externe ne concordent pas.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Le module externe a été compilé pour un autre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Le module externe ne contient pas l&apos;architecture de processeur de l&apos;application (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Le module externe utilise des paramètres d&apos;exécution C++ incompatibles. Recompilez-le avec la chaîne de compilation de l&apos;application.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Le module externe nécessite un environnement d&apos;exécution Qt incompatible (%1&#xa0;; environnement de l&apos;application %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Les modes debug/release du module externe et de l&apos;application ne correspondent pas.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Version minimale de l&apos;application non valide dans les métadonnées du module externe.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Nécessite Zelbrix %1 ou une version plus récente.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Respecter la casse (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Expressions régulières (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Mot entier (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Fermer (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Remplacer le suivant</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Remplacer le précédent</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>0 occurrence trouvée.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>1 occurrence trouvée&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n occurrence trouvée&#xa0;:</numerusform>
            <numerusform>%n occurrences trouvées&#xa0;:</numerusform>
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
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Un module externe d&apos;exemple qui illustre le système de modules externes de %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Ajoute à %1 des formules en Python pour calculer des valeurs directement dans les cellules.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Ajoute à %1 des scripts en Python avec des requêtes de lanceur et un accès aux commandes d&apos;annulation.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Commandes de terminal</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Ajoute à %1 des commandes de terminal réutilisables pour lancer des traitements shell depuis le contexte du tableau actuel.</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Impossible de créer le dossier de destination&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Impossible de créer le dossier de destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Impossible de supprimer le fichier existant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier source «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Installation du module externe annulée.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Le dossier source n&apos;existe pas&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Impossible de créer le dossier Python partagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Impossible de créer le dossier du marqueur de désinstallation du module externe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Impossible d&apos;écrire le marqueur de désinstallation du module externe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Impossible de marquer le module externe pour suppression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Impossible de supprimer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Impossible de supprimer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Impossible de créer le dossier temporaire.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Impossible d&apos;extraire le paquet&#xa0;: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>manifest.json manquant dans le paquet.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json non valide.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>plugin_id manquant dans manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>plugin_id non valide dans manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Échec de la validation de la signature&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Impossible de copier les fichiers du module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;» vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Impossible d&apos;installer les fichiers Python partagés&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Impossible de créer le dossier de configuration du module externe.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Les fichiers du module externe ont été installés, mais son chargement a échoué.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Il manque la capacité python au paquet de dépendance Python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Il manque la charge utile python au paquet de dépendance Python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Impossible d&apos;installer les métadonnées de la dépendance Python&#xa0;: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Les liens symboliques ne sont pas autorisés dans les paquets de modules externes&#xa0;: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Bibliothèque de module externe attendue manquante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>La bibliothèque de module externe attendue ne peut pas être chargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Les modules externes sont désactivés pour cette session.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Ignoré après un démarrage de module externe interrompu. Sélectionnez Réessayer pour réessayer.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Impossible d&apos;écrire l&apos;enregistrement de récupération du démarrage des modules externes.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Le module externe n&apos;implémente pas l&apos;interface de module externe %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Impossible de créer l&apos;instance du module externe.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>L&apos;objet du module externe n&apos;a pas pu être converti vers l&apos;interface de module externe %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Un module externe nommé «&#xa0;%1&#xa0;» est déjà chargé depuis %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Échec de l&apos;initialisation du module externe.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Module externe introuvable.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Impossible d&apos;effacer l&apos;enregistrement de récupération du démarrage des modules externes.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Le module externe n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Avertissement&#xa0;: ce module externe ne peut pas fonctionner tant que le paquet Dépendance Python n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Désactivé&#xa0;: échec de la validation de la signature ou de l&apos;empreinte des fichiers du module externe.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Désactivé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Dépendance Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Environnement d&apos;exécution Python embarqué partagé et fichiers de prise en charge Python installés, utilisés par les modules externes basés sur Python.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Module externe introuvable&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Impossible de supprimer les fichiers Python partagés&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Impossible de supprimer le dossier de configuration du module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Impossible d&apos;ouvrir le fichier pour la vérification de l&apos;empreinte&#xa0;: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Empreinte non concordante pour&#xa0;: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Chemin non sûr dans hashes.json&#xa0;: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Entrée de système de fichiers non prise en charge dans le paquet de module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Chemin de fichier non sûr dans le paquet de module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Impossible de supprimer le fichier de cache de bytecode Python&#xa0;: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Fichier signé absent du paquet de module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Fichier non signé présent dans le paquet de module externe&#xa0;: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>La bibliothèque de module externe attendue n&apos;est pas signée&#xa0;: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json manquant.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json non valide.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Champ signature manquant dans signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json manquant.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Échec de la vérification de la signature Ed25519.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json non valide.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Aucun fichier n&apos;est listé dans hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Manifeste de module externe non valide.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Le module externe n&apos;implémente pas l&apos;interface de module externe de Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>manifest.json manquant à la racine du paquet de module externe.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Aucune donnée reçue depuis %1 secondes.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Modules externes</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Installez et gérez les modules externes. Les actions des modules externes chargés apparaissent dans Outils et dans le panneau des utilitaires. Glissez-déposez des fichiers ou cliquez sur Installer depuis un fichier.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer depuis un fichier...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Installer un module externe depuis un fichier</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Télécharger des modules externes...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Télécharger des modules externes depuis le catalogue %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Modules externes installés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 disponible)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>La version %1 est installée. La version %2 est disponible.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Afficher la documentation</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentation indisponible</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Réessayer de charger ce module externe</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Désinstaller %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Confirmer la désinstallation</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment désinstaller le module externe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Choisir un paquet de module externe</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Paquets de modules externes (*.zbrx-plugin *.zbrx-dependency);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Module externe Scripts</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Module externe Formules</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Commande de terminal</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Module externe Commandes de terminal</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>module externe %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun dossier de module externe.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Le dossier de configuration est inconnu.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Une autre sauvegarde existe déjà à l&apos;emplacement «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Préférences - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Options des extensions de fichier</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Modules externes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimer - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>L&apos;aperçu montre les %1 premières pages sur %2 ; toutes sont imprimées.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Impossible de créer un fichier PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Vérifiez que le dossier existe et que vous y avez les droits d&apos;écriture.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Vérifiez la connexion et les réglages de votre imprimante.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de la création du PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF créé</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Le fichier PDF a été créé.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Voulez-vous ouvrir le fichier ou le dossier qui le contient&#xa0;?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Exportation en PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Format de page&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges&#xa0;:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fichier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Bord long (portrait)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Bord court (paysage)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Recto verso&#xa0;:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Étendue d&apos;impression</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Pages&#xa0;:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Exemple&#xa0;: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Lignes sélectionnées</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Sélection uniquement&#xa0;:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Options CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>En-têtes&#xa0;:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>En-têtes de ligne</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>En-têtes de colonne</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Étiquettes de ligne</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Étiquettes de colonne</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Quadrillage&#xa0;:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Quadrillage des lignes</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Quadrillage des colonnes</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrer sur la page&#xa0;:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Titre du fichier</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Par lignes</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Par colonnes</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordre des pages&#xa0;:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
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
        <translation>Impossible de lancer le processus Python&#xa0;: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Installez Python 3 ou ajoutez-le au PATH, puis fermez cet onglet et redémarrez la console.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Le processus Python s&apos;est terminé.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copier toute la sortie</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Effacer l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copier l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Enregistrer la sortie dans un fichier...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Enregistrer la sortie</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Impossible d&apos;enregistrer la sortie dans %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(tableau vide)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Aucun fichier sélectionné pour la colonne A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Aucune colonne sélectionnée pour A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Aucun fichier sélectionné pour la colonne B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Aucune colonne sélectionnée pour B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Sélectionnez au moins deux fichiers à fusionner.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>La fusion nécessite au moins deux fichiers valides.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Cette configuration de fusion n&apos;a produit aucune ligne.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Impossible d&apos;écrire le résultat de la fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Impossible de créer le fichier résultat de la fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Impossible de finaliser le fichier résultat de la fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Le nom de colonne entre guillemets est incomplet.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Modifications des cellules annulées.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Le contenu set_cells doit être un tableau.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Le tableau set_cells doit contenir des objets.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Chaque entrée set_cells doit contenir des valeurs row et col valides.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Le contenu set_cells ne peut pas contenir de coordonnées en double.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Coordonnées de plage de script non valides.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Type de filtre de script non valide.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Les filtres de script nécessitent des plages de lignes ou de colonnes.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Objet de plage manquant.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Plage de script non valide.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Plage de script manquante.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Type de plage de script non valide.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Un enregistrement de macro est déjà en cours.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Aucun enregistrement de macro n&apos;est en cours.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Impossible de migrer le fichier de configuration&#xa0;: %1</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Aucun tableau n&apos;est actif.</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Saisissez une condition SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 nécessite exactement un argument au caractère %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 nécessite exactement %2 arguments au caractère %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 nécessite au moins %2 arguments au caractère %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 nécessite de %2 à %3 arguments au caractère %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>La condition est trop longue&#xa0;: elle peut comporter au plus %1 termes et opérateurs.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Élément «&#xa0;%1&#xa0;» inattendu au caractère %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Condition trop imbriquée au caractère %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>NULL attendu après IS au caractère %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>AND attendu dans l&apos;expression BETWEEN au caractère %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>«&#xa0;(&#xa0;» attendu après IN au caractère %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>«&#xa0;)&#xa0;» attendu après la liste IN au caractère %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Opérateur «&#xa0;%1&#xa0;» non pris en charge au caractère %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Fonction «&#xa0;%1&#xa0;» non prise en charge au caractère %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>«&#xa0;)&#xa0;» attendu après les arguments de %1 au caractère %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>«&#xa0;)&#xa0;» attendu au caractère %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Nombre «&#xa0;%1&#xa0;» non valide au caractère %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Valeur, nom de colonne ou expression attendu au caractère %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Le nom de colonne «&#xa0;%1&#xa0;» est ambigu. Utilisez un nom d&apos;en-tête unique.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Colonne «&#xa0;%1&#xa0;» inconnue. Les noms de colonnes proviennent de la dernière ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Chaîne littérale non terminée au caractère %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Identifiant entre guillemets non terminé au caractère %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Caractère «&#xa0;%1&#xa0;» inattendu au caractère %2.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Impossible d&apos;interpréter «&#xa0;%1&#xa0;» comme une cellule, une ligne ou une colonne.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>La plage est incomplète.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Utilisez un nom de colonne entre guillemets seul ou avec un numéro de ligne.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Utilisez un numéro de ligne avec le nom de colonne entre guillemets «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Le nom de colonne «&#xa0;%1&#xa0;» est en double.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Le nom de colonne «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La ligne %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Cette colonne n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La colonne %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Un symbole d&apos;infini isolé nécessite un début fini.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Une plage nécessite un début fini.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Les plages allant d&apos;une ligne à une colonne ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Cette plage n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Utilisez une plage de lignes et une plage de colonnes.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Saisissez une plage.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Il y a une plage vide entre deux virgules.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Utilisez une cellule, une ligne ou une colonne, ou deux d&apos;entre elles séparées par une espace ou «&#xa0;-&#xa0;».</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Plage «&#xa0;%1&#xa0;» non valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cellule %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Ligne %1, colonnes %2</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Lignes %1, colonne %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Lignes %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Lignes %1, colonnes %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colonnes %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migration de la configuration</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Une migration de configuration inachevée ne correspondait plus aux fichiers de configuration. Elle a été mise de côté dans %1, et les fichiers ont été laissés tels quels.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Il a été mis de côté sous le nom %2, et le programme démarre avec les valeurs par défaut de ce fichier.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>La migration de la configuration n&apos;a pas pu aboutir. Vos fichiers d&apos;origine ont été conservés.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Un élément nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Le fichier illisible «&#xa0;%1&#xa0;» n&apos;a pas pu être mis de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Le dossier de configuration de l&apos;application n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Le fichier illisible «&#xa0;%1&#xa0;» a été conservé sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Calcul de
l&apos;histogramme...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Onglet %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>L&apos;en-tête de l&apos;instantané de récupération est trop volumineux.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Opération de récupération annulée.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>L&apos;instantané de récupération est endommagé ou utilise un format non pris en charge.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Le fichier de récupération n&apos;a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>L&apos;instantané de récupération contient un emplacement de fichier non valide.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Fichier de récupération «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Impossible de verrouiller le fichier de récupération en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Impossible de remplacer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Impossible de supprimer le fichier de récupération&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>La liste des fichiers de récupération contient un emplacement non valide.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>La liste des fichiers de récupération n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Le dossier de récupération n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>L&apos;instantané de récupération contient des données de tableau non valides.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>L&apos;opération de récupération n&apos;a pas pu aboutir.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Une opération de récupération est déjà en cours.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Fenêtre de récupération</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>La copie de ce document non enregistré est manquante. Il ne peut pas être restauré.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>La préférence de démarrage de la fenêtre de récupération n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Le document récupéré n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Récupération du document...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Fermez %1 avant de le remplacer.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Instantané de récupération automatique</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Opération de récupération annulée.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Conservation de la source de récupération...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Le fichier a été enregistré, mais son instantané de récupération n&apos;a pas pu être mis à jour.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Déplacement des fichiers de récupération...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Enregistrement de l&apos;instantané de récupération...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Les données source n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Les données source ont changé depuis la création de cet instantané de récupération. Les fichiers de récupération ont été conservés.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>L&apos;instantané de récupération contient des dimensions de tableau non valides.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Ce fichier est ouvert avec des modifications non enregistrées. Fermez-le avant d&apos;appliquer une décision de récupération.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Fenêtre de récupération</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Aucun instantané de récupération n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Heure de l&apos;instantané</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Pour les fichiers cochés&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Garder uniquement la version récupérée. Supprimer le dernier fichier enregistré.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Garder uniquement la dernière version enregistrée. Supprimer son instantané de récupération.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Garder les deux versions. Utiliser le nom d&apos;origine pour la version récupérée.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>«&#xa0;before_recovery&#xa0;» sera ajouté au nom de la dernière version enregistrée.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Garder les deux versions. Utiliser le nom d&apos;origine pour la dernière version enregistrée.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>«&#xa0;recovered&#xa0;» sera ajouté au nom de la version récupérée.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Ouvrir&#xa0;:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Fichiers récupérés</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Derniers fichiers enregistrés</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Pour les documents non enregistrés cochés&#xa0;:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Ouvrir dans un tableau non enregistré.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Abandonner.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Afficher cette fenêtre au démarrage le cas échéant.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Le fichier d&apos;origine est manquant. Ses données de récupération sont toujours disponibles.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(document non enregistré)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix ne s&apos;est pas fermé correctement et les instantanés de récupération suivants ont été trouvés. Que voulez-vous en faire&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Cette opération supprimera les fichiers de récupération de ces documents. Voulez-vous continuer&#xa0;?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Cette opération supprimera les dernières versions enregistrées de ces fichiers et les remplacera par leurs versions récupérées. Voulez-vous continuer&#xa0;?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Ces fichiers ont plusieurs instantanés en attente. Leurs versions récupérées seront enregistrées dans des fichiers distincts et les originaux seront conservés.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Remplacer les versions enregistrées</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Supprimer les fichiers de récupération</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Appliqué à %1 des %2 éléments sélectionnés.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>La récupération a été annulée.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Survolez un nom de fichier pour afficher les détails.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Fermez %1 avant de le remplacer.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Le fichier n&apos;a pas pu être fermé pour la récupération.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>La destination existe déjà&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Impossible de conserver le dernier fichier enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Le fichier récupéré a été enregistré, mais la version précédente n&apos;a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Suppression des fichiers de récupération...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Récupération du fichier...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Le dossier temporaire n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Le dossier temporaire «&#xa0;%1&#xa0;» n&apos;a pas pu être verrouillé.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Saisissez une valeur.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un entier valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un emplacement de cellule valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de colonne valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de ligne valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une lettre de colonne valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de colonne valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Le validateur de requête personnalisé a échoué.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de validation</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>La valeur ne remplit pas les critères requis.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Entier non valide</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nombre non valide</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Gestionnaire de scripts</translation>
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
        <translation>Ajustement automatique</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Sans ajustement automatique</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sensible à la casse</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Insensible à la casse</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Ne pas détecter</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Estompé</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Non estompé</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Figé</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Non figé</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Mis en évidence</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Non mis en évidence</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Ne pas ignorer</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Non conservé</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Ombré</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Non ombré</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Ne pas aligner</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Ne pas masquer</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Ne pas synchroniser</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Ne pas écrire</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Norme d&apos;analyse</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Écrire la BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Enregistrer avec des délimiteurs de fin</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignorer la transposition du tableau à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Règle de BOM pour les fichiers Unicode existants</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Règle de BOM pour les nouveaux fichiers UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Règle de BOM pour les nouveaux fichiers UTF-16 et UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportement lorsque le fichier est modifié en dehors du programme</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Éditeur de texte externe</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Enregistrer après chaque modification</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Supprimer les lignes/colonnes superflues à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Instantané de récupération automatique</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Suggestion automatique pendant la modification</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Mode de traitement des fichiers</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Conserver le tri et les filtres à l&apos;actualisation du fichier</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Laisser le panneau d&apos;édition de cellule utiliser les touches de navigation</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Tri sensible à la casse</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Format numérique</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordre des dates</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Type d&apos;UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afficher la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Afficher le panneau des utilitaires</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Afficher le panneau de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Afficher le panneau d&apos;analyse des données</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Afficher le panneau de la console</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Afficher le panneau d&apos;édition de cellule</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Afficher les fichiers ouverts dans la barre latérale</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Afficher les dossiers dans la barre latérale</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Emplacement du panneau de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Emplacement du panneau d&apos;analyse des données</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Emplacement du panneau de la console</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Aligner sur la ligne après le défilement</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Aligner sur la colonne après le défilement</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Afficher les espaces blancs</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Conserver l&apos;état de l&apos;éditeur entre les sessions</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Nombre minimal de lignes du tableau</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Nombre minimal de colonnes du tableau</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Nombre de lignes tampon</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Nombre de colonnes tampon</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Hauteur de ligne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Largeur de colonne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Hauteur de ligne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Largeur de colonne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Ombrer une ligne sur deux</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Ombrer une colonne sur deux</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Mettre en évidence la ligne de la cellule principale</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Mettre en évidence la colonne de la cellule principale</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Estomper hors de la zone de données</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Afficher les étiquettes de colonne</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Afficher les étiquettes de ligne</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indice de la première ligne</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indice de la première colonne</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Représenter les colonnes par des lettres</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Nombre de lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Nombre de colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Mettre en évidence les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Mettre en évidence les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Figer les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Figer les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Synchroniser les volets</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Thème clair par défaut</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Thème sombre par défaut</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Police du tableau</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Taille de police du tableau</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Police de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Taille de police de l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Carte en ligne</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Activer la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Détecter le type de fichier importé à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Masquer les avertissements d&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Limite de mémoire de l&apos;historique d&apos;annulation (Mio)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Conserver l&apos;état de la BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Toujours écrire</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Ne jamais écrire</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mode édition en flux</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mode lecture seule</translation>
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
        <translation>Séparateur d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Écrire la BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Ne pas écrire la BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Point décimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Virgule décimale (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancré</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Séparé</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualiser automatiquement.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Me demander quoi faire.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>L&apos;ignorer (ne rien faire).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aléatoire (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonné dans le temps (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Les paramètres globaux s&apos;appliquent immédiatement à tous les fichiers.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Paramètres de tableau par défaut</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Les paramètres de tableau par défaut ne s&apos;appliquent qu&apos;aux fichiers nouvellement ouverts.&lt;br&gt;Pour modifier les paramètres du fichier actuel, utilisez le volet Propriétés du fichier.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Rétablir les valeurs par défaut de tous les paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Ajouter un raccourci</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Modifier le raccourci</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Appuyez sur le raccourci voulu, puis cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Pg préc</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>Pg suiv</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderWidget</name>
    <message>
        <source>Add alternate shortcut</source>
        <translation>Ajouter un autre raccourci</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Cliquez pour enregistrer ce raccourci</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Modifier ce raccourci</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Supprimer ce raccourci</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Cliquez sur un raccourci pour le modifier. Ajoutez-en avec le bouton «&#xa0;+&#xa0;». Supprimez-en avec «&#xa0;x&#xa0;».</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Rétablir les raccourcis par défaut</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Aucun conflit</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Affichage des conflits (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Afficher les conflits (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Afficher uniquement les commandes dont les raccourcis sont en conflit.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Aucun conflit de raccourcis trouvé. Cliquez pour revenir à la liste complète des raccourcis.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Aucun conflit de raccourcis trouvé.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Raccourci non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Rétablir les raccourcis par défaut de toutes les commandes&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Les raccourcis suivants sont attribués à plusieurs commandes.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>S&apos;ils ne sont pas résolus, ces raccourcis ne fonctionneront pour aucune des commandes.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Voulez-vous fermer quand même ou rester pour les corriger&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Rester et corriger</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Fermer tous les autres fichiers</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Fermer tous les fichiers au-dessus</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Fermer tous les fichiers en dessous</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Afficher le dossier dans le système de fichiers</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Ouvrir un terminal dans le dossier</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Retirer le dossier de la barre latérale</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fichiers ouverts</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Masquer les fichiers ouverts</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Afficher les fichiers ouverts</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Masquer les dossiers</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Afficher les dossiers</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Aucun tableau source à scinder.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Aucun dossier de sortie n&apos;a été fourni.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossible de créer le dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La scission n&apos;a produit aucun fichier.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Impossible d&apos;écrire le fichier scindé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Scission annulée.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Vide)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Non numérique</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Scinder le fichier - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Choisir la colonne</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Saisissez le nom de la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Exemple&#xa0;: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 est supposé s&apos;il n&apos;est pas indiqué explicitement.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Entre parenthèses)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Partage égal</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Plages</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Séparateurs</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Lignes par fichier</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Colonnes par fichier</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Colonne à évaluer&#xa0;:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grouper par&#xa0;:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Lettre initiale</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Valeur numérique</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>À chaque changement</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Regrouper les entrées de même valeur</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Définir explicitement (séparer par un espace ou une virgule)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Nombre de lettres par groupe</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Nombre de divisions</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Lignes de début (séparer par un espace ou une virgule)&#xa0;:</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Utiliser les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Colonnes de début (séparer par un espace ou une virgule)&#xa0;:</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Utiliser les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Lignes vides</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Est égal à</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Action ultérieure</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Ouvrir les fichiers après la scission</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Noms de fichier</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numérotés</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Par indices de ligne/colonne</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Par groupe</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Par lignes</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Par colonnes</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Emplacement du texte ajouté</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Paramètres du fichier</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Reprendre les paramètres du fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Nombre de divisions en lignes</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Nombre de divisions en colonnes</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Cette dimension</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Paramètres de scission non valides</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Vos paramètres de scission ne sont pas valides ; continuer ne produira aucune division pour %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Les fichiers suivants existent déjà&#xa0;:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Le remplacer</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>Les &amp;remplacer</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Ajouter un numéro</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Échec de la scission</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Aucun tableau source n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Impossible d&apos;exécuter la scission.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La scission n&apos;a produit aucun fichier.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Scission du fichier...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtres enregistrés</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Remplacer le filtre enregistré</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Un filtre nommé «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Le filtre n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Aller au filtre&#xa0;:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Aucun filtre enregistré</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nouveau filtre SQL</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Commande de filtre SQL&#xa0;:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Enregistrer les modifications avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Le filtre n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtre enregistré.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Le fichier n&apos;a pas pu être rechargé.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nouveau filtre</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Afficher tous les filtres</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Appliquer le filtre</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Enregistrer le filtre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nouvelle requête SQL</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Commande de requête SQL&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Exécuter la requête</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Enregistrer la requête</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Insérer dans la requête</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tableaux et colonnes</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Requêtes enregistrées</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nouvelle requête</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Afficher toutes les requêtes</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Remplacer la requête enregistrée</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Une requête nommée «&#xa0;%1&#xa0;» existe déjà. Voulez-vous la remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>La requête n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Requête enregistrée.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>La requête n&apos;a pas pu être renommée.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Aller à la requête&#xa0;:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Aucune requête enregistrée</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Le fichier n&apos;a pas pu être rechargé.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Enregistrer les modifications avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>Le tableau «&#xa0;%1&#xa0;» n&apos;a pas de colonnes.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Le pilote Qt SQLite n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Le résultat de la requête est trop volumineux&#xa0;: un résultat peut comporter au plus %1 lignes, %2 colonnes, %3 cellules et %4 Mo de texte.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Une seule instruction SELECT peut être exportée.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Saisissez une requête SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Seules les requêtes SELECT en lecture seule peuvent être exportées.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Seules les requêtes qui renvoient un jeu de résultats peuvent être exportées.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>La requête n&apos;a renvoyé aucune colonne.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>La requête nécessite plus de mémoire que les %1 Mo qu&apos;elle peut utiliser, et a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Le tableau de résultats n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>La colonne «&#xa0;%1&#xa0;» du résultat contient des caractères que l&apos;encodage %2 ne peut pas représenter.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>sa copie n&apos;a pas pu être faite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Nombre de points de données</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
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
        <translation>20e centile</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40e centile</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60e centile</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80e centile</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titre de la colonne</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Masquer les colonnes sans données</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mêmes colonnes</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Cellules sélectionnées</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Sélection par colonnes</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calcul des statistiques...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Afficher tous les onglets</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Masquer la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Fermer tous les autres fichiers</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Fermer tous les fichiers à gauche</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Fermer tous les fichiers à droite</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Aucun onglet ouvert</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>La cellule de la ligne %1, colonne %2 contient des caractères que l&apos;encodage %3 ne peut pas représenter. L&apos;encodage n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Le texte de la cellule de la ligne %1, colonne %2 contient des caractères que l&apos;encodage %3 ne peut pas représenter. La cellule n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Impossible de créer le fichier temporaire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Le tableau est encore en cours de chargement.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Aucun chemin de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Les données CSV n&apos;ont pas pu être compressées au format gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Le fichier gzip temporaire n&apos;a pas pu remplacer le fichier de destination.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Changement de l&apos;encodage...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Enregistrement du fichier...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Comptage des cellules contenant des sauts de ligne...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>La plage de tableau demandée n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Une autre opération sur les cellules est déjà en cours.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Synthèse des données du tableau...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Lecture des données du tableau...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Lecture du tableau par le script annulée.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Impossible d&apos;envoyer les données du tableau au script.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somme&#xa0;: -      Moyenne&#xa0;: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Somme&#xa0;: %1      Moyenne&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>L&apos;étendue de pages ne sélectionne aucune des %1 pages.</translation>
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
        <translation>Un tableau peut comporter au plus %1 lignes et %2 colonnes.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Ajustement automatique de la hauteur des lignes...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Ajustement automatique de la largeur des colonnes...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Ce fichier comporte beaucoup de lignes (%1) et de colonnes (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>L&apos;ajustement automatique de la hauteur des lignes et de la largeur des colonnes est activé ; le chargement prendra donc un certain temps.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Voulez-vous les désactiver&#xa0;?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Ce fichier comporte beaucoup de lignes (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>L&apos;ajustement automatique de la hauteur des lignes est activé ; le chargement prendra donc un certain temps.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Voulez-vous désactiver l&apos;ajustement automatique de la hauteur des lignes&#xa0;?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Ce fichier comporte beaucoup de colonnes (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>L&apos;ajustement automatique de la largeur des colonnes est activé ; le chargement prendra donc un certain temps.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Voulez-vous désactiver l&apos;ajustement automatique de la largeur des colonnes&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Désactiver l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Conserver l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Le tableau est en lecture seule&#xa0;: changez son mode avec «&#xa0;Définir le mode de traitement des fichiers&#xa0;» pour le modifier.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>ses filtres</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>ses lignes et colonnes masquées, qui s&apos;affichent de nouveau</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Le tableau a été relu en %1 sans %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>Ne pas enregistrer abandonne les modifications et recharge le fichier.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Remplissage des cellules avec des entiers aléatoires...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Remplissage des cellules avec des décimaux aléatoires...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Remplissage des cellules avec des UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Remplissage des cellules avec une série...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Ajouter une colonne d&apos;identifiants</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Mise à jour des filtres...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Remplacement...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Redimensionner les colonnes</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Redimensionner les lignes</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Joindre les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Scinder les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la droite</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Suivre les liens sélectionnés</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Aucun lien valide trouvé.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Ouvrir %1 liens&#xa0;?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Ouvrir le lien avec le schéma «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Ce lien utilise un schéma d&apos;URL qui n&apos;est pas ouvert automatiquement. L&apos;ouvrir peut lancer une autre application. Ne continuez que si vous faites confiance à ce contenu CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Envoyer un e-mail aux adresses sélectionnées</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Aucune adresse e-mail valide trouvée.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>L&apos;enregistrement du fichier a échoué.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>Ce fichier contient des modifications non enregistrées.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Voulez-vous d&apos;abord enregistrer le fichier, abandonner les modifications ou annuler&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Application des modifications des cellules...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Collage...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analyser le contenu des cellules sélectionnées comme un tableau</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne maximale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne minimale pour l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Définir la largeur des colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Définir la hauteur des lignes sélectionnées</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Définir la hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Définir la largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Redimensionner les lignes/colonnes</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplication du contenu des cellules...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Recherche des lignes en double...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Recherche des colonnes en double...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Suppression du contenu des cellules...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Conversion en majuscules...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Conversion en minuscules...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Conversion en initiales majuscules...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Conversion en camel case majuscule...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Conversion en camel case minuscule...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Conversion en snake case majuscule...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Conversion en snake case minuscule...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Conversion en acronymes...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Conversion du format de date/heure...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Conversion du format numérique...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Conservation de la partie gauche des cellules...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Conservation de la partie centrale des cellules...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Conservation de la partie droite des cellules...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Suppression des zéros non significatifs...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Définition du nombre de décimales...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Complément des cellules par des zéros...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Suppression des espaces des cellules...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Ajout au début des cellules...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Ajout à la fin des cellules...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Remplissage des cellules...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Copie du contenu de la cellule principale...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Commandes de terminal</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Impossible de démarrer le processus</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Le processus s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Le délai du processus a expiré</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Session de terminal fermée. Utilisez Démarrer une nouvelle session de terminal dans le menu contextuel pour la relancer.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Le REPL interactif %1 n&apos;est pas pris en charge dans ce terminal. Lancez plutôt l&apos;interpréteur avec des arguments ou des modules.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd&#xa0;: %1&#xa0;: fichier ou dossier introuvable
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copier toute la sortie</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copier la dernière commande et sa sortie</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copier l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Effacer l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Arrêter la commande en cours</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Démarrer une nouvelle session de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Aller au dossier du fichier actuel</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Enregistrer la sortie...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Ouvrir le dossier de travail</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copier le chemin du dossier de travail</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Enregistrer la sortie du terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Impossible d&apos;enregistrer la sortie du terminal dans %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Le dossier de travail %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Aucun dossier de fichier actuel n&apos;est disponible.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Le dossier n&apos;existe pas&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Le dossier de travail est déjà %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Dossier de travail changé en %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Replacer le panneau de l&apos;éditeur de texte dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Ouvrir le panneau de l&apos;éditeur de texte dans une fenêtre</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Requête SQL</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtre SQL</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Fermer le panneau de l&apos;éditeur de texte</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 remplacé(s)</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 occurrence</numerusform>
            <numerusform>%1 occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Lune des moissons</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Rétro sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized sombre</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized clair</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Vert rétro</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Niveaux de gris sombre</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Niveaux de gris clair</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Noir absolu</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>Rouge éclatant</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Bleu crépuscule</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Kind of Blue</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Rétro clair</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Violet velours</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurer le fichier</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Fermer le tutoriel</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutoriel - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Application des filtres...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Annulation des filtres...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplication du contenu des cellules...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Déplacement du contenu des cellules...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Annulation de l&apos;opération sur les cellules...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Annulation de l&apos;opération sur les cellules...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplication des colonnes...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Annulation de la duplication des colonnes...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Duplication des lignes...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Annulation de la duplication des lignes...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Insertion de lignes...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Insertion de colonnes...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Annulation de l&apos;insertion des lignes...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Annulation de l&apos;insertion des colonnes...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Collage...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Interruption du collage...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Annulation du collage...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Suppression des données filtrées/masquées...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Annulation de la suppression des données filtrées/masquées...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Suppression des colonnes...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Annulation de la suppression des colonnes...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Suppression des lignes...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Annulation de la suppression des lignes...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Remplacer les sauts de ligne</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Tri...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Annulation du tri...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Interruption du tri...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Interruption de l&apos;annulation du tri...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Scission des cellules...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Jonction des cellules...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>L&apos;historique d&apos;annulation a atteint sa limite de mémoire&#xa0;: les étapes les plus anciennes ne peuvent plus être annulées.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Exclure les cellules vides</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Même colonne</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Colonne sélectionnée</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Valeurs sélectionnées incluses</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Valeurs sélectionnées exclues</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calcul des valeurs uniques...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Tri des valeurs uniques...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Filtrer selon les valeurs sélectionnées nécessite un résultat d&apos;une seule colonne.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format détecté automatiquement</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (date seule)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Temps Unix (secondes)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Temps Unix (millisecondes)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Mémoire insuffisante pour cette opération&#xa0;: ses %1 cellules nécessitent environ %2 Mo, et %3 Mo sont libres.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Choisissez un éditeur de texte.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Exécutables (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>ISO 8859-1 (Europe occidentale)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europe centrale)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europe du Sud)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europe du Nord)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latin/cyrillique)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latin/arabe)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latin/grec)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latin/hébreu)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turc)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordique)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (balte)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtique)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europe du Sud-Est)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europe centrale)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cyrillique)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europe occidentale, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (grec)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turc)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hébreu)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabe)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (balte)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnamien)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coréen)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coréen)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japonais)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japonais)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japonais)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chinois)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chinois)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chinois)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ukrainien)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (russe)</translation>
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
        <translation>Séparateur d&apos;enregistrements</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Délimiteur seul</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tous entre guillemets</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Guillemets si nécessaire</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Valeurs séparées ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Mode édition en flux</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Mode aperçu</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Mode lecture seule</translation>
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
        <translation>(plateforme)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Norme non valide</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Conserver l&apos;état de la BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Toujours écrire la BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Ne jamais écrire la BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Conserver l&apos;état actuel de la BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Écrire la BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Ne pas écrire la BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Aucune cellule sélectionnée)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Cellule %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colonnes %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancré</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Séparé</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aléatoire (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordonné dans le temps (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestionnaire de filtres</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZipUtils</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to read entry &apos;%1&apos;</source>
        <translation>Impossible de lire l&apos;entrée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Le chemin ZIP est vide.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Aucun fichier n&apos;a été fourni pour l&apos;archivage.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Impossible de créer le dossier d&apos;archive «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Le dossier de base «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Impossible d&apos;enregistrer les fonctions de rappel de progression ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>La création du ZIP a été annulée.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;existe pas ou n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne se trouve pas dans baseDir «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a produit un chemin d&apos;archive vide.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» correspond au chemin d&apos;archive dangereux «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Entrée d&apos;archive «&#xa0;%1&#xa0;» en double.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier source «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Impossible d&apos;ajouter l&apos;entrée d&apos;archive «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Impossible de finaliser l&apos;archive</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>L&apos;archive «&#xa0;%1&#xa0;» n&apos;existe pas ou n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Le dossier de sortie est vide.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier de sortie «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Impossible d&apos;énumérer les entrées de l&apos;archive</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>L&apos;archive contient %1 entrées, ce qui dépasse la limite de %2 entrées.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Extraction de l&apos;archive annulée.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Impossible d&apos;obtenir les informations de l&apos;entrée d&apos;indice %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>L&apos;entrée d&apos;archive d&apos;indice %1 n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Chemin d&apos;entrée absolu dangereux bloqué&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Entrée de traversée de chemin bloquée&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Entrée sortant du dossier de sortie bloquée&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» fait %2 octets, ce qui dépasse la limite d&apos;extraction de %3 par fichier.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>L&apos;extraction de l&apos;archive dépasserait la limite de taille totale de %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier parent de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de sortie «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» dépasse la limite d&apos;extraction de %2 par fichier.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>L&apos;extraction de l&apos;archive dépasse la limite de taille totale de %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire le fichier extrait «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Impossible de fermer l&apos;archive</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Impossible de lire l&apos;entrée d&apos;indice %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry nécessite un tampon de destination.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Le nom de l&apos;entrée d&apos;archive est vide.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Chemin d&apos;entrée d&apos;archive dangereux bloqué&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» est un dossier.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» fait %2 octets, ce qui dépasse la limite de lecture de %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>L&apos;entrée d&apos;archive «&#xa0;%1&#xa0;» dépasse la limite de lecture de %2.</translation>
    </message>
</context>
</TS>
