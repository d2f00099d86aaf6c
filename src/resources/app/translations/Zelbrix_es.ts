<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Agradecimientos:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versión %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Se incluyen los archivos de la biblioteca. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Código fuente aquí</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>No se pudo abrir el archivo para escritura.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Solo se cargó una parte de este archivo, por lo que guardarlo con su propio nombre lo reduciría a esa parte. Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Se canceló el guardado.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>No se pudo escribir el archivo por completo.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>No se pudo leer el archivo por completo, así que la tabla no se guardó.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>El archivo de guardado temporal no pudo reemplazar al archivo original.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>No hay memoria suficiente para cargar este archivo.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>No se pudo leer el archivo por completo (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>El archivo tiene más filas de las que admite una tabla (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Una fila del archivo tiene más celdas de las que admite una tabla.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>La fila %1 ocupa %2; no se puede cargar una fila de más de 4 GiB.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Las filas %1 a %2 ocupan %3 en conjunto; no se pueden cargar 1024 filas seguidas de más de 4 GiB.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>La codificación %1 no está disponible en este sistema, por lo que el archivo no se puede leer con ella.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>No se pudo leer el archivo por completo (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>No se pudo leer el archivo por completo.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>No se pudo escribir la base de recuperación.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>No se especificó ninguna ruta de archivo.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>No se puede cargar el archivo: la fila %1 tiene %2 celdas y una tabla de %3 × %4 celdas necesita unos %5 de memoria.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>No se puede cargar el archivo: la posición de su %1 celda necesita unos %2 de memoria y hay unos %3 disponibles.</numerusform>
            <numerusform>No se puede cargar el archivo: las posiciones de sus %1 celdas necesitan unos %2 de memoria y hay unos %3 disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>El archivo se modificó o se eliminó después de abrirlo, por lo que la tabla no se puede guardar a partir de él.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Una tabla abierta en solo lectura únicamente puede guardarse con la codificación de su archivo.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>El archivo desde el que se cargó la tabla ha cambiado en el disco, así que la tabla no se guardó.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>No se pudieron leer celdas del archivo desde el que se cargó la tabla, así que la tabla no se guardó.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>No se pudo volver a cargar el archivo guardado.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>El archivo cambió mientras se cargaba.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Comando del editor de texto:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ir a archivo:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Se eliminó el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Este archivo se ha modificado externamente, pero usted tiene cambios sin guardar.

¿Desea recargar el archivo o ignorar los cambios externos?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Este archivo se ha modificado externamente.

¿Desea recargarlo?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;No recargar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamiento cuando el archivo cambia externamente:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualizar automáticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Preguntarme qué hacer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorarlo (no hacer nada).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>No hay ningún archivo que abrir.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>No se pudo abrir el editor de texto externo.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Separadores de miles</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Abrir terminal</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>No se leyó la configuración de las ventanas: %1
El archivo se deja tal cual, por lo que no se conservará lo que esta sesión cambie en la disposición de las ventanas, los archivos recientes y las carpetas.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>No se pudieron guardar las preferencias en %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>No se pudieron guardar las preferencias en estos archivos:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferencias no guardadas</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Sesión del editor</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>La sesión del editor no se restauró por completo: se reabren como máximo %1 ventanas y como máximo %2 pestañas en cada marco.
Ventanas omitidas: %3
Pestañas omitidas: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>No se restauró la sesión del editor: %1</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La versión %1 está disponible para su descarga.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Esta es una nueva versión principal. Incluye mejoras importantes en los siguientes aspectos:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Rendimiento
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Análisis de datos
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Funciones de edición
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Aspecto
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Todos los pequeños detalles que mejoran su experiencia
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Para obtener más información, haga clic en el botón de descarga.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>No volver a avisarme al iniciar sobre esta versión.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>No hay actualizaciones disponibles en este momento.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Buscar actualizaciones - Error de red</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>No se encontró la carpeta del archivo.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix no pudo abrir el símbolo del sistema.</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Error al instalar el complemento</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>No se pudo instalar el complemento:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Instalando el complemento...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Instalación del complemento</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Error al desinstalar el complemento</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>No se pudo desinstalar el complemento &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Error al cargar el complemento</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Comando de complemento</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Este atajo entra en conflicto con los siguientes comandos:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Si no se resuelve, el atajo no funcionará en ninguno de los comandos en conflicto.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Volver y editar</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Editar en &amp;Atajos</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registro de cambios - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>No hay puntos cercanos.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>No hay series cercanas.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Intervalo: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Ningún intervalo.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Ningún sector.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Restablecer ejes a los valores predeterminados</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Alternar marcas de X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Alternar cuadrícula de X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Alternar marcas de Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Alternar cuadrícula de Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Redibujando el gráfico...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Añadir columnas seleccionadas</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Eje horizontal (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Eje vertical (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Gráfico de dispersión</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Gráfico circular</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Título de X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Mín. de X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Máx. de X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Título de Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Mín. de Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Máx. de Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Restablecer X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Restablecer Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Marcas de X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Cuadrícula de X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Marcas de Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Cuadrícula de Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Ecuación y R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Mostrar puntos de datos</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Demasiados puntos de datos para mostrarlos de forma eficiente.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Ancho de intervalo:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Número de intervalos:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Histograma acumulado</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Apilar variables Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Mostrar etiquetas junto a los sectores</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Mostrar valor</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Mostrar porcentaje</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Ordenar por tamaño</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>de dispersión</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>de líneas</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>de histograma</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>de barras</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>circular</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Copiar gráfico %1 al portapapeles</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Guardar gráfico %1 en archivo - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Formato de archivo:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Color del tema</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Texto y líneas</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Opuesto al fondo</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Seleccionar color de fondo</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Seleccionar color del texto</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Calidad (con pérdida)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Incluir varias resoluciones</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Escalable (sin dimensiones fijas)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Dimensiones fijas</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Representación del texto</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Mantener como texto</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Convertir en trazados</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> decimales</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Precisión de coordenadas:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Archivos JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Archivos BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Archivos TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Archivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Archivos ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Archivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>No se pudo escribir el gráfico en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir el gráfico en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>El gráfico ya no existe.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Exportación de gráfico</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Exportado desde %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>No se pudo iniciar la impresión.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Representar</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Se necesita un conjunto de datos para el eje X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Actualizando el gráfico...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Calculando el histograma...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Se detuvo la representación del gráfico.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 requieren datos numéricos o de fecha/hora en el eje X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Los gráficos de dispersión</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Los gráficos de líneas</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 requieren datos no numéricos en el eje X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Los gráficos circulares</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Los gráficos de barras</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Añada conjuntos de datos para crear un gráfico.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Gráfico de dispersión</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Gráfico circular</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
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
        <translation>Número de campos</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Número de campos no vacíos</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Número de campos vacíos</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Porcentaje de campos no vacíos</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Longitud mínima de campo</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Longitud máxima de campo</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Título de la columna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mismas columnas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calculando el análisis...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleccionar columna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (se muestran %1 de %2 fila)</numerusform>
            <numerusform> (se muestran %1 de %2 filas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Seleccionar archivo para la columna %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Elija entre las pestañas abiertas, los recientes o las carpetas de la barra lateral.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Escriba el nombre de la columna:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Seleccionar solo este valor (hacer clic con el botón derecho hace lo mismo).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Herramientas de columna</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro por patrón</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Análisis de columnas</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valores únicos</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Lista de valores</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Valores de las primeras %L1 filas; los valores más abajo siguen mostrándose.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>La línea de comandos es demasiado larga para entregarla a la instancia de Zelbrix en ejecución.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>No se pudo entregar la línea de comandos a la instancia de Zelbrix en ejecución.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Validar las dependencias nativas y la ABI de los complementos y salir.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Iniciar sin cargar complementos.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Validar el entorno de ejecución TLS incluido y salir.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Establecer el ancho de la ventana.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Establecer el alto de la ventana.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Establecer WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y o +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Establecer la posición x de la ventana.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Establecer la posición y de la ventana.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Reemplazar el delimitador de apertura. Use tab, space, semicolon, none o un solo carácter.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Reemplazar la codificación de apertura.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Reemplazar el estándar de análisis.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Modo de apertura: edit, stream-edit o read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Ir a una celda con la sintaxis de Ir a celda.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Considerar los argumentos restantes como rutas.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Uso: zelbrix [opciones] [archivos-o-carpetas]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS admitido: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Motor TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Versión de compilación de la biblioteca TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Versión en ejecución de la biblioteca TLS: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Falló la validación del entorno de ejecución TLS: no se encontró ningún motor TLS funcional.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT debe indicar una carpeta absoluta y con permiso de escritura: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Abrir archivo reciente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Guardar datos visibles como</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Cerrar archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Cerrar carpeta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importar desde JSON, XML o Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Exportar a JSON, XML o Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recargar archivo</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Archivo/Recargar</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Recargar archivo con otros parámetros</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Establecer parámetros para guardar el archivo</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Archivo/Opciones de guardado</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copiar ruta del archivo al portapapeles</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Archivo/Información de ubicación del archivo</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copiar ruta de la carpeta al portapapeles</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copiar nombre del archivo al portapapeles</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Combinar archivos</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Dividir archivo</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Duplicar archivo</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mover archivo</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Cambiar nombre del archivo</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Mostrar archivo en el sistema de archivos</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Abrir terminal externo en la carpeta del archivo</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Abrir archivo en el editor de texto</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Abrir ventana de recuperación</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Cortar celda(s)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Copiar celda(s)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copiar celda(s) con encabezado</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Copiar celda(s) como Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Copiar celda(s) como HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Pegar celda(s)</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Pegado especial de celda(s)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Editar celdas seleccionadas</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Dejar de editar</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Autosugerencia</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Mover contenido de celdas hacia arriba</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Datos/Mover</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Mover contenido de celdas hacia abajo</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Mover contenido de celdas a la izquierda</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Mover contenido de celdas a la derecha</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Mover fila(s) hacia arriba</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Mover fila(s) hacia abajo</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Mover columna(s) a la izquierda</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Mover columna(s) a la derecha</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Mover contenido de celdas a ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Mover fila(s) justo encima de la fila ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Mover columna(s) a la izquierda de la columna ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Insertar fila(s) encima</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Datos/Insertar</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Insertar columna(s) a la izquierda</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Insertar fila(s) debajo</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Insertar columna(s) a la derecha</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Insertar varias filas encima</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Insertar varias columnas a la izquierda</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Insertar celdas y desplazar el resto de la fila a la derecha</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Insertar celdas y desplazar el resto de la columna hacia abajo</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Borrar contenido de celdas</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Datos/Eliminar</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Eliminar fila(s)</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Eliminar columna(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Eliminar fila(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Eliminar columna(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar filas duplicadas (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar columnas duplicadas (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Eliminar fila(s) vacía(s)</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Eliminar columna(s) vacía(s)</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar filas vacías (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar columnas vacías (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Eliminar celdas seleccionadas y desplazar el resto de la fila a la izquierda</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Eliminar celdas seleccionadas y desplazar el resto de la columna hacia arriba</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Eliminar celdas seleccionadas y el resto de sus filas</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Eliminar celdas seleccionadas y el resto de sus columnas</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Eliminar todos los datos filtrados y ocultos</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplicar contenido de celdas en ...</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Datos/Duplicar</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia arriba</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia abajo</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplicar contenido de celdas seleccionadas a la izquierda</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplicar contenido de celdas seleccionadas a la derecha</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplicar fila(s)</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplicar columna(s)</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplicar fila(s) varias veces</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplicar columna(s) varias veces</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ordenar columna seleccionada - ascendente</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Datos/Ordenar</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ordenar columna seleccionada - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ordenar fila seleccionada - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ordenar fila seleccionada - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ordenar celdas seleccionadas horizontalmente - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ordenar celdas seleccionadas horizontalmente - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ordenar celdas seleccionadas verticalmente - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ordenar celdas seleccionadas verticalmente - descendente</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Añadir filtro</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Datos/Filtro</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Añadir filtro con expresiones regulares</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nuevo filtro SQL</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Ver/editar filtro(s)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Aplicar filtro guardado</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Filtro rápido en la columna seleccionada</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Filtro SQL rápido</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrar fila seleccionada</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrar columna seleccionada</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrar fila seleccionada con expresiones regulares</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrar columna seleccionada con expresiones regulares</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrar fila(s) seleccionada(s) con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar columna(s) seleccionada(s) con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Quitar filtro(s) individual(es)</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Quitar todos los filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualizar filtros</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ocultar fila(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Datos/Ocultar/Mostrar</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ocultar columna(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ocultar todo salvo la(s) fila(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ocultar todo salvo la(s) columna(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ocultar fila(s) vacía(s)</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ocultar columna(s) vacía(s)</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Mostrar todas las filas ocultas</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Mostrar todas las columnas ocultas</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Mostrar filas ocultas de la selección</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Mostrar columnas ocultas de la selección</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Mostrar fila(s) vacía(s)</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Mostrar columna(s) vacía(s)</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Trasponer tabla</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Datos/Trasponer</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Trasponer celdas seleccionadas</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Datos/Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Tipo título</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>CamelCase con mayúscula inicial</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>camelCase con minúscula inicial</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>SNAKE_CASE en mayúsculas</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>snake_case en minúsculas</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Convertir en acrónimo</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Rellenar números enteros con ceros</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Datos/Números</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Convertir formato de número</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Quitar ceros a la izquierda</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Rellenar celdas seleccionadas con enteros aleatorios</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Rellenar celdas seleccionadas con decimales aleatorios</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Establecer número de decimales</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Convertir formato de fecha/hora</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Datos/Fecha y hora</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Rellenar celdas seleccionadas con la fecha/hora actual</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copiar contenido de la celda principal en todas las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Datos/Varias celdas</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Rellenar celdas seleccionadas con una serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Reorganizar celdas seleccionadas por filas</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Reorganizar celdas seleccionadas por columnas</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unir celdas seleccionadas horizontalmente</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Datos/Manipulación de texto</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unir celdas seleccionadas verticalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la izquierda</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Dividir celdas seleccionadas horizontalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Dividir celdas seleccionadas verticalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la derecha</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Conservar solo la parte izquierda de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Conservar solo la parte central de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Conservar solo la parte derecha de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Anteponer al contenido de las celdas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Anexar al contenido de las celdas</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Recortar espacios de la(s) celda(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Rellenar celdas seleccionadas con UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Eliminar filas y columnas sobrantes</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Añadir o actualizar columna de ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizar contenido de celdas seleccionadas como tabla</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nueva consulta SQL</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Seleccionar rango</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Seleccionar desde la celda principal hasta ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Seleccionar hacia arriba</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Seleccionar hacia abajo</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleccionar a la izquierda</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Seleccionar a la derecha</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Seleccionar un bloque hacia arriba</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Seleccionar un bloque hacia abajo</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Seleccionar un bloque a la izquierda</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Seleccionar un bloque a la derecha</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Seleccionar hasta el principio de la columna (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Seleccionar hasta el final de la columna</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Seleccionar hasta el principio de la fila (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Seleccionar hasta el final de la fila</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Seleccionar columna(s) completa(s)</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Seleccionar columna(s) completa(s) (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Seleccionar fila(s) completa(s)</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Seleccionar fila(s) completa(s) (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Seleccionar toda la tabla</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Mover selección hacia arriba</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Mover selección hacia abajo</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Mover selección a la izquierda</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Mover selección a la derecha</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Mover selección un bloque hacia arriba</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Mover selección un bloque hacia abajo</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Mover selección un bloque a la izquierda</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Mover selección un bloque a la derecha</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Invertir selección por filas (sin encabezado)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Invertir selección por columnas (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Seleccionar fila(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Seleccionar columna(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Seleccionar filas duplicadas (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Seleccionar columnas duplicadas (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Añadir la siguiente coincidencia a la selección</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Seleccionar todas las coincidencias</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Buscar/reemplazar en todos los archivos abiertos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Buscar siguiente coincidencia</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Buscar coincidencia anterior</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Buscar todas las coincidencias</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Reemplazar siguiente coincidencia</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Reemplazar coincidencia anterior</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Reemplazar todas las coincidencias</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Mostrar propiedades del archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Mostrar administrador de filtros</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Establecer alto de fila(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Ver/Tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Establecer ancho de columna(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Establecer filas de encabezado hasta la fila seleccionada</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Ver/Encabezados</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Establecer columnas de encabezado hasta la columna seleccionada</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Establecer encabezados hasta la celda seleccionada</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Quitar filas de encabezado</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Quitar columnas de encabezado</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Quitar todos los encabezados</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Alternar inmovilizar filas y columnas de encabezado</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Añadir marco nuevo arriba</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Ver/Marcos</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Añadir marco nuevo abajo</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Añadir marco nuevo a la izquierda</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Añadir marco nuevo a la derecha</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Enviar archivo actual al marco de arriba</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Enviar archivo actual al marco de abajo</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Enviar archivo actual al marco de la izquierda</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Enviar archivo actual al marco de la derecha</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Quitar marco actual</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Mostrar un solo marco</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Mostrar 2 columnas de marcos</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Mostrar 3 columnas de marcos</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Mostrar 4 columnas de marcos</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Mostrar 2 filas de marcos</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Mostrar 3 filas de marcos</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Ir al marco de arriba</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Ir al marco de abajo</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Ir al marco de la izquierda</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Ir al marco de la derecha</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Ir al marco 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Ir al marco 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Ir al marco 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Ir al marco 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Ir al marco 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Ir al marco 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Ir al marco 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Ir al marco 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Ir al marco 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Ir al marco 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lanzador de comandos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Abrir ventana de análisis de archivo</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Estadísticas - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Estadísticas - todas las columnas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Estadísticas - celdas seleccionadas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Estadísticas - celdas seleccionadas por columnas</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Análisis de columnas - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Análisis de columnas - todas las columnas</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valores únicos - columna seleccionada</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabla dinámica - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Gráfico - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Gráfico de dispersión - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Gráfico de líneas - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histograma - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Gráfico de barras - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Gráfico circular - columnas seleccionadas</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Búsqueda por columna</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparar y conciliar columnas</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Ir a columna por nombre</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Ir a celda</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Ir a archivo</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Cambiar a la pestaña de la derecha</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Cambiar a la pestaña de la izquierda</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Desplazar una pantalla hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Desplazar una pantalla hacia abajo</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Desplazar una pantalla a la izquierda</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Desplazar una pantalla a la derecha</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Desplazar al principio</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Desplazar al final</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Desplazar al extremo izquierdo</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Desplazar al extremo derecho</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Subir una pantalla</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Bajar una pantalla</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Ir una pantalla a la izquierda</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Ir una pantalla a la derecha</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ir al extremo izquierdo</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ir al extremo derecho</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Abrir hipervínculo(s) seleccionado(s)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Enviar correo a las direcciones seleccionadas</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Buscar en la web los términos seleccionados</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Buscar en el mapa los lugares seleccionados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editar configuración</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Editar atajos de teclado</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Editar opciones de extensiones de archivo</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Administrar complementos</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Abrir carpeta de archivos de preferencias</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Abrir carpeta de datos de la aplicación</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Solicitar una función</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Responder a una encuesta</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Comentarios generales/preguntas</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Abrir tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Restaurar el tutorial predeterminado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Ver registro de cambios</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de la carpeta</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Cerrar todos los archivos excepto el actual</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Cambiar a la pestaña 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Cambiar a la pestaña 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Cambiar a la pestaña 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Cambiar a la pestaña 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Cambiar a la pestaña 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Cambiar a la pestaña 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Cambiar a la pestaña 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Cambiar a la pestaña 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Cambiar a la pestaña 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Cambiar a la pestaña 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Recargar archivo con delimitador</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Recargar archivo con codificación</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Recargar archivo con estándar de análisis</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Establecer delimitador para guardar</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Establecer final de línea para guardar</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Establecer codificación para guardar</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Establecer estándar de análisis para guardar</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Alternar escribir BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Alternar guardar con delimitadores finales</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Alternar ignorar trasposición de la tabla al guardar</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Establecer política de BOM para archivos Unicode existentes</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Establecer política de BOM para archivos UTF-8 nuevos</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Establecer política de BOM para archivos UTF-16 y UTF-32 nuevos</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Establecer comportamiento cuando el archivo cambia externamente</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Establecer editor de texto externo</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Alternar guardar después de cada edición</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Alternar eliminar filas/columnas sobrantes al guardar</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Alternar instantánea de recuperación automática</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Alternar autosugerencia al editar</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Establecer modo de gestión de archivos</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Alternar conservar orden y filtros al actualizar el archivo</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Alternar que el panel del editor de celdas consuma las teclas de navegación</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Alternar orden con distinción de mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Establecer formato de número</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Establecer orden de fecha</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Establecer tipo de UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Alternar mostrar barra de pestañas</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Alternar mostrar barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Alternar mostrar panel de utilidades</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Alternar mostrar panel del editor de texto</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Alternar mostrar panel de análisis de datos</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Alternar mostrar panel de consola</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Alternar mostrar panel del editor de celdas</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Alternar mostrar archivos abiertos en la barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Alternar mostrar carpetas en la barra lateral</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Establecer ubicación del panel del editor de texto</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Establecer ubicación del panel de análisis de datos</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Establecer ubicación del panel de consola</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Alternar ajustar a la fila tras desplazarse</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Alternar ajustar a la columna tras desplazarse</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Establecer idioma</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Alternar mostrar espacios en blanco</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Alternar conservar el estado del editor entre sesiones</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Establecer número mínimo de filas de la tabla</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Ver/Tamaño de la tabla</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Establecer número mínimo de columnas de la tabla</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Establecer número de filas de reserva</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Establecer número de columnas de reserva</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Establecer alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Establecer ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar autoajustar alto de fila</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar autoajustar ancho de columna</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Establecer alto mínimo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Establecer ancho mínimo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Establecer alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Establecer ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Alternar sombrear filas alternas</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Ver/Aspecto de la cuadrícula</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Alternar sombrear columnas alternas</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Alternar resaltar la fila de la celda principal seleccionada</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Alternar resaltar la columna de la celda principal seleccionada</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Alternar atenuar fuera de la región de datos</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Alternar mostrar etiquetas de columna</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Ver/Etiquetas de filas y columnas</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Alternar mostrar etiquetas de fila</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Establecer índice de la primera fila</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Establecer índice de la primera columna</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Alternar representar columnas como letras</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Establecer número de filas de encabezado</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Establecer número de columnas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Alternar resaltar filas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Alternar resaltar columnas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Alternar inmovilizar filas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Alternar inmovilizar columnas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Alternar sincronizar marcos</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Establecer tema</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Ver/Tema</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Establecer tema claro predeterminado</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Establecer tema oscuro predeterminado</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Establecer fuente de la tabla</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Ver/Fuente</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Establecer tamaño de fuente de la tabla</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Establecer fuente del editor de texto</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Establecer tamaño de fuente del editor de texto</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Establecer motor de búsqueda</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Establecer mapa en línea</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Alternar buscar actualizaciones</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Alternar detectar tipo de archivo importado al abrir un archivo</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Alternar suprimir advertencias de autoajuste</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Mover línea hacia arriba</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Abrir en editor de texto externo</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Mover línea hacia abajo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Insertar línea debajo</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Seleccionar línea actual</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Insertar línea encima</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Eliminar línea</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Eliminar hasta el final de la línea</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Seleccionar palabra</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Duplicar línea</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Seleccionar todas las palabras</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Unir con la línea siguiente</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Comentar línea</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Aumentar sangría de la línea</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Reducir sangría de la línea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nuevo filtro</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Editor de filtros SQL</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Ir al filtro</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nueva consulta</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Editor de consultas SQL</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Ir a la consulta</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparar y conciliar columnas - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Columna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Columna B</translation>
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
        <translation>Opciones de comparación</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Recortar espacios en blanco</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Añadir columnas que faltan</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Eliminar filas</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Seleccionar celdas</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Añadir celdas a B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Añadir las columnas de A que no existen en B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Combinar columnas en B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Eliminar filas en A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Eliminar filas en B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Seleccionar celdas en A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Seleccionar celdas en B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Combinar columnas de A en B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Combinar columnas de B en A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Añadir las columnas que no existen en el archivo de destino</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Añadir celdas a A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Añadir las columnas de B que no existen en A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Combinar columnas en A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Deshacer todos los cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Seleccione un archivo y una columna tanto para A como para B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Comparando columnas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparación cancelada.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Solo en A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>En A y en B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Solo en B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Comparación completada. Se encontraron %1 valores únicos.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Solo en A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>En A y en B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Solo en B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Cargando el archivo para la columna %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Cargando %1 para la columna %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Carga cancelada.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>no se pudo escribir el archivo completo (puede que el disco esté lleno)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Iniciar consola</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Devolver el panel de consola a la ventana principal</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Abrir el panel de consola en una ventana</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>No hay consolas</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Cerrar el panel de consola</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>No se pudo escribir &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>La columna %1 no tiene encabezado; sus celdas se escribieron bajo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>La columna &apos;%1&apos; se escribió como &apos;%2&apos;, porque la ruta de otra columna continúa por debajo de ella.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>El encabezado de columna &apos;%1...&apos; tiene más de %2 niveles.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Exportando JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Exportando XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Este origen no se puede convertir en una tabla.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Importar este origen JSON necesitaría unos %1 de memoria, más de los %2 disponibles.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>No se pudo analizar el origen JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>El origen JSON tiene un anidamiento de más de %1 niveles, el máximo que lee una importación.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>El origen generaría una tabla demasiado grande para importarla (%1 filas, %2 columnas).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>No se pudo guardar el archivo importado.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>No se pudo analizar el origen XML: %1 (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Un elemento del origen XML tiene %1 atributos, más de las %2 columnas que genera una importación (línea %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Un elemento del origen XML tiene %1 atributos en %2 caracteres, más de los %3 que lee una importación en una etiqueta de esa longitud (línea %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>El origen XML tiene un anidamiento de más de %1 niveles, el máximo que lee una importación.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>No hay memoria suficiente para importar este origen.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>No hay memoria suficiente para leer este libro.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>La celda de la fila %1, columna %2 contiene caracteres que la codificación %3 no puede representar.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Cerrar el panel de análisis de datos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Análisis de columnas</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valores únicos</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tabla dinámica</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Devolver el panel de análisis de datos a la ventana principal</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Abrir el panel de análisis de datos en una ventana</translation>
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
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto y coma (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separador de unidades</translation>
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
        <translation>Descargar complementos</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Seleccione los complementos que desea descargar e instalar del catálogo de complementos de %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Buscar complementos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Cargando el catálogo de complementos...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>No se pudo cargar el catálogo de complementos: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>solo se aceptan direcciones https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Solicitud del catálogo cancelada.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>El catálogo de complementos es demasiado grande.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>No se pudo cargar el catálogo de complementos. Estado HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 complemento disponible.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 complemento disponible.</numerusform>
            <numerusform>%1 complementos disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>No hay complementos disponibles para esta plataforma en este momento.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Funcionalidades: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Descargar e instalar (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>No se pudo crear una carpeta temporal de descarga.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Descargando los complementos seleccionados...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Descargando %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Descarga completada. Instalando los complementos seleccionados...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>URL de descarga no válida para %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>No se pudo crear el archivo de descarga: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>El tamaño descargado de %1 no coincide con el catálogo.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>No se pudo escribir el archivo de descarga: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>No se pudo descargar %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>No se pudo descargar %1. Estado HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Error en la verificación SHA-256 de %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>El catálogo de complementos no contiene ningún complemento.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>JSON del catálogo de complementos no válido: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Formato del catálogo de complementos no válido.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>ABI de complemento incompatible</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Requiere %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Falta la URL de descarga</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Falta el SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Ya instalado</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>La versión instalada %1 es más reciente</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Actualizar desde %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>La versión %1 ya está instalada. Puede descargarla e instalarla de nuevo.</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>No se pudo escribir &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>No se proporcionó ninguna hoja para exportar.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>No se proporcionó ninguna ruta de archivo de salida.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>No se proporcionó ninguna hoja válida para exportar.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta de salida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>No se pudo crear una carpeta temporal para la exportación a Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Se canceló la exportación a Excel.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Exportación a Excel - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Archivos y pestañas</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Vista previa del archivo CSV actual</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opciones del archivo Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Detectar fechas automáticamente</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Controla cómo se exportan los archivos con más de %1 filas o %2 columnas.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Tratamiento de archivos grandes:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Pestañas separadas</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Ruta del archivo de destino:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Nombre del archivo de destino:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Seleccionar ruta del archivo de destino</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Vista previa del archivo CSV actual - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (truncado)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Exportación a Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Añada al menos un archivo con un nombre de pestaña antes de exportar.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Elija una ruta y un nombre para el archivo de destino antes de exportar.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>El siguiente archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Error en la exportación a Excel</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>No se pudo iniciar la exportación a Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Error en la exportación a Excel.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>La exportación a Excel se realizó correctamente. ¿Desea mostrar el archivo en el sistema de archivos?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Mostrar archivo</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>El archivo se exportó, pero no se pudo abrir el sistema de archivos.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>La detección automática de fechas puede ralentizar mucho la exportación a Excel de archivos grandes.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Esta exportación contiene unas %1 celdas. El archivo más grande tiene %2 filas. ¿Desea continuar con la detección de fechas activada?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Desactivar la detección de fechas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Exportando Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Se canceló la exportación a Excel.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>El archivo Excel &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; no es un archivo Excel OpenXML compatible.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un libro Excel OpenXML válido. Falta &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>No se pudieron analizar los metadatos del libro: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>El libro no contiene ninguna hoja de cálculo.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>No se pudieron analizar las relaciones del libro: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>El libro contiene más textos compartidos de los que lee una importación (como máximo %L1 textos de %L2 caracteres en total).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>No se pudieron analizar las cadenas compartidas: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>No se pudieron analizar los estilos del libro: %1</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>No se proporcionó ningún destino para el libro.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>El libro &apos;%1&apos; tiene demasiadas celdas para importarlo.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>A la hoja de cálculo &apos;%1&apos; le falta su relación con el libro.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>La hoja &apos;%1&apos; es demasiado grande para importarla (%2 filas, %3 columnas).</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>El libro se descomprime en más de %1, demasiado para importarlo desde un archivo de %2.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>La hoja &apos;%1&apos; hace referencia a una celda fuera de los límites de la hoja (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>No se pudo analizar la hoja &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImport::InflationBudget</name>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation type="vanished">El libro se descomprime en más de %1, demasiado para importarlo desde un archivo de %2.</translation>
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
        <translation>Origen:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (archivo local)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Hojas:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (oculta)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - No incluida</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Ruta del archivo:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Vista previa del archivo:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Se produjo un error de red.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Haga clic en el botón &lt;b&gt;Descargar&lt;/b&gt; para consultar la página de descarga.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Análisis de datos</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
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
        <translation>Parámetros de extensiones de archivo</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Establezca a continuación los parámetros de las distintas extensiones de archivo.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Restaurar parámetros predeterminados</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Final de línea</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Estándar de análisis</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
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
        <translation>No es JSON, XML ni Excel. No se puede importar.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (archivo local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(No se puede guardar. Tipo de archivo no válido.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ruta de la carpeta:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensiones del archivo:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modo de gestión de archivos:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Columnas de encabezado:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Autoajuste:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Tamaño mín. (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Tamaño máx. (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primer índice:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato de número:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Orden de fecha:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Final de línea:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edición en flujo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mes día año</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Día mes año</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Año mes día</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Inmovilizar</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(no aplicable)</translation>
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
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parámetros de carga</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parámetros de guardado</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recargar archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 filas x %L2 columnas</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Solo se aplica a archivos existentes.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Solo se aplica a archivos Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Tiene BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>No tiene BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Solo se aplica a Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 fila</numerusform>
            <numerusform>%L1 filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 columna</numerusform>
            <numerusform>%L1 columnas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nombre de la pestaña</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Quitar el archivo de la exportación a Excel</translation>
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
        <translation>(preguntar)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(oculto)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtros guardados</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>No se pudieron escribir los filtros guardados.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL no válido</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Filas %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Columnas %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Filtros actuales</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Filas y columnas ocultas</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Quitar todos los filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualizar filtros</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar columna(s) seleccionada(s) con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Añadir filtro</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Añadir filtro guardado</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Mostrar todos los rangos (vaciar la lista de rangos ocultos)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ocultar filas seleccionadas</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ocultar columnas seleccionadas</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Añadir rango oculto</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Ubicación %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Patrón %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Distinguir mayúsculas y minúsculas (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expresiones regulares (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Solo palabras completas (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Solo celdas completas (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Solo en las celdas seleccionadas (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Resaltar coincidencias (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Vista previa del reemplazo (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Reemplazar siguiente</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Reemplazar anterior</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Cerrar (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>No se encontraron coincidencias para &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>No se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>Se encontró 1 coincidencia en 1 archivo:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>Se encontró %1 coincidencia en 1 archivo:</numerusform>
            <numerusform>Se encontraron %1 coincidencias en 1 archivo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>Se encontró %1 coincidencia en %2 archivos:</numerusform>
            <numerusform>Se encontraron %1 coincidencias en %2 archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>Se encontró %1 coincidencia:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>Se encontró %1 coincidencia:</numerusform>
            <numerusform>Se encontraron %1 coincidencias:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 coincidencia más no aparece en la lista.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>%1 coincidencia más no aparece en la lista.</numerusform>
            <numerusform>%1 coincidencias más no aparecen en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 coincidencia</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 coincidencia</numerusform>
            <numerusform> - %1 coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>f%1 c%2:</translation>
    </message>
</context>
<context>
    <name>FormulasPlugin</name>
    <message>
        <source>Formula Manager</source>
        <translation>Administrador de fórmulas</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>El archivo comprimido &apos;%1&apos; está incompleto (termina en mitad de sus datos).</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>El archivo de entrada &apos;%1&apos; no existe o no es un archivo.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>La ruta de salida está vacía.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de entrada &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>No se pudo abrir el archivo gzip &apos;%1&apos; para escritura.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Error al leer el archivo de entrada &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Error al escribir la salida gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Error al escribir la salida gzip &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>No se pudo finalizar la salida gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>No se pudo finalizar la salida gzip &apos;%1&apos; (error de zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>No se pudo reemplazar &apos;%1&apos; por la salida gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>El archivo gzip de entrada &apos;%1&apos; no existe o no es un archivo.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Se canceló la descompresión de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>No se pudo abrir el archivo gzip &apos;%1&apos; para lectura.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de salida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Error al escribir la salida descomprimida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Error al leer los datos gzip de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>No se pudo finalizar la lectura gzip de &apos;%1&apos; (error de zlib %2).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>El archivo comprimido &apos;%1&apos; se descomprime en al menos %2, más de los %3 libres en &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>El archivo comprimido &apos;%1&apos; se descomprime en al menos %2, lo que dejaría menos del 10 % de los %3 libres en &apos;%4&apos;.</translation>
    </message>
</context>
<context>
    <name>GzipUtils::SpaceBudget</name>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">El archivo comprimido &apos;%1&apos; se descomprime en al menos %2, más de los %3 libres en &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation type="vanished">El archivo comprimido &apos;%1&apos; se descomprime en al menos %2, lo que dejaría menos del 10 % de los %3 libres en &apos;%4&apos;.</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Ver/editar filtro</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Mostrar filas o columnas ocultas</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Mostrar columnas ocultas</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Mostrar filas ocultas</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Editar filtro (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 supera los %2 que puede leer una importación.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleccione uno o varios archivos para abrir.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Importación de Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Las importaciones de Excel solo se admiten desde archivos locales.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Error en la importación de Excel</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Guardar en carpeta</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Importando JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Importando XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Importando Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 de %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Estas pestañas escribirían el mismo archivo:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>El siguiente archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Los siguientes archivos ya existen. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;No sobrescribir</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Los siguientes orígenes no se pueden importar porque no son JSON, XML ni Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>No se pudo guardar el archivo importado.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error en la importación</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Leyendo Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importar - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Arrastre y suelte
archivos aquí.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importar desde</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parámetros de la tabla</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Final de línea:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Guardar los archivos locales en su carpeta de origen</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Abrir los archivos tras importarlos</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Conservar la estructura original del archivo</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Incluir hojas ocultas de Excel</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Solo se pueden importar direcciones http y https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Importación desde URL demasiado grande</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Se detuvo la importación desde URL porque &quot;%1&quot; supera el límite de %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Se detuvo la descarga porque el servidor no envió nada durante %1 segundos.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Se produjo un error de red:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>El servidor remoto rechazó la conexión (el servidor no acepta solicitudes).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>El servidor remoto cerró la conexión antes de tiempo, antes de recibir y procesar toda la respuesta.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>No se encontró el nombre del host remoto (nombre de host no válido).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Se agotó el tiempo de espera de la conexión con el servidor remoto.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>La operación se canceló antes de terminar.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Falló el protocolo de enlace SSL/TLS y no se pudo establecer el canal cifrado.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La conexión se interrumpió por una desconexión de la red. No obstante, el sistema ha iniciado la itinerancia a otro punto de acceso. La solicitud debe volver a enviarse y se procesará en cuanto se restablezca la conexión.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La conexión se interrumpió por una desconexión de la red o porque no se pudo iniciar la red.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La directiva de la plataforma no permite en este momento la solicitud en segundo plano.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Se alcanzó el límite máximo al seguir redirecciones. De forma predeterminada, el límite es 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Al seguir redirecciones, la API de acceso a la red detectó una redirección de un protocolo cifrado (https) a uno sin cifrar (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Se rechazó la conexión con el servidor proxy (el servidor proxy no acepta solicitudes).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>El servidor proxy cerró la conexión antes de tiempo, antes de recibir y procesar toda la respuesta.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>No se encontró el nombre del host proxy (nombre de host proxy no válido).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Se agotó el tiempo de espera de la conexión con el proxy o el proxy no respondió a tiempo a la solicitud enviada.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>El proxy requiere autenticación para atender la solicitud, pero no aceptó las credenciales ofrecidas (si las hubo).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Se denegó el acceso al contenido remoto (similar al error HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>No se permite la operación solicitada sobre el contenido remoto.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>No se encontró el contenido remoto en el servidor (similar al error HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>El servidor remoto requiere autenticación para servir el contenido, pero no aceptó las credenciales proporcionadas (si las hubo).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Era necesario volver a enviar la solicitud, pero falló, por ejemplo porque los datos de carga no se pudieron leer una segunda vez.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>No se pudo completar la solicitud debido a un conflicto con el estado actual del recurso.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>El recurso solicitado ya no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>La API de acceso a la red no puede atender la solicitud porque el protocolo es desconocido.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>La operación solicitada no es válida para este protocolo.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>El servidor encontró una condición inesperada que le impidió atender la solicitud.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>El servidor no admite la funcionalidad necesaria para atender la solicitud.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>El servidor no puede atender la solicitud en este momento.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Se detectó un error de red desconocido.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Se detectó un error de proxy desconocido.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Se detectó un error desconocido relacionado con el contenido remoto.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Se detectó un fallo en el protocolo (error de análisis, respuestas no válidas o inesperadas, etc.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Se detectó un error desconocido relacionado con la respuesta del servidor.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Ninguna opción coincide con &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># No se capturó ningún comando grabable.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Este archivo parece contener datos binarios.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Si lo abre como CSV, puede mostrarse contenido ilegible. Si lo guarda, el archivo original puede modificarse o dañarse.

¿Desea abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Abrir de todos modos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Parece ser un archivo %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>¿Desea importarlo?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Los siguientes archivos se pueden importar.
¿Desea importarlos?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;No importar</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Este archivo está abierto en Comparar y conciliar columnas. Si lo cierra, se quitará de esa ventana.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Combinación completada.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mover archivo</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>El archivo no existe. Guárdelo primero.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>No se encontró el archivo de origen en %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Ya existe un archivo en esa ubicación. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;No sobrescribir</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>No se pudo mover el archivo:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edición en flujo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>El modo de edición necesita unos %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Solo hay %3 MB de memoria disponibles.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>¿Desea abrirlo en otro modo?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Modo de edición en flujo: necesarios: %1 MB. Memoria restante: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Modo de solo lectura: necesarios: %1 MB. Memoria restante: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 necesita unos %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Solo hay %1 MB de memoria disponibles.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>¿Desea abrirlo en modo de solo lectura?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Necesarios: %1 MB. Memoria restante: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Probablemente no tiene memoria suficiente para abrirlo en ningún modo.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Se recomienda cerrar antes otros archivos o aplicaciones.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Modo de edición: necesarios: %1 MB. Exceso de memoria: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Modo de edición en flujo: necesarios: %1 MB. Exceso de memoria: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Modo de solo lectura: necesarios: %1 MB. Exceso de memoria: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Modo de edición en &amp;flujo</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Modo de solo &amp;lectura</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edición</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Este archivo ya no existe:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Es un archivo grande.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Puede tardar un poco en cargarse.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>¿Seguro que desea abrir la ventana de exportación?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Puede tardar un poco en cargarse y gastar mucho papel.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>¿Seguro que desea abrir la ventana de impresión?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;No abrir</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>La carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>No se pudo cambiar el nombre de la carpeta.

Carpeta: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>No se pudo cambiar el nombre del archivo.

Archivo: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motivo: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Archivo: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>La carpeta es de solo lectura, por lo que el archivo no se puede reemplazar de forma segura; guárdelo en otra ubicación.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Archivo %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Archivo %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Sin extensión (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 está abierto en otra pestaña.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Si lo sobrescribe, se cerrará esa pestaña.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 celda contiene saltos de línea.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 celda contiene saltos de línea.</numerusform>
            <numerusform>%1 celdas contienen saltos de línea.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>No se puede guardar como &lt;b&gt;Solo delimitador&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Puede:&lt;br&gt;&lt;br&gt;- Cambiar el estándar de análisis&lt;br&gt;- Reemplazarlos&lt;br&gt;- Eliminarlos&lt;br&gt;- Cancelar&lt;br&gt;&lt;br&gt;¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Reemplazar los saltos de línea por:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Reemplazo personalizado de los saltos de línea:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Seleccione otro estándar de análisis:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Todo entre comillas</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Comillas mínimas</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Este archivo se ha modificado externamente.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>¿Desea recargarlo?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Este archivo se ha modificado externamente, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>pero usted tiene cambios sin guardar.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>¿Desea recargar el archivo o ignorar los cambios externos?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;No recargar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Otro programa ha eliminado o movido este archivo.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Sus cambios siguen abiertos. ¿Desea guardarlos en otro archivo?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Este archivo en edición en flujo se ha modificado externamente, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>¿Desea guardar sus cambios en otro archivo o recargar el archivo y descartarlos?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>El archivo en edición en flujo se modificó externamente. Recargando...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comandos de delimitador:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comandos de codificación:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comandos de filtro:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comandos de dimensiones de la tabla:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>El host del lanzador no está disponible.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Ninguna consulta de lanzador de complemento tiene el id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Cambios de celdas cancelados.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Aplicando valores de celdas...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualizar automáticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Preguntarme qué hacer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorarlo (no hacer nada).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mes día año</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Día mes año</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Año mes día</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Introducir dominio personalizado</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamiento cuando el archivo cambia externamente:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Orden de fecha:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato de número:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modo de gestión de archivos:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatorio (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tiempo (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Seleccione el tipo de UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Seleccione una fuente:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Seleccione una fuente para el editor de texto:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Seleccione un dominio de mapas:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Seleccione un dominio de motor de búsqueda:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Introduzca una dirección web como %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Introduzca un dominio de mapas personalizado:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ejemplo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Puede incluirse la parte del recurso o de la clave del parámetro, por ejemplo &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Opcionalmente pueden incluirse el esquema (&lt;b&gt;https://&lt;/b&gt;) y el prefijo del host web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Introduzca un dominio de motor de búsqueda personalizado:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Puede incluirse la parte del recurso o de la clave del parámetro, por ejemplo &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Si no la incluye, se supone &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Opcionalmente pueden incluirse el esquema (&lt;b&gt;https://&lt;/b&gt;) y el prefijo del host web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>¿Incluir la fila de encabezado?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Incluir encabezado</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Excluir encabezado</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>¿Cómo desea tratar las filas de encabezado?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>El archivo tiene varias filas de encabezado. Markdown solo admite una fila de encabezado.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Usar solo la última fila de encabezado</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Crear una tabla sin encabezados</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Ejemplo: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Ejemplo: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Ejemplo: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Ejemplo: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Ejemplo: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guía:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• La fecha/hora de ejemplo es la actual, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Año: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Mes: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Día: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Hora: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, solo reloj de 24 horas), &lt;b&gt;HH&lt;/b&gt; (05, solo reloj de 24 horas)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Minutos: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Segundos: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Use comillas dobles para el texto que no deba interpretarse. El carácter de escape es \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Ejemplo: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato detectado automáticamente</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Ejemplo: 2020-04-10T08:57:02Z (T y Z opcionales, se admiten milisegundos)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Seleccione el formato de origen:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Pulse Intro para usar el formato detectado automáticamente.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Introduzca el formato de fecha actual:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Milisegundos: &lt;b&gt;z&lt;/b&gt; o &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Seleccione el formato de destino:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Pulse Intro para usar un formato personalizado.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Ejemplo: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Introduzca el nuevo formato de fecha:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Fracciones de segundo: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Ejemplo: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Ejemplo: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Seleccione el formato de fecha/hora actual:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Introduzca el formato de fecha/hora:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Ejemplo: 42137.24 o 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Ejemplo: 42137,24 o 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Se supone que los números están actualmente en el formato opuesto.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Seleccione qué archivo(s) exportar:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Todos los archivos abiertos</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Seleccione el formato de exportación:</translation>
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
        <translation>Seleccione dónde guardar el archivo:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Seleccione dónde guardar los archivos:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Carpetas de origen</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Guardar en carpeta</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Archivo JSON (*.json);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Archivo XML (*.xml);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Exportar archivo sin guardar</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>El siguiente archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Los siguientes archivos ya existen. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>El archivo se cerró antes de poder exportarlo.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Estos archivos se exportarían al mismo archivo, así que no se exportó nada:</translation>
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
        <translation>%1 -&gt; %2 falló: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Se realizaron correctamente las siguientes exportaciones:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Exportación incompleta</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>No se pudieron realizar todas las exportaciones:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Mostrar los archivos exportados en el sistema de archivos.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>El delimitador puede tener uno o varios caracteres.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Para no usar delimitador, pulse Intro. Todos los datos se mostrarán en la columna 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para tabulación, escriba &lt;b&gt;\t&lt;/b&gt; o &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para espacio, escriba un espacio o &lt;b&gt;\s&lt;/b&gt; o &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Establecer delimitador:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Establecer codificación:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Establecer final de línea:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Seleccione una opción de análisis:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Cerrar carpeta:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ir a archivo:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Abrir archivo reciente:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Cambiar nombre del archivo:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>No se pudo cambiar el nombre del archivo:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Cambiar nombre de la carpeta:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>La carpeta de destino no existe.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Ya existe una carpeta en esa ubicación.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nombre del archivo duplicado:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Elija un nombre distinto del original.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>No se pudo copiar el archivo:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>El mismo texto para todas las celdas.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Un texto distinto para cada celda.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Ejemplo: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Estándar (mayúsculas)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Ejemplo: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Entre llaves</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Ejemplo: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Entre llaves (mayúsculas)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Ejemplo: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Seleccione una opción para anexar:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Seleccione una opción para anteponer:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Anexar el siguiente texto:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Anteponer el siguiente texto:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Para texto, separe con espacios.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Para texto que contenga espacios, enciérrelo entre comillas dobles.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Para texto que contenga comillas dobles, use \ como carácter de escape (es decir, \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Para números, el primer número es el valor inicial. El segundo número es el intervalo.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Anexar la siguiente serie:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Anteponer la siguiente serie:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Rellenar celdas seleccionadas con la serie:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Seleccione el formato:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Pulse Intro para 0.0 a 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Escriba un solo número para el rango de 0.0 a ese número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Rango: separe el mínimo y el máximo con &lt;b&gt;-&lt;/b&gt;. Ejemplo: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valores individuales: separe con una coma o un espacio. Ejemplo: &lt;b&gt;1.2,3.6,5&lt;/b&gt; o &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Puede haber varios rangos. Ejemplo: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• No se pueden mezclar rangos y valores individuales. Si lo intenta, se ignorarán los valores individuales.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Pulse Intro para 0 a 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Escriba un solo número para el rango de 0 a ese número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Rango: separe el mínimo y el máximo con &lt;b&gt;-&lt;/b&gt;. Ejemplo: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valores individuales: separe con una coma o un espacio. Ejemplo: &lt;b&gt;1,3,5&lt;/b&gt; o &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Puede mezclar rangos y valores individuales. Ejemplo: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• También puede haber varios rangos. Ejemplo: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Los números se eligen según una distribución uniforme.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Introduzca el rango o los valores entre los que elegir:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primer número de ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Debe ser un número entero.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Número total de dígitos:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(No hay ninguna fila ni columna seleccionada)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro por patrón</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Use patrones de filtro de %1, comodines, comparaciones o expresiones regulares.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Use una cláusula SQL WHERE con los nombres de columna de la última fila de encabezado.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Sintaxis de filtro guardado:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Sintaxis de filtro:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; o &lt;b&gt;G&lt;/b&gt; -&gt; Columna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Columna llamada last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; o &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Columna o fila que filtrar:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Solo se mostrarán las %1 que coincidan con alguna de las cadenas de filtro.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>columnas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; es el carácter comodín.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;abc*&lt;/b&gt; coincide con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; y &lt;b&gt;&amp;&lt;/b&gt; son los operadores O e Y.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; coincide con &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt;, pero no con &lt;b&gt;abc&lt;/b&gt; ni &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NO) solo coincide con las frases que no cumplen la condición.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;!*abc*&lt;/b&gt; coincide con &lt;b&gt;def&lt;/b&gt;, pero no con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; y &lt;b&gt;&amp;gt;&lt;/b&gt; son MENOR QUE y MAYOR QUE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;&amp;lt;50&lt;/b&gt; coincide con &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; y &lt;b&gt;&amp;gt;=&lt;/b&gt; son MENOR O IGUAL QUE y MAYOR O IGUAL QUE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;&amp;lt;=50&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; y &lt;b&gt;-&lt;/b&gt; después de un número también son MENOR O IGUAL QUE y MAYOR O IGUAL QUE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;50+&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;70&lt;/b&gt;, pero no con &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre dos números coincide con los números ENTRE ambos (incluidos).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;0-10&lt;/b&gt; coincide con &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; y &lt;b&gt;10&lt;/b&gt;, pero no con &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Indicadores de prefijo al principio del patrón:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: expresiones regulares</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: coincidencia parcial de celda (no hace falta rodear con &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine los indicadores en cualquier orden. Los indicadores deben ir seguidos de un espacio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;/c Red&lt;/b&gt; o &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; como primer carácter usa expresiones regulares e ignora toda la sintaxis anterior.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; es el carácter de escape. Úselo para buscar los caracteres anteriores.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;es decir, &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; para buscar una barra cuando es el primer carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Nota: &lt;b&gt;#&lt;/b&gt; solo debe escaparse si es el primer carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;La coincidencia no distingue mayúsculas y minúsculas salvo que se use &lt;b&gt;/c&lt;/b&gt;. Las expresiones regulares con &lt;b&gt;#&lt;/b&gt; distinguen mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Ver/editar filtro de %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Columna o fila:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Añadir filtro nuevo</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Ver/editar filtro:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Quitar filtro:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Escriba una condición WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Use los nombres de columna de la última fila de encabezado. Ponga entre comillas los nombres con espacios, como &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Sintaxis admitida: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; e &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Ejemplos: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Filtro SQL rápido:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Fila </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Filas </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Columna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Columnas </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; o &lt;b&gt;row1-5&lt;/b&gt; -&gt; Filas 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; -&gt; Columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Filas 1-5, columnas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columnas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Filas 1-5, columnas 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Filas/columnas que ocultar:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Columnas que ocultar:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Filas que ocultar:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Filas 1, 3 y 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columnas A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columnas A, C y E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columnas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; o &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columnas 1, 3 y 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(No hay filas seleccionadas)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Introduzca solo rangos de filas)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(No hay columnas seleccionadas)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Introduzca solo rangos de columnas)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(No se pudo leer &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Fila 25, columna actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; o &lt;b&gt;8A&lt;/b&gt; -&gt; Fila 8, columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Fila 25, columna actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8, fila actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; o &lt;b&gt;c8 25&lt;/b&gt; -&gt; Fila 25, columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; o &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Fila 5, columna llamada last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; o &lt;b&gt;row 7&lt;/b&gt; -&gt; Fila 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; o &lt;b&gt;r7&lt;/b&gt; -&gt; Fila 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Fila 5, columna llamada last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; o &lt;b&gt;7-25&lt;/b&gt; -&gt; Filas 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; o &lt;b&gt;7A&lt;/b&gt; -&gt; Celda A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columnas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Filas 7-9, columnas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Filas 3-7, columnas B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Varios rangos</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; o &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Rangos hasta el infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Columna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Fila 7, columna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columnas 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Filas 7-9, columnas 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Igual que r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Varios rangos</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; o &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Rangos hasta el infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Celda principal actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extiende filas y columnas hasta el final</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extiende las filas hasta el final</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extiende las columnas hasta el final</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Las ubicaciones no distinguen mayúsculas y minúsculas. Use comillas dobles o simples para los nombres de columna. Las palabras m, inf, rinf y cinf están reservadas en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Separe varios rangos con comas. Se admiten comas dentro de nombres de columna entre comillas dobles o simples.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; -&gt; Columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Rangos de columnas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; o &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Rangos de columnas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Varias columnas por nombre</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(No hay ningún rango seleccionado)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Escriba un separador:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Puede contener varios caracteres.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Pulse Intro para no usar separador.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Escriba &lt;b&gt;\n&lt;/b&gt; para un salto de línea.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Escriba &lt;b&gt;\t&lt;/b&gt; para una tabulación.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Puede tener varios caracteres.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>¿Incluir separadores para las celdas vacías?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Conservar los caracteres separadores donde aparezcan celdas seleccionadas vacías.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Omitir las celdas seleccionadas vacías al construir el valor unido.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Escriba el índice y el número de caracteres:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Escriba el índice:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para conservar los 4 primeros caracteres, escriba &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para conservar todos salvo los 4 últimos caracteres, escriba &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para conservar los 4 últimos caracteres, escriba &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para conservar todos salvo los 4 primeros caracteres, escriba &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separe los números con espacios.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Índices:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Los números positivos son índices desde la izquierda (el índice del primer carácter es 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Los números negativos son índices desde la derecha (el índice del último carácter es -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Número de caracteres:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Los números positivos conservan los caracteres a la derecha del índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Los números negativos conservan los caracteres a la izquierda del índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Ejemplo: la entrada &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; se convierte en &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Ejemplo: la entrada &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; se convierte en &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Ejemplo: la entrada &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; se convierte en &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Debe introducir un único índice válido.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Debe introducir dos números: un índice y un número de caracteres.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplicar contenido de celdas en:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Número de filas:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Archivo actual)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>No se pudo abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Seleccione el archivo del que buscar los datos:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Pulse Intro para el archivo actual.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Introduzca la columna clave de origen:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Para la columna seleccionada, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Introduzca la(s) columna(s) de valores de origen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Para todas las columnas excepto la columna clave, escriba *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Seleccione el archivo en el que escribir los datos:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Introduzca la columna clave de destino:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Introduzca la columna de valores de destino:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Para la primera columna tras la columna clave, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>¿Desea insertar columnas nuevas o sobrescribir las columnas existentes?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Insertar columnas nuevas</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Sobrescribir columnas existentes</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Introduzca el valor para las celdas con claves sin coincidencia:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Para dejarlas vacías, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Ir a celda:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Seleccionar hasta la celda:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Mover a la celda:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;También puede mantener pulsada Mayús, hacer clic con el botón izquierdo y arrastrar las celdas a otra ubicación.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Mover a la izquierda de la columna:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Mover encima de la fila:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Ir a columna:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Escriba el nombre de la columna:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Seleccionar rango:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Debe ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Establecer alto de fila(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Establecer ancho de columna(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Alto de fila no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Ancho de columna no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Establecer alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Establecer ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Número mínimo de columnas de la tabla:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Número mínimo de filas de la tabla:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Número de columnas de reserva:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Número de filas de reserva:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Tamaño de fuente de la tabla (número entero):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Tamaño de fuente del editor de texto (número entero):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Número de decimales:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Número de columnas de encabezado:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Número de filas de encabezado:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Índice de la primera columna:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Puede ser positivo, negativo o 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Índice de la primera fila:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Establecer ancho de columna predeterminado:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Establecer alto de fila predeterminado:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Establecer ancho máximo de columna:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Ancho máximo de columna no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Establecer ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Establecer alto máximo de fila:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Alto máximo de fila no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Establecer alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Establecer ancho mínimo de columna:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Ancho mínimo de columna no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Establecer ancho mínimo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Establecer alto mínimo de fila:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Alto mínimo de fila no válido. Introduzca un valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Establecer alto mínimo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Establecer ancho de las columnas seleccionadas:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Establecer alto de las filas seleccionadas:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>No hay filtros guardados</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(preguntar)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Aplicar filtro guardado</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL no válido</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Introduzca la fila o columna en la que debe ejecutarse este filtro guardado.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Introduzca una fila o columna.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Déjelo en blanco para que se pida una ubicación al ejecutar el filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Ejemplos:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Ejecutar filtro guardado en:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Ubicación del filtro guardado:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Se pedirá una ubicación al ejecutarlo)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Cuando se ejecute este filtro guardado, solo se mostrarán las filas o columnas que coincidan con alguna de las cadenas de filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; es el carácter comodín. Ejemplo: &lt;b&gt;abc*&lt;/b&gt; coincide con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; y &lt;b&gt;&amp;&lt;/b&gt; son los operadores O e Y. Ejemplo: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; coincide con &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt;, pero no con &lt;b&gt;abc&lt;/b&gt; ni &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NO) solo coincide con las frases que no cumplen la condición. Ejemplo: &lt;b&gt;!*abc*&lt;/b&gt; coincide con &lt;b&gt;def&lt;/b&gt;, pero no con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; y &lt;b&gt;&amp;gt;&lt;/b&gt; son MENOR QUE y MAYOR QUE. Ejemplo: &lt;b&gt;&amp;lt;50&lt;/b&gt; coincide con &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; y &lt;b&gt;&amp;gt;=&lt;/b&gt; son MENOR O IGUAL QUE y MAYOR O IGUAL QUE. Ejemplo: &lt;b&gt;&amp;lt;=50&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; y &lt;b&gt;-&lt;/b&gt; después de un número también son MENOR O IGUAL QUE y MAYOR O IGUAL QUE. Ejemplo: &lt;b&gt;50+&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;70&lt;/b&gt;, pero no con &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre dos números coincide con los números ENTRE ambos (incluidos). Ejemplo: &lt;b&gt;0-10&lt;/b&gt; coincide con &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; y &lt;b&gt;10&lt;/b&gt;, pero no con &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Los indicadores de prefijo pueden cambiar la coincidencia: &lt;b&gt;/c&lt;/b&gt; distingue mayúsculas y minúsculas, &lt;b&gt;/r&lt;/b&gt; usa expresiones regulares y &lt;b&gt;/p&lt;/b&gt; coincide en cualquier parte de la celda. Combínelos en cualquier orden. Los indicadores deben ir seguidos de un espacio, como en &lt;b&gt;/c Red&lt;/b&gt; o &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; como primer carácter sigue usando expresiones regulares como antes e ignora toda la sintaxis anterior.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; es el carácter de escape. Úselo para buscar los caracteres anteriores (es decir, &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; para buscar una barra cuando es el primer carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Nota: &lt;b&gt;#&lt;/b&gt; solo debe escaparse si es el primer carácter. &lt;b&gt;/&lt;/b&gt; solo debe escaparse si es el primer carácter y de lo contrario se leería como indicadores, como en &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;La coincidencia no distingue mayúsculas y minúsculas salvo que se use &lt;b&gt;/c&lt;/b&gt;. Las expresiones regulares con &lt;b&gt;#&lt;/b&gt; siguen distinguiendo mayúsculas y minúsculas como antes.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Patrón del filtro guardado:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>La tabla para la que se abrió este filtro está cerrada.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Abra una tabla para filtrar.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Aplicando el filtro SQL...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtro guardado.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Filtro aplicado a %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Por ejemplo: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; o &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Pulse Intro o escriba &lt;b&gt;\t&lt;/b&gt; para una tabulación.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Seleccione una opción de división:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Dividir por delimitador</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Dividir por índice</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Escriba un delimitador:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Pulse Intro para no usar delimitador. Se separará cada carácter.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Separe los números con espacios.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Escriba los índices:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Ejemplo: la entrada &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; se convierte en &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Debe introducir un índice válido (o varios).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Número de filas (o columnas; vea los ejemplos de abajo):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 filas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columnas</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Número de columnas (o filas; vea los ejemplos de abajo):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columnas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; o &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 filas</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(No se ha definido ninguna forma)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Seleccione el formato de análisis:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Detectar formato automáticamente</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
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
        <translation>¿Insertar o sobrescribir?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Insertar columnas nuevas</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Sobrescribir los datos existentes</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Seleccione el formato de pegado:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabla (omitir celdas en blanco)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Texto sin formato (una sola columna)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Seleccione un tema:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Tema claro predeterminado:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Tema oscuro predeterminado:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Seleccione un idioma:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Buscando celdas vacías...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Nuevo archivo:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nueva carpeta:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Ya existe un archivo o una carpeta en esa ubicación.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleccione uno o varios archivos para abrir.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Archivos de tabla (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>¿Seguro que desea eliminar el archivo %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;No eliminar</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>No se pudo eliminar el archivo:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>No se encontró la carpeta de datos de la aplicación.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>No se pudo crear la carpeta de datos de la aplicación.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>No se pudo abrir la carpeta de datos de la aplicación.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Política de BOM para archivos Unicode existentes:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Conservar el estado actual de la BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Escribir siempre la BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>No escribir nunca la BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escribir BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>No escribir BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Acoplado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Política de BOM para archivos UTF-8 nuevos:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Política de BOM para archivos UTF-16 y UTF-32 nuevos:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Ubicación del panel de consola:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Ubicación del panel de análisis de datos:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Ubicación del panel del editor de texto:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar autoajustar ancho de columna</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar autoajustar alto de fila</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Usar DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Usar el servidor de depuración de PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Configurar la depuración</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Configuración de depuración:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>El comando de terminal seleccionado no tiene sintaxis.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>No se pudo abrir el terminal.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>El terminal está ocupado ejecutando otro comando.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>¿Realizar %1 reemplazo en %2 archivos?</numerusform>
            <numerusform>¿Realizar %1 reemplazos en %2 archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>No reemplazar</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Preparando las ediciones del script...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Carga de operaciones de script no válida: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>No hay ninguna tabla activa.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>No hay ningún modelo activo.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Ya hay otra operación de celdas en curso.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>El script cerró un grupo de deshacer que no estaba abierto.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Carga de escrituras de complemento no válida: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Carga de comando de script no válida.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>A la carga del comando de script le falta el nombre del comando.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Comando de script desconocido: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Se canceló el lanzador.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>El comando no se completó.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Se canceló la edición del script.</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Carga de operación de filtro de script no válida: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>La operación de filtro del script no es válida para el estado actual de la tabla.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Ya hay un grupo de deshacer de script activo.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>El valor de %1 debe ser true o false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>El valor de %1 debe ser un número entero de al menos %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>El valor de %1 debe ser un número entero.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Error al acceder a la configuración: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Carga de configuración de script no válida.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Opción de configuración de script desconocida: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Acción de configuración de script desconocida.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Codificación desconocida.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Estándar de análisis desconocido.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Final de línea desconocido.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Orden de fecha desconocido.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Modo de gestión de archivos desconocido.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Formato de número desconocido.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Opción de tabla no admitida.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Política de BOM desconocida.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Idioma desconocido.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Comportamiento de actualización desconocido.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Tipo de UUID desconocido.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Fuente desconocida: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Tema desconocido: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Ubicación de panel desconocida.</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>No se pudo iniciar el editor de texto externo &quot;%1&quot;. Elija otro en la opción &quot;Editor de texto externo&quot;.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Detener la grabación de la macro</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Grabación de macro</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>¿Desea detener la grabación de la macro actual?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continuar grabación</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>El comando Detener grabación de macro no está disponible.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Análisis de archivo - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Abrir o cerrar la barra lateral (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Abrir o cerrar las propiedades del archivo (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Ejecutando la consulta SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Edición en flujo</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>%1 SQL</source>
        <translation>SQL de %1</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtros: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitador: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitadores (carga, guardado): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Traspuesta</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Suma: ...    Media: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Selección: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">celda</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">celdas</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Selección: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selección: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Longitud de la celda: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>A la operación open_table del script le falta la ruta del archivo.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>La matriz de entradas de set_values debe contener objetos.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Operación de script no admitida: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>No se pudo crear el comando de script &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>La operación de script &quot;%1&quot; no es válida para el estado actual de la tabla.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Carga sort_data de script no válida.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Carga sort de script no válida.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Dirección de duplicado de script no válida.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Tipo de final de línea de script no válido.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Tipo de codificación de script no válido.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Estándar de análisis de script no válido.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Carga de operación de cambio de tamaño de script no válida.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>La selección del script tiene una celda principal no válida.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>La celda principal de la selección del script debe identificar una sola celda.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>La celda principal de la selección del script está fuera de la selección.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Error interno de rango del script.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>La operación de script &quot;%1&quot; tiene una carga &quot;%2&quot; no válida.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Contacto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Abrir archivo &amp;reciente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opciones de guardado</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Información de ubicación del archivo</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>O&amp;cultar/mostrar</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Trasponer</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>M&amp;ayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Varias celdas</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Manipulación de te&amp;xto</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Tamaño de &amp;cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Encabezados</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Marcos</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Tamaño de la tabla</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Aspecto de la cuadrícula</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Etiquetas de filas y columnas</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La fila %1 no es válida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La columna %1 no es válida.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>No hay ninguna tabla activa.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Introduzca una celda.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Introduzca una sola celda, no un rango hasta el infinito.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Introduzca una celda válida.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Introduzca una columna.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Introduzca una sola columna, no un rango.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Use un solo nombre de columna entre comillas.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Introduzca una letra de columna o un nombre de columna entre comillas.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Introduzca un número de columna o un nombre de columna entre comillas.</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Introduzca una o más columnas.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Hay una columna vacía entre comas.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>No se seleccionó ninguna columna.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Datos de consulta del lanzador del complemento no válidos.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>No se proporcionó ninguna consulta del lanzador del complemento.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>No se proporcionó ninguna consulta válida del lanzador del complemento.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Ejecutar script: Cambiar tamaño de fila(s)/columna(s)</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>La combinación no produjo ningún resultado.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>La combinación no produjo ninguna tabla.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>No se pudo abrir el resultado de la combinación.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Abriendo la tabla combinada...</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 fila</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 fila</numerusform>
            <numerusform>%1 filas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 columna</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 columna</numerusform>
            <numerusform>%1 columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 celda</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 celda</numerusform>
            <numerusform>%1 celdas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selección: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selección: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Combinar archivos - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Archivos que combinar</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opciones de combinación</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Vista previa del resultado</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Añada al menos dos archivos para empezar a configurar la combinación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Cancelando la combinación...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Columnas (marque las columnas clave)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Las columnas resaltadas están presentes en el archivo seleccionado. Marque las columnas que identifican los registros coincidentes entre archivos.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selección de registros</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Controla qué registros con clave aparecen en el resultado combinado. Desactivado hasta que se marque al menos una columna clave.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Unión</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Incluir todos los registros cuya clave aparezca en cualquiera de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Incluir solo los registros cuya clave aparezca en todos los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Orden de las filas</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Según los archivos de la lista</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflictos de columnas</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Controla cómo se tratan las columnas no clave con el mismo nombre. Desactivado hasta que se marque al menos una columna clave.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Incluir todas las columnas</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Conservar cada columna de origen y añadir una etiqueta de archivo para que los nombres de columna duplicados sigan separados.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Combinar las columnas con el mismo nombre en una sola columna de salida, uniendo los valores de texto no vacíos.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Elegir uno</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Combinar las columnas con el mismo nombre en una sola columna de salida, tomando un valor no vacío según la regla seleccionada.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Tratamiento especial de los números</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Cuando todos los valores en conflicto son números, combinarlos con el cálculo numérico seleccionado en lugar de tratarlos como texto.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Colocar la etiqueta de archivo antes del nombre original de la columna.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Colocar la etiqueta de archivo después del nombre original de la columna.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Usar el nombre de cada archivo de origen como etiqueta de las columnas duplicadas.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Usar la posición del archivo de origen en la lista como etiqueta de las columnas duplicadas.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separar con:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Texto que se inserta entre la etiqueta de archivo y el nombre original de la columna.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Texto que se usa para unir varios valores no vacíos en una columna combinada.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Archivo preferido</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Usar el valor del archivo seleccionado cuando exista y, si no, el primer valor no vacío.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Archivo de origen preferido para los conflictos de Elegir uno.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Primero no vacío</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Usar el primer valor no vacío en el orden de la lista de archivos.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Cálculo numérico que se usa cuando todos los valores en conflicto son números.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parámetros del archivo actual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Vista previa del archivo actual</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Vista previa del archivo actual - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (truncado)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> Se omitió %1 fila con una clave repetida.</numerusform>
            <numerusform> Se omitieron %1 filas con una clave repetida.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Añada al menos dos archivos para ver la vista previa de la combinación.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Error en la vista previa: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(El resultado final puede ser distinto, ya que los archivos se truncaron para la vista previa)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Vista previa actualizada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleccione al menos dos archivos para combinar.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Combinando...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Error en la combinación.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Combinando archivos...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 no es un tipo de archivo compatible.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ya está en la lista.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Añadido %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Seleccionar archivos para combinar</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Añadir archivos para combinar</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Elija entre las pestañas abiertas, los recientes o las carpetas de la barra lateral.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Movido %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Quitado %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Quitar este archivo</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>Preparando la carga del archivo...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Cargando...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Preparando el guardado del archivo...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Guardando...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Lanzador de comandos</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Copiar celdas seleccionadas</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Copiar toda la tabla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Encabezados izquierdos</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Encabezados superiores</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Añadir columnas seleccionadas</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Intercambiar izquierda y superior</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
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
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desv. est.</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calculando la tabla dinámica...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Se detuvo el cálculo de la tabla dinámica.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Rellene la lista Datos para ver tablas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Use el botón &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Añadir columnas seleccionadas</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Seleccione al menos una de las medidas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Además, seleccione al menos una de las medidas.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; no es un archivo normal.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; es una cadena de vínculos que no termina.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>La ABI del complemento no coincide con esta aplicación (revisión requerida %1). Vuelva a compilar o actualice el complemento.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Las revisiones de ABI del manifiesto y del binario del complemento no coinciden.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>El complemento se compiló para otro sistema operativo.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>El complemento no contiene la arquitectura de CPU de la aplicación (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>El complemento usa una configuración del entorno de ejecución de C++ incompatible. Vuelva a compilarlo con las herramientas de la aplicación.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>El complemento requiere un entorno de ejecución de Qt incompatible (%1; entorno de la aplicación %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Los modos debug/release del complemento y de la aplicación no coinciden.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Versión mínima de la aplicación no válida en los metadatos del complemento.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Requiere Zelbrix %1 o posterior.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Distinguir mayúsculas y minúsculas (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Expresiones regulares (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Solo palabras completas (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Cerrar (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Reemplazar siguiente</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Reemplazar anterior</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>No se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>Se encontró 1 coincidencia:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>Se encontró %n coincidencia:</numerusform>
            <numerusform>Se encontraron %n coincidencias:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Un complemento de ejemplo que muestra el sistema de complementos de %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Añade a %1 fórmulas basadas en Python para que los usuarios puedan calcular valores directamente en las celdas.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Añade a %1 scripts basados en Python con consultas del lanzador y acceso a los comandos de deshacer.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Comandos de terminal</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Añade a %1 comandos de terminal reutilizables para que los flujos de trabajo del shell puedan iniciarse desde el contexto de la tabla actual.</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>No se pudo crear la carpeta de destino: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>No se pudo crear la carpeta de destino: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>No se pudo eliminar el archivo existente: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>No se pudo abrir el archivo de origen &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>No se pudo abrir el archivo de destino &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>No se pudo leer el archivo &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>No se pudo escribir el archivo &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Instalación del complemento cancelada.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>La carpeta de origen no existe: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>No se pudo crear la carpeta compartida de Python: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>No se pudo crear la carpeta de marcas de desinstalación de complementos: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>No se pudo escribir la marca de desinstalación del complemento: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>No se pudo marcar el complemento para su eliminación: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>No se pudo eliminar la carpeta: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>No se pudo eliminar el archivo: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>No se pudo crear una carpeta temporal.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>No se pudo extraer el paquete: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>Falta manifest.json en el paquete.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json no válido.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>Falta plugin_id en manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>plugin_id no válido en manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Falló la validación de la firma: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>No se pudieron copiar los archivos del complemento: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>No se pudo mover &apos;%1&apos; a &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>No se pudieron instalar los archivos compartidos de Python: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>No se pudo crear la carpeta de configuración del complemento.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Los archivos del complemento se instalaron, pero no se pudo cargar.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Al paquete de dependencia de Python le falta la capacidad python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Al paquete de dependencia de Python le falta el contenido python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>No se pudieron instalar los metadatos de la dependencia de Python: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>No se admiten enlaces simbólicos en los paquetes de complementos: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Falta la biblioteca esperada del complemento: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>La biblioteca esperada del complemento no se puede cargar: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Los complementos están desactivados en esta sesión.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Omitido tras un inicio de complementos interrumpido. Seleccione Reintentar para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>No se pudo escribir el registro de recuperación del inicio de complementos.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>El complemento no implementa la interfaz de complementos de %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>No se pudo crear la instancia del complemento.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>El objeto del complemento no se pudo convertir a la interfaz de complementos de %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Ya hay un complemento llamado &quot;%1&quot; cargado desde %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Falló la inicialización del complemento.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>No se encontró el complemento.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>No se pudo borrar el registro de recuperación del inicio de complementos.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>No se pudo cargar el complemento.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Advertencia: este complemento no puede ejecutarse hasta que se instale el paquete Dependencia de Python.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Desactivado: falló la validación de la firma o del hash de los archivos del complemento.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Desactivado: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Dependencia de Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Entorno de ejecución de Python integrado y archivos de soporte de Python compartidos que usan los complementos basados en Python.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Complemento no encontrado: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>No se pudieron eliminar los archivos compartidos de Python: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>No se pudo eliminar la carpeta de configuración del complemento: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>No se puede abrir el archivo para verificar el hash: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>El hash no coincide en: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Ruta no segura en hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Entrada del sistema de archivos no admitida en el paquete del complemento: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Ruta de archivo no segura en el paquete del complemento: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>No se pudo eliminar el archivo de caché de bytecode de Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Falta un archivo firmado en el paquete del complemento: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Hay un archivo sin firmar en el paquete del complemento: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>La biblioteca esperada del complemento no está firmada: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Falta signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json no válido.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Falta el campo signature en signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Falta hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Falló la verificación de la firma Ed25519.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json no válido.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>No hay archivos en hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Manifiesto del complemento no válido.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>El complemento no implementa la interfaz de complementos de Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>Falta manifest.json en la raíz del paquete del complemento.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>No llegaron datos durante %1 segundos.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Instale y administre complementos. Las acciones de los complementos cargados aparecen en Herramientas y en el panel Utilidades. Arrastre y suelte archivos o haga clic en Instalar desde archivo.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar desde archivo...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Instalar un complemento desde un archivo</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Descargar complementos...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Descargar complementos del catálogo de %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Complementos instalados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 disponible)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Está instalada la versión %1. Está disponible la versión %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Ver documentación</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentación no disponible</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Reintentar la carga de este complemento</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Confirmar desinstalación</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>¿Seguro que desea desinstalar el complemento &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Seleccionar paquete de complemento</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Paquetes de complemento (*.zbrx-plugin *.zbrx-dependency);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Complemento de scripts</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Complemento de fórmulas</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Comando de terminal</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Complemento de comandos de terminal</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Complemento %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; no designa ninguna carpeta de complemento.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>No se conoce la carpeta de configuración.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Ya existe otra copia de seguridad en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferencias - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opciones de extensiones de archivo</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimir - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>La vista previa muestra las %1 primeras de las %2 páginas; se imprimen todas.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error en la exportación</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>No se pudo crear un archivo PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Compruebe que la carpeta existe y que tiene permisos de escritura en ella.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>No se pudo iniciar la impresión.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Compruebe la conexión y la configuración de la impresora.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Se produjo un error desconocido al crear el PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creado</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>El archivo PDF se ha creado correctamente.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>¿Desea abrir el archivo o la carpeta que lo contiene?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Exportando a PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Márgenes:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en archivo (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Archivo de salida:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Borde largo (vertical)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Borde corto (horizontal)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Doble cara:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Intervalo de páginas:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Ejemplo: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Filas seleccionadas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Solo la selección:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opciones de CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Encabezados:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Encabezados de fila</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Encabezados de columna</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etiquetas de fila</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etiquetas de columna</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Líneas de cuadrícula:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Líneas de cuadrícula de filas</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Líneas de cuadrícula de columnas</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrar en la página:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varios:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Título del archivo</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Orden de las páginas:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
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
        <translation>No se pudo iniciar el proceso de Python: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Instale Python 3 o añádalo al PATH; después cierre esta pestaña y vuelva a iniciar la consola.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>El proceso de Python terminó.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiar toda la salida</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Borrar el historial de comandos</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiar el historial de comandos</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Guardar la salida en un archivo...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Guardar salida</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>No se pudo guardar la salida en %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(tabla vacía)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>No se ha seleccionado ningún archivo para la columna A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>No se ha seleccionado ninguna columna para A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>No se ha seleccionado ningún archivo para la columna B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>No se ha seleccionado ninguna columna para B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleccione al menos dos archivos para combinar.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>La combinación necesita al menos dos archivos válidos.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Esta configuración de combinación no produjo ninguna fila.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>No se pudo escribir el resultado de la combinación: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>No se pudo crear el archivo de resultado de la combinación: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>No se pudo finalizar el archivo de resultado de la combinación: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>El nombre de columna entre comillas está incompleto.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Cambios de celdas cancelados.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>La carga set_cells debe ser una matriz.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>La matriz set_cells debe contener objetos.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Cada entrada de set_cells debe contener valores row y col válidos.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>La carga set_cells no puede contener coordenadas duplicadas.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Coordenadas de rango de script no válidas.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Tipo de filtro de script no válido.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Los filtros de script necesitan rangos de filas o columnas.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Falta el objeto de rango.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Rango de script no válido.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Falta el rango del script.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Tipo de rango de script no válido.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Ya hay una grabación de macro en curso.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>No hay ninguna grabación de macro en curso.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>No se pudo migrar el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>No hay ninguna tabla activa.</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Introduzca una condición SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 necesita exactamente un argumento en el carácter %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 necesita exactamente %2 argumentos en el carácter %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 necesita al menos %2 argumentos en el carácter %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 necesita de %2 a %3 argumentos en el carácter %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>La condición es demasiado larga: puede tener como máximo %1 términos y operadores.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Elemento inesperado &apos;%1&apos; en el carácter %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Condición anidada a demasiada profundidad en el carácter %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Se esperaba NULL después de IS en el carácter %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Se esperaba AND en la expresión BETWEEN en el carácter %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Se esperaba &apos;(&apos; después de IN en el carácter %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Se esperaba &apos;)&apos; después de la lista IN en el carácter %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Operador no admitido &apos;%1&apos; en el carácter %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Función no admitida &apos;%1&apos; en el carácter %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Se esperaba &apos;)&apos; después de los argumentos de %1 en el carácter %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Se esperaba &apos;)&apos; en el carácter %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Número no válido &apos;%1&apos; en el carácter %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Se esperaba un valor, un nombre de columna o una expresión en el carácter %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>El nombre de columna &apos;%1&apos; es ambiguo. Use un nombre de encabezado único.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Columna desconocida &apos;%1&apos;. Los nombres de columna proceden de la última fila de encabezado.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Literal de cadena sin terminar en el carácter %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Identificador entre comillas sin terminar en el carácter %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Carácter inesperado &apos;%1&apos; en el carácter %2.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>No se pudo interpretar &quot;%1&quot; como celda, fila o columna.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>El rango está incompleto.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Use un nombre de columna entre comillas solo o con un número de fila.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Use un número de fila con el nombre de columna entre comillas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>El nombre de columna &quot;%1&quot; está duplicado.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>No se encontró el nombre de columna &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>La fila %1 no es válida.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Esa columna no es válida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>La columna %1 no es válida.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Un elemento infinito aislado necesita un inicio finito.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Un rango necesita un inicio finito.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>No se admiten rangos de fila a columna.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Ese rango no se admite.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Use un rango de filas y un rango de columnas.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Introduzca un rango.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Hay un rango vacío entre comas.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Use una celda, fila o columna, o dos de ellas separadas por un espacio o &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Rango no válido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Celda %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Fila %1, columnas %2</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Filas %1, columna %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Filas %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Filas %1, columnas %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Columnas %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migración de la configuración</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Una migración de la configuración sin terminar ya no coincidía con los archivos de configuración. Se apartó en %1 y los archivos se dejaron como estaban.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Se apartó como %2 y el programa se inicia con los valores predeterminados de ese archivo.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>No se pudo completar la migración de la configuración. Se han conservado sus archivos originales.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Ya existe un elemento llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>No se pudo apartar el archivo ilegible &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>No se pudo crear la carpeta de configuración de la aplicación.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>El archivo ilegible &quot;%1&quot; se conservó como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; no es un archivo normal.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Calculando el
histograma...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Pestaña %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>El encabezado de la instantánea de recuperación es demasiado grande.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operación de recuperación cancelada.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>La instantánea de recuperación está dañada o usa un formato no admitido.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>No se pudo escribir el archivo de recuperación por completo.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>La instantánea de recuperación contiene una ubicación de archivo no válida.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Archivo de recuperación &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>No se pudo bloquear el archivo de recuperación para escritura: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>No se pudo reemplazar el archivo: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>No se pudo abrir el archivo para escritura: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>No se pudo eliminar el archivo de recuperación: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>La lista de archivos de recuperación contiene una ubicación no válida.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>No se pudo leer la lista de archivos de recuperación.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>No se pudo crear la carpeta de recuperación.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>La instantánea de recuperación contiene datos de tabla no válidos.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>No se pudo completar la operación de recuperación.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Ya hay una operación de recuperación en curso.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Ventana de recuperación</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Falta la copia de este documento sin guardar. No se puede restaurar.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>No se pudo guardar la preferencia de inicio de la ventana de recuperación.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>No se pudo abrir el documento recuperado.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Recuperando el documento...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Cierre %1 antes de reemplazarlo.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Instantánea de recuperación automática</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operación de recuperación cancelada.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Conservando el origen de la recuperación...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>El archivo se guardó, pero no se pudo actualizar su instantánea de recuperación.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Moviendo los archivos de recuperación...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Guardando la instantánea de recuperación...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>No se pudieron cargar los datos de origen.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Los datos de origen han cambiado desde que se creó esta instantánea de recuperación. Se han conservado los archivos de recuperación.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>La instantánea de recuperación contiene dimensiones de tabla no válidas.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Este archivo está abierto con cambios sin guardar. Ciérrelo antes de aplicar una decisión de recuperación.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Ventana de recuperación</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>No se encontraron instantáneas de recuperación.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Hora de la instantánea</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Para los archivos marcados:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Conservar solo la versión recuperada. Eliminar el último archivo guardado.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Conservar solo la última versión guardada. Eliminar su instantánea de recuperación.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Conservar ambas versiones. Usar el nombre original para la versión recuperada.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>Se añadirá &quot;before_recovery&quot; al nombre de la última versión guardada.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Conservar ambas versiones. Usar el nombre original para la última versión guardada.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>Se añadirá &quot;recovered&quot; al nombre de la versión recuperada.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Archivos recuperados</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Últimos archivos guardados</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Para los documentos sin guardar marcados:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Abrir en una tabla sin guardar.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Descartar.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Mostrar esta ventana al iniciar cuando corresponda.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Falta el archivo original. Sus datos de recuperación siguen disponibles.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(documento sin guardar)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix se cerró de forma incorrecta y se encontraron las siguientes instantáneas de recuperación. ¿Cómo desea tratarlas?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Se eliminarán los archivos de recuperación de estos documentos. ¿Está seguro?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Se eliminarán las últimas versiones guardadas de estos archivos y se reemplazarán por sus versiones recuperadas. ¿Está seguro?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Estos archivos tienen varias instantáneas pendientes. Sus versiones recuperadas se guardarán como archivos separados y se conservarán los originales.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Reemplazar las versiones guardadas</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Eliminar los archivos de recuperación</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Aplicado a %1 de %2 elementos seleccionados.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Se canceló la recuperación.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Pase el puntero sobre un nombre de archivo para ver los detalles.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Cierre %1 antes de reemplazarlo.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>No se pudo cerrar el archivo para la recuperación.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>El destino ya existe: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>No se pudo conservar el último archivo guardado: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>No se pudo guardar el archivo recuperado: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>El archivo recuperado se guardó, pero no se pudo eliminar la versión anterior: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Eliminando los archivos de recuperación...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Recuperando el archivo...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>La carpeta temporal no está disponible.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>No se pudo bloquear la carpeta temporal &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Introduzca un valor.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; no es un entero válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; no es un número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; no es una ubicación de celda válida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; no es un rango válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; no es un nombre de columna válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; no es un número de fila válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; no es una letra de columna válida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; no es un número de columna válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; no es válido.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Falló el validador de consulta personalizado.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>El valor no cumple los criterios requeridos.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Entero no válido</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Número no válido</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Administrador de scripts</translation>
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
        <translation>Autoajuste</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Sin autoajuste</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Con distinción de mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Sin distinción de mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>No detectar</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Atenuado</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Sin atenuar</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Inmovilizado</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Sin inmovilizar</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Sin resaltar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>No ignorar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Conservado</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Sin conservar</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Sin sombrear</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>No ajustar</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>No suprimir</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>No sincronizar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>No escribir</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Estándar de análisis</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Final de línea</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escribir BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Guardar con delimitadores finales</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignorar trasposición de la tabla al guardar</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Política de BOM para archivos Unicode existentes</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Política de BOM para archivos UTF-8 nuevos</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Política de BOM para archivos UTF-16 y UTF-32 nuevos</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamiento cuando el archivo cambia externamente</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Editor de texto externo</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Guardar después de cada edición</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminar filas/columnas sobrantes al guardar</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Instantánea de recuperación automática</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Autosugerencia al editar</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Modo de gestión de archivos</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Conservar orden y filtros al actualizar el archivo</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Permitir que el panel del editor de celdas consuma las teclas de navegación</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Orden con distinción de mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formato de número</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Orden de fecha</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Tipo de UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de pestañas</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Mostrar panel de utilidades</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Mostrar panel del editor de texto</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Mostrar panel de análisis de datos</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Mostrar panel de consola</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Mostrar panel del editor de celdas</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Mostrar archivos abiertos en la barra lateral</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Mostrar carpetas en la barra lateral</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Ubicación del panel del editor de texto</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Ubicación del panel de análisis de datos</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Ubicación del panel de consola</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Ajustar a la fila tras desplazarse</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Ajustar a la columna tras desplazarse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Mostrar espacios en blanco</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Conservar el estado del editor entre sesiones</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Número mínimo de filas de la tabla</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Número mínimo de columnas de la tabla</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Número de filas de reserva</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Número de columnas de reserva</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Autoajustar alto de fila</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Autoajustar ancho de columna</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Alto mínimo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Ancho mínimo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Sombrear filas alternas</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Sombrear columnas alternas</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Resaltar la fila de la celda principal seleccionada</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Resaltar la columna de la celda principal seleccionada</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Atenuar fuera de la región de datos</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Mostrar etiquetas de columna</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Mostrar etiquetas de fila</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Índice de la primera fila</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Índice de la primera columna</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Representar columnas como letras</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Número de filas de encabezado</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Número de columnas de encabezado</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Resaltar filas de encabezado</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Resaltar columnas de encabezado</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Inmovilizar filas de encabezado</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Inmovilizar columnas de encabezado</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Sincronizar marcos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Tema claro predeterminado</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Tema oscuro predeterminado</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Fuente de la tabla</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Tamaño de fuente de la tabla</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Fuente del editor de texto</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Tamaño de fuente del editor de texto</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motor de búsqueda</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mapa en línea</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Activar la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Detectar tipo de archivo importado al abrir un archivo</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Suprimir advertencias de autoajuste</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Límite de memoria del historial de deshacer (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Mes día año</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Día mes año</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Año mes día</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Conservar el estado de la BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Escribir siempre</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>No escribir nunca</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edición en flujo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo de solo lectura</translation>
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
        <translation>Separador de registros</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escribir BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>No escribir BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punto decimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Coma decimal (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Acoplado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Actualizar automáticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Preguntarme qué hacer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorarlo (no hacer nada).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatorio (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tiempo (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Configuración global</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>La configuración global se aplica inmediatamente a todos los archivos.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Configuración predeterminada de tablas</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>La configuración predeterminada de tablas solo se aplica a los archivos que se abran a partir de ahora.&lt;br&gt;Para cambiar la configuración del archivo actual, use el panel Propiedades del archivo.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>¿Desea restaurar los valores predeterminados de toda la configuración?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Añadir atajo</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Editar atajo</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Pulse el atajo que desee y, a continuación, haga clic en Guardar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>RePág</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>AvPág</translation>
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
        <translation>Mayús</translation>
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
        <translation>Añadir atajo alternativo</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Haga clic para grabar este atajo</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Editar este atajo</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Eliminar este atajo</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Para editar, haga clic en un atajo. Añada más con el botón &quot;+&quot;. Elimine con &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restaurar atajos predeterminados</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>No hay conflictos</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Mostrando conflictos (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Mostrar conflictos (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Mostrar solo los comandos con conflictos de atajos.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>No se encontraron conflictos de atajos. Haga clic para volver a la lista completa de atajos.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>No se encontraron conflictos de atajos.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Atajo no válido: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>¿Desea restaurar los atajos predeterminados de todos los comandos?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Los siguientes atajos aparecen en varios comandos.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Si no se resuelven, estos atajos no funcionarán en ninguno de los comandos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;¿Desea cerrar de todos modos o quedarse y corregirlos?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Quedarse y corregir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Cerrar todos los demás archivos</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Cerrar todos los archivos de arriba</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Cerrar todos los archivos de abajo</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de la carpeta</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Mostrar carpeta en el sistema de archivos</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Abrir terminal en la carpeta</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Quitar carpeta de la barra lateral</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Archivos abiertos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ocultar archivos abiertos</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Mostrar archivos abiertos</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ocultar carpetas</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mostrar carpetas</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>No hay ninguna tabla de origen que dividir.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>No se proporcionó ninguna carpeta de salida.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>No se pudo crear la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La división no produjo ningún archivo de salida.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>No se pudo escribir el archivo dividido: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>División cancelada.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(En blanco)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>No numérico</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Dividir archivo - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleccionar columna</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Escriba el nombre de la columna:</translation>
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
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguna)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Ejemplo: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Se supone 0 si no se indica explícitamente.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Entre paréntesis)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>División en partes iguales</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Número de archivos</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Filas por archivo</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Columnas por archivo</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Columna que evaluar:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Letra inicial</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Valor numérico</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Cada vez que cambia</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combinar entradas con el mismo valor</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definir explícitamente (separar con espacio o coma)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Número de letras por grupo</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Número de divisiones</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Filas iniciales (separar con espacio o coma):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Usar filas seleccionadas</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Columnas iniciales (separar con espacio o coma):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Usar columnas seleccionadas</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Filas en blanco</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Es igual a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Acción posterior</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Abrir los archivos tras dividir</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerados</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Por índices de fila/columna</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Por grupo</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Dónde colocar el texto añadido</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parámetros del archivo</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Heredar los parámetros del archivo original</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Final de línea:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Número de divisiones de filas</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Número de divisiones de columnas</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Esta dimensión</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Configuración de división no válida</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>La configuración de división no es válida; si continúa, no habrá divisiones para %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Los siguientes archivos ya existen:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Sobrescribirlo</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Sobrescribirlos</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Añadir un número</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Error en la división</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>No hay ninguna tabla de origen disponible.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>No se pudo ejecutar la división.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La división no produjo ningún archivo de salida.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Dividiendo el archivo...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtros guardados</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Sobrescribir filtro guardado</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ya existe un filtro llamado &quot;%1&quot;. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>No se pudo cambiar el nombre del filtro.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Ir al filtro:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>No hay filtros guardados</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Nuevo filtro SQL</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Comando del filtro SQL:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>¿Desea guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>No se pudo guardar el filtro.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtro guardado.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>No se pudo recargar el archivo.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Nuevo filtro</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Mostrar todos los filtros</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Aplicar filtro</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Guardar filtro</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nueva consulta SQL</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Comando de consulta SQL:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Ejecutar consulta</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Guardar consulta</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Insertar en la consulta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Cerrar archivo</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tablas y columnas</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Consultas guardadas</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nueva consulta</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Mostrar todas las consultas</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Sobrescribir consulta guardada</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ya existe una consulta llamada &quot;%1&quot;. ¿Desea sobrescribirla?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>No se pudo guardar la consulta.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Consulta guardada.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>No se pudo cambiar el nombre de la consulta.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Ir a la consulta:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>No hay consultas guardadas</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>No se pudo recargar el archivo.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>¿Desea guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>La tabla &apos;%1&apos; no tiene columnas.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>El controlador SQLite de Qt no está disponible.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>El resultado de la consulta es demasiado grande: un resultado puede tener como máximo %1 filas, %2 columnas, %3 celdas y %4 MB de texto.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Solo se puede exportar una instrucción SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Introduzca una consulta SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Solo se pueden exportar consultas SELECT de solo lectura.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Solo se pueden exportar las consultas que devuelven un conjunto de resultados.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>La consulta no devolvió ninguna columna.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>La consulta necesita más memoria que los %1 MB que puede usar y se detuvo.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>No se pudo crear la tabla de resultados.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>La columna &quot;%1&quot; del resultado contiene caracteres que la codificación %2 no puede representar.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>no se pudo hacer su copia: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Número de puntos de datos</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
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
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>Percentil 20</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>Percentil 40</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>Percentil 60</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>Percentil 80</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Título de la columna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ocultar columnas sin datos</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mismas columnas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celdas seleccionadas</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selección por columnas</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calculando estadísticas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Nueva tabla</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Mostrar todas las pestañas</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ocultar barra de pestañas</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Cerrar todos los demás archivos</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Cerrar todos los archivos de la izquierda</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Cerrar todos los archivos de la derecha</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>No hay pestañas abiertas</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>La celda de la fila %1, columna %2 contiene caracteres que la codificación %3 no puede representar. No se cambió la codificación.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>El texto para la celda de la fila %1, columna %2 contiene caracteres que la codificación %3 no puede representar. No se cambió la celda.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>No se pudo leer el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>No se pudo crear el archivo temporal &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>La tabla todavía se está cargando.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>No se especificó ninguna ruta de archivo.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>No se pudieron comprimir los datos CSV como gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>El archivo gzip temporal no pudo reemplazar al archivo de destino.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Cambiando la codificación...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Guardando el archivo...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Contando las celdas con saltos de línea...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>El rango de tabla solicitado no es válido.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Ya hay otra operación de celdas en curso.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Resumiendo los datos de la tabla...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Leyendo los datos de la tabla...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Se canceló la lectura de la tabla por el script.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>No se pudieron enviar los datos de la tabla al script.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Suma: %1      Media: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>El intervalo de páginas no selecciona ninguna de las %1 páginas.</translation>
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
        <translation>Una tabla puede tener como máximo %1 filas y %2 columnas.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Autoajustando el alto de las filas...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Autoajustando el ancho de las columnas...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Este archivo tiene muchas filas (%1) y columnas (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Autoajustar alto de fila y Autoajustar ancho de columna están activados, así que la carga tardará un poco.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>¿Desea desactivarlos?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Este archivo tiene muchas filas (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Autoajustar alto de fila está activado, así que la carga tardará un poco.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>¿Desea desactivar Autoajustar alto de fila?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Este archivo tiene muchas columnas (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Autoajustar ancho de columna está activado, así que la carga tardará un poco.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>¿Desea desactivar Autoajustar ancho de columna?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Desactivar autoajuste</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Mantener autoajuste</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copiando...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>La tabla es de solo lectura: cambie su modo con &quot;Establecer modo de gestión de archivos&quot; para editarla.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>sus filtros</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>sus filas y columnas ocultas, que vuelven a mostrarse</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>La tabla se volvió a leer en %1 sin %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>No guardar descarta los cambios y recarga el archivo.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Rellenando las celdas con enteros aleatorios...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Rellenando las celdas con decimales aleatorios...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Rellenando las celdas con UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Rellenando las celdas con series...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Añadir columna de ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Actualizando los filtros...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Reemplazando...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Cambiar tamaño de columna(s)</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Cambiar tamaño de fila(s)</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la izquierda</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la derecha</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Abrir hipervínculo(s) seleccionado(s)</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>No se encontraron vínculos válidos.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir vínculo</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>¿Desea abrir %1 vínculos?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>¿Desea abrir el vínculo con el esquema &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Este vínculo usa un esquema de URL que no se abre automáticamente. Abrirlo puede iniciar otra aplicación. Continúe solo si confía en este contenido CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Enviar correo a las direcciones seleccionadas</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>No se encontraron direcciones de correo electrónico válidas.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Archivo: %1</translation>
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
        <translation>Este archivo tiene cambios sin guardar.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>¿Desea guardar primero el archivo, descartar los cambios o cancelar?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Aplicando las ediciones de celdas...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Pegando...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analizar contenido de celdas seleccionadas como tabla</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar autoajustar ancho de columna</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar autoajustar alto de fila</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Establecer ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Establecer ancho mínimo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Establecer alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Establecer alto mínimo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Establecer ancho de columna(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Establecer alto de fila(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Establecer alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Establecer ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Cambiar tamaño de fila(s)/columna(s)</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplicando el contenido de las celdas...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Buscando filas duplicadas...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Buscando columnas duplicadas...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Borrando el contenido de las celdas...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Convirtiendo a mayúsculas...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Convirtiendo a minúsculas...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Convirtiendo a tipo título...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Convirtiendo a CamelCase con mayúscula inicial...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Convirtiendo a camelCase con minúscula inicial...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Convirtiendo a SNAKE_CASE en mayúsculas...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Convirtiendo a snake_case en minúsculas...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Convirtiendo en acrónimos...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Convirtiendo el formato de fecha/hora...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Convirtiendo el formato de número...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Conservando la parte izquierda de las celdas...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Conservando la parte central de las celdas...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Conservando la parte derecha de las celdas...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Quitando los ceros a la izquierda...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Estableciendo los decimales...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Rellenando las celdas con ceros...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Recortando los espacios de las celdas...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Anteponiendo a las celdas...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Anexando a las celdas...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Rellenando las celdas...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Copiando el contenido de la celda principal...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Comandos de terminal</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>No se pudo iniciar el proceso</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>El proceso se bloqueó</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Se agotó el tiempo de espera del proceso</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Sesión de terminal cerrada. Use Iniciar nueva sesión de terminal en el menú contextual para reiniciarla.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>El REPL interactivo de %1 no se admite en este terminal. Ejecute el intérprete con argumentos o módulos.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: No existe el archivo o la carpeta
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiar toda la salida</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copiar el último comando y su salida</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiar el historial de comandos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Borrar el historial de comandos</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Terminar el comando en ejecución</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Iniciar nueva sesión de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Ir a la carpeta del archivo actual</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Guardar la salida...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Abrir carpeta de trabajo</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copiar la ruta de la carpeta de trabajo</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Guardar la salida del terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>No se pudo guardar la salida del terminal en %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>No se encontró la carpeta</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>La carpeta de trabajo %1 no existe.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>No hay ninguna carpeta de archivo actual disponible.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>La carpeta no existe: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>La carpeta de trabajo ya es %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>La carpeta de trabajo ha cambiado a %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Devolver el panel del editor de texto a la ventana principal</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Abrir el panel del editor de texto en una ventana</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Consulta SQL</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Cerrar el panel del editor de texto</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 reemplazados</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 coincidencia</numerusform>
            <numerusform>%1 coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Luna de cosecha</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Oscuro clásico</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized oscuro</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized claro</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Verde retro</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Escala de grises oscuro</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Escala de grises claro</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Negro absoluto</translation>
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
        <translation>Rojo radiante</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Azul anochecer</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Algo azul</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Claro clásico</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Púrpura terciopelo</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurar archivo</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Cerrar tutorial</translation>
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
        <translation>Aplicando los filtros...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Deshaciendo los filtros...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Duplicando el contenido de las celdas...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Moviendo el contenido de las celdas...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Cancelando la operación de celdas...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Deshaciendo la operación de celdas...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplicando columnas...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Deshaciendo las columnas duplicadas...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Duplicando filas...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Deshaciendo las filas duplicadas...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Insertando filas...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Insertando columnas...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Deshaciendo las filas insertadas...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Deshaciendo las columnas insertadas...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Pegando...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Cancelando el pegado...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Deshaciendo el pegado...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Eliminando los datos filtrados/ocultos...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Deshaciendo la eliminación de los datos filtrados/ocultos...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Eliminando columnas...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Deshaciendo la eliminación de columnas...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Eliminando filas...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Deshaciendo la eliminación de filas...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Reemplazar saltos de línea</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordenando...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Deshaciendo la ordenación...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Cancelando la ordenación...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Cancelando la restauración del orden...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Dividiendo las celdas...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Uniendo las celdas...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>El historial de deshacer alcanzó su límite de memoria: los pasos más antiguos ya no se pueden deshacer.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Excluir celdas vacías</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Misma columna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Columna seleccionada</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Incluir valores seleccionados</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Excluir valores seleccionados</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calculando los valores únicos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Ordenando los valores únicos...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Para filtrar por los valores seleccionados, el resultado debe tener una sola columna.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copiando...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato detectado automáticamente</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Formato ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Formato ISO 8601 (solo fecha)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Tiempo Unix (segundos)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Tiempo Unix (milisegundos)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Formato de Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>No hay memoria suficiente para esta operación: sus %1 celdas necesitan unos %2 MB y hay %3 MB libres.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Seleccione un editor de texto.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Ejecutables (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Todos los archivos(*)</translation>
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
        <translation>ISO 8859-1 (Europa occidental)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa central)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa meridional)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa septentrional)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latino/cirílico)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latino/árabe)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latino/griego)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latino/hebreo)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turco)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nórdico)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (báltico)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celta)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa suroriental)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa central)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cirílico)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa occidental, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (griego)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turco)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hebreo)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (árabe)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (báltico)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnamita)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coreano)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coreano)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japonés)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japonés)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japonés)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chino)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chino)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chino)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraniano)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (ruso)</translation>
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
        <translation>Separador de registros</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Solo delimitador</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Todo entre comillas</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Comillas mínimas</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Valores separados por ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edición en flujo</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Modo de vista previa</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo de solo lectura</translation>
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
        <translation>(plataforma)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Estándar no válido</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Conservar el estado de la BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Escribir siempre la BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>No escribir nunca la BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Conservar el estado actual de la BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escribir BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>No escribir BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(No hay ninguna celda seleccionada)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Celda %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Columnas %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mes día año</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Día mes año</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Año mes día</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugués de Brasil</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Acoplado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatorio (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tiempo (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Administrador de filtros</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>No se pudo leer la entrada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo comprimido &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>La ruta ZIP está vacía.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>No se proporcionó ningún archivo para comprimir.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>No se pudo crear la carpeta del archivo comprimido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>La carpeta base &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>No se pudieron registrar las funciones de progreso de ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Se canceló la creación del ZIP.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>El archivo &apos;%1&apos; no existe o no es un archivo normal.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>El archivo &apos;%1&apos; no está dentro de la carpeta base &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>El archivo &apos;%1&apos; generó una ruta vacía dentro del archivo comprimido.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>El archivo &apos;%1&apos; corresponde a la ruta no segura &apos;%2&apos; dentro del archivo comprimido.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Entrada duplicada en el archivo comprimido &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>No se pudo abrir el archivo de origen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>No se pudo añadir la entrada &apos;%1&apos; al archivo comprimido</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>No se pudo finalizar el archivo comprimido</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>El archivo comprimido &apos;%1&apos; no existe o no es un archivo.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>La carpeta de salida está vacía.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta de salida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>No se pudieron enumerar las entradas del archivo comprimido</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>El archivo comprimido tiene %1 entradas, más que el límite de %2 entradas.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Se canceló la extracción del archivo comprimido.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>No se pudo obtener información de la entrada del índice %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>La entrada del archivo comprimido en el índice %1 no tiene nombre.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Se bloqueó la ruta absoluta no segura de la entrada &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Se bloqueó la entrada &apos;%1&apos; con recorrido de ruta.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Se bloqueó la entrada &apos;%1&apos;, que sale de la carpeta de salida.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>La entrada &apos;%1&apos; del archivo comprimido ocupa %2 bytes, más que el límite de extracción por archivo de %3.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>La extracción del archivo comprimido superaría el límite de tamaño total de %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>No se pudo crear la carpeta principal de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>No se pudo abrir la entrada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de salida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>La entrada &apos;%1&apos; del archivo comprimido supera el límite de extracción por archivo de %2.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>La extracción del archivo comprimido supera el límite de tamaño total de %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>No se pudo escribir el archivo extraído &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>No se pudo cerrar el archivo comprimido</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>No se pudo leer la entrada del índice %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry necesita un búfer de destino.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>El nombre de la entrada del archivo comprimido está vacío.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Se bloqueó la ruta no segura de la entrada &apos;%1&apos; del archivo comprimido.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>No se encontró la entrada &apos;%1&apos; del archivo comprimido.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>La entrada &apos;%1&apos; del archivo comprimido es una carpeta.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>La entrada &apos;%1&apos; del archivo comprimido ocupa %2 bytes, más que el límite de lectura de %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>La entrada &apos;%1&apos; del archivo comprimido supera el límite de lectura de %2.</translation>
    </message>
</context>
</TS>
