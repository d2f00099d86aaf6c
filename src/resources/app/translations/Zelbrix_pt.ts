<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Agradecimentos:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versão %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Os ficheiros da biblioteca estão incluídos. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Código-fonte aqui</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Não foi possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Só foi carregada uma parte deste ficheiro, pelo que guardá-lo com o seu próprio nome reduziria o ficheiro a essa parte. Guarde-o com outro nome.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>A gravação foi cancelada.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Não foi possível escrever o ficheiro por completo.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Não foi possível ler o ficheiro por completo, pelo que a tabela não foi guardada.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>O ficheiro de gravação temporário não conseguiu substituir o ficheiro original.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Não há memória suficiente para carregar este ficheiro.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Não foi possível carregar o ficheiro.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Não foi possível ler o ficheiro por completo (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>O ficheiro tem mais linhas do que uma tabela pode conter (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Uma linha do ficheiro tem mais células do que uma tabela pode conter.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>A linha %1 ocupa %2; não é possível carregar uma linha com mais de 4 GiB.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>As linhas %1 a %2 ocupam %3 no total; não é possível carregar 1024 linhas seguidas com mais de 4 GiB.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>A codificação %1 não está disponível neste sistema, pelo que o ficheiro não pode ser lido com ela.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Não foi possível ler o ficheiro por completo (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Não foi possível ler o ficheiro por completo.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Não foi possível escrever a base de recuperação.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Não foi especificado nenhum caminho de ficheiro.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Não é possível carregar o ficheiro: a linha %1 tem %2 células e uma tabela de %3 × %4 células necessita de cerca de %5 de memória.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Não é possível carregar o ficheiro: as posições da sua %1 célula necessitam de cerca de %2 de memória e estão disponíveis cerca de %3.</numerusform>
            <numerusform>Não é possível carregar o ficheiro: as posições das suas %1 células necessitam de cerca de %2 de memória e estão disponíveis cerca de %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>O ficheiro foi alterado ou removido depois de ser aberto, pelo que a tabela não pode ser guardada a partir dele.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>O ficheiro foi alterado enquanto estava a ser lido.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Uma tabela aberta só de leitura apenas pode ser guardada com a codificação do seu ficheiro.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>O ficheiro a partir do qual a tabela foi carregada foi alterado no disco, pelo que a tabela não foi guardada.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Não foi possível ler células do ficheiro a partir do qual a tabela foi carregada, pelo que a tabela não foi guardada.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Não foi possível recarregar o ficheiro guardado.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>O ficheiro foi alterado enquanto estava a ser carregado.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Comando do editor de texto:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ir para o ficheiro:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>O ficheiro &quot;%1&quot; foi removido.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Este ficheiro foi alterado externamente, mas tem alterações por guardar.

Pretende recarregar o ficheiro ou ignorar as alterações externas?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Este ficheiro foi alterado externamente.

Pretende recarregá-lo?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Não recarregar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamento quando o ficheiro é alterado externamente:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Atualizar automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Perguntar-me o que fazer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorar (não fazer nada).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Não há nenhum ficheiro para abrir.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Não foi possível abrir o editor de texto externo.</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Separadores de milhares</translation>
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
        <translation>A configuração das janelas não foi lida: %1
O ficheiro fica como está, pelo que não será mantido o que esta sessão alterar na disposição das janelas, nos ficheiros recentes e nas pastas.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Falha na instalação do plug-in</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Não foi possível instalar o plug-in:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>A instalar o plug-in...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Instalação do plug-in</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Falha na desinstalação do plug-in</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Não foi possível desinstalar o plug-in &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Falha ao carregar o plug-in</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Não foi possível guardar as preferências em %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Não foi possível guardar as preferências nestes ficheiros:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferências não guardadas</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Sessão do editor</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>A sessão do editor não foi restaurada por completo: reabre no máximo %1 janelas e no máximo %2 separadores em cada quadro.
Janelas omitidas: %3
Separadores omitidos: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>A sessão do editor não foi restaurada: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Comando de plug-in</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Este atalho entra em conflito com o(s) seguinte(s) comando(s):</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Se não for resolvido, o atalho não funcionará em nenhum dos comandos em conflito.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Voltar e editar</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Editar em &amp;Atalhos</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar mesmo assim</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>A versão %1 está disponível para transferência.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Esta é uma nova versão principal. Inclui melhorias significativas nas seguintes áreas:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Desempenho
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Análise de dados
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Funcionalidades de edição
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Aspeto
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Todos os pequenos detalhes que melhoram a sua experiência
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Para saber mais, clique no botão de transferência.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Não voltar a avisar-me sobre esta versão ao iniciar.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>De momento, não há atualizações disponíveis.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Procurar atualizações - Erro de rede</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Não foi possível encontrar a pasta do ficheiro.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>O Zelbrix não conseguiu abrir a Linha de comandos.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registo de alterações - %1</translation>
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
        <translation>Não há pontos próximos.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Não há séries próximas.</translation>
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
        <translation>Nenhum intervalo.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Nenhum setor.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Repor os eixos predefinidos</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como ficheiro</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Alternar marcas de X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Alternar grelha de X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Alternar marcas de Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Alternar grelha de Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar legenda</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>A redesenhar o gráfico...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adicionar colunas selecionadas</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como ficheiro</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Eixo horizontal (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Eixo vertical (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Gráfico de dispersão</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Gráfico de linhas</translation>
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
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar legenda</translation>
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
        <translation>Repor X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Repor Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Marcas de X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Grelha de X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Marcas de Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Grelha de Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Equação e R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Mostrar pontos de dados</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Demasiados pontos de dados para os apresentar de forma eficiente.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Largura do intervalo:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Número de intervalos:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Histograma cumulativo</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Empilhar variáveis Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Mostrar etiquetas junto aos setores</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Mostrar valor</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Mostrar percentagem</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Ordenar por tamanho</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>de dispersão</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>de linhas</translation>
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
        <translation>Copiar gráfico %1 para a área de transferência</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Guardar gráfico %1 em ficheiro - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Formato de ficheiro:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Cor do tema</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Texto e linhas</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Oposto ao fundo</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Selecionar cor de fundo</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Selecionar cor do texto</translation>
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
        <translation>Dimensões</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Qualidade (com perdas)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Incluir várias resoluções</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Escalável (sem dimensões fixas)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Dimensões fixas</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Composição do texto</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Manter como texto</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Converter em contornos</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> casas decimais</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Precisão das coordenadas:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Ficheiros JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Ficheiros BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Ficheiros TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Ficheiros WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Ficheiros ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Ficheiros SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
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
        <translation>Erro de exportação</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Não foi possível escrever o gráfico em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Não foi possível escrever o gráfico em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>O gráfico já não existe.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Memória insuficiente para uma imagem de %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Exportação de gráfico</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Exportado de %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erro de impressão</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Não foi possível iniciar a impressão.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>É necessário um conjunto de dados para o eixo X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>A atualizar o gráfico...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>A calcular o histograma...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>O desenho do gráfico foi interrompido.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 requerem dados numéricos ou de data/hora no eixo X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Os gráficos de dispersão</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Os gráficos de linhas</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 requerem dados não numéricos no eixo X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Os gráficos circulares</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Os gráficos de barras</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Adicione conjuntos de dados para criar um gráfico.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Gráfico de dispersão</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Gráfico de linhas</translation>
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
        <translation>Contagem</translation>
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
        <translation>Número de campos não vazios</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Número de campos vazios</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Percentagem de campos não vazios</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Comprimento mínimo do campo</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Comprimento máximo do campo</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Título da coluna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizar separadores de milhares</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda a tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores selecionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mesmas colunas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colunas selecionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas as colunas</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>A calcular a análise...</translation>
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
        <translation>Nenhum ficheiro selecionado</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Iniciador</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norma de análise:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Linhas de cabeçalho:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selecionar coluna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar ficheiro</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Ficheiros suportados (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Pré-visualização - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (a mostrar %1 de %2 linha)</numerusform>
            <numerusform> (a mostrar %1 de %2 linhas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Selecionar ficheiro para a coluna %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Escolha entre os separadores abertos, os recentes ou as pastas da barra lateral.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Escreva o nome da coluna:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Selecionar só este valor (clicar com o botão direito faz o mesmo).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Ferramentas de coluna</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro por padrão</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Análise de colunas</translation>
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
        <translation>Análise</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Valores das primeiras %L1 linhas; os valores mais abaixo continuam a ser mostrados.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>A linha de comandos é demasiado longa para ser entregue à instância do Zelbrix em execução.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Não foi possível entregar a linha de comandos à instância do Zelbrix em execução.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Validar as dependências nativas e a ABI dos plug-ins e sair.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Iniciar sem carregar plug-ins.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Validar o ambiente de execução TLS incluído e sair.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Definir a largura da janela.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Definir a altura da janela.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Definir WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y ou +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Definir a posição x da janela.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Definir a posição y da janela.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Substituir o delimitador de abertura. Utilize tab, space, semicolon, none ou um só carácter.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Substituir a codificação de abertura.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Substituir a norma de análise.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Modo de abertura: edit, stream-edit ou read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Ir para uma célula com a sintaxe de Ir para a célula.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Tratar os argumentos restantes como caminhos.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Utilização: zelbrix [opções] [ficheiros-ou-pastas]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS suportado: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Motor TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Versão de compilação da biblioteca TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Versão em execução da biblioteca TLS: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Falha na validação do ambiente de execução TLS: não foi encontrado nenhum motor TLS funcional.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT tem de indicar uma pasta absoluta com permissão de escrita: %1</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Abrir ficheiro recente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Guardar ficheiro como</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Guardar dados visíveis como</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos os ficheiros</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fechar ficheiro</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Fechar pasta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Importar de JSON, XML ou Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Exportar para JSON, XML ou Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar para PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recarregar ficheiro</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Recarregar ficheiro com outros parâmetros</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Definir parâmetros para guardar o ficheiro</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copiar caminho do ficheiro para a área de transferência</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copiar caminho da pasta para a área de transferência</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copiar nome do ficheiro para a área de transferência</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Combinar ficheiros</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Dividir ficheiro</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Duplicar ficheiro</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mover ficheiro</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Mostrar ficheiro no sistema de ficheiros</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Abrir terminal externo na pasta do ficheiro</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Abrir ficheiro no editor de texto</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Abrir janela de recuperação</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Cortar célula(s)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Copiar célula(s)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copiar célula(s) com cabeçalho</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Copiar célula(s) como Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Copiar célula(s) como HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Colar célula(s)</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Colagem especial de célula(s)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Editar células selecionadas</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Parar de editar</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Sugestão automática</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Mover conteúdo das células para cima</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Mover conteúdo das células para baixo</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Mover conteúdo das células para a esquerda</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Mover conteúdo das células para a direita</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Mover linha(s) para cima</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Mover linha(s) para baixo</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Mover coluna(s) para a esquerda</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Mover coluna(s) para a direita</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Mover conteúdo das células para ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Mover linha(s) para logo acima da linha ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Mover coluna(s) para a esquerda da coluna ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Inserir linha(s) acima</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Inserir coluna(s) à esquerda</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Inserir linha(s) abaixo</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Inserir coluna(s) à direita</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Inserir várias linhas acima</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Inserir várias colunas à esquerda</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Inserir células e deslocar o resto da linha para a direita</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Inserir células e deslocar o resto da coluna para baixo</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Limpar conteúdo das células</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Eliminar linha(s)</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Eliminar coluna(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Eliminar linha(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Eliminar coluna(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar linhas duplicadas (só com base nas colunas selecionadas)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar colunas duplicadas (só com base nas linhas selecionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Eliminar linha(s) vazia(s)</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Eliminar coluna(s) vazia(s)</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar linhas vazias (só com base nas colunas selecionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar colunas vazias (só com base nas linhas selecionadas)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Eliminar células selecionadas e deslocar o resto da linha para a esquerda</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Eliminar células selecionadas e deslocar o resto da coluna para cima</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Eliminar células selecionadas e o resto das suas linhas</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Eliminar células selecionadas e o resto das suas colunas</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Eliminar todos os dados filtrados e ocultos</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplicar conteúdo das células para ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplicar conteúdo das células selecionadas para cima</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplicar conteúdo das células selecionadas para baixo</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplicar conteúdo das células selecionadas para a esquerda</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplicar conteúdo das células selecionadas para a direita</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplicar linha(s)</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplicar coluna(s)</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplicar linha(s) várias vezes</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplicar coluna(s) várias vezes</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ordenar coluna selecionada - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ordenar coluna selecionada - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ordenar linha selecionada - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ordenar linha selecionada - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ordenar células selecionadas horizontalmente - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ordenar células selecionadas horizontalmente - descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ordenar células selecionadas verticalmente - ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ordenar células selecionadas verticalmente - descendente</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adicionar filtro</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Adicionar filtro com expressões regulares</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Novo filtro SQL</translation>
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
        <translation>Filtro rápido na coluna selecionada</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Filtro SQL rápido</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrar linha selecionada</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrar coluna selecionada</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrar linha selecionada com expressões regulares</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrar coluna selecionada com expressões regulares</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrar linha(s) selecionada(s) com o conteúdo das células selecionadas</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar coluna(s) selecionada(s) com o conteúdo das células selecionadas</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Remover filtro(s) individual(ais)</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Remover todos os filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Atualizar filtros</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ocultar linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ocultar coluna(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ocultar tudo exceto a(s) linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ocultar tudo exceto a(s) coluna(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ocultar linha(s) vazia(s)</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ocultar coluna(s) vazia(s)</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Mostrar todas as linhas ocultas</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Mostrar todas as colunas ocultas</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Mostrar linhas ocultas na seleção</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Mostrar colunas ocultas na seleção</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Mostrar linha(s) vazia(s)</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Mostrar coluna(s) vazia(s)</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transpor tabela</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transpor células selecionadas</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniciais maiúsculas</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>CamelCase com maiúscula inicial</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>camelCase com minúscula inicial</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>SNAKE_CASE em maiúsculas</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>snake_case em minúsculas</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Converter em acrónimo</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Preencher números inteiros com zeros</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Converter formato de número</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Remover zeros à esquerda</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Preencher células selecionadas com inteiros aleatórios</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Preencher células selecionadas com decimais aleatórios</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Definir número de casas decimais</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Converter formato de data/hora</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Preencher células selecionadas com a data/hora atual</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copiar conteúdo da célula principal para todas as células selecionadas</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Preencher células selecionadas com uma série</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Reorganizar células selecionadas por linhas</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Reorganizar células selecionadas por colunas</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unir células selecionadas horizontalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unir células selecionadas verticalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unir células selecionadas horizontalmente e deslocar o resto da linha para a esquerda</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Dividir células selecionadas horizontalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Dividir células selecionadas verticalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividir células selecionadas horizontalmente e deslocar o resto da linha para a direita</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Manter só a parte esquerda das células selecionadas</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Manter só a parte central das células selecionadas</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Manter só a parte direita das células selecionadas</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Antepor ao conteúdo das células</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Acrescentar ao conteúdo das células</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Remover espaços da(s) célula(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Preencher células selecionadas com UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Eliminar linhas e colunas excedentes</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Adicionar ou atualizar coluna de ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analisar conteúdo das células selecionadas como tabela</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Nova consulta SQL</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Selecionar intervalo</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Selecionar da célula principal até ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Selecionar para cima</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Selecionar para baixo</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Selecionar para a esquerda</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Selecionar para a direita</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Selecionar um bloco para cima</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Selecionar um bloco para baixo</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Selecionar um bloco para a esquerda</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Selecionar um bloco para a direita</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Selecionar até ao início da coluna (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Selecionar até ao fim da coluna</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Selecionar até ao início da linha (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Selecionar até ao fim da linha</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Selecionar coluna(s) inteira(s)</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Selecionar coluna(s) inteira(s) (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Selecionar linha(s) inteira(s)</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Selecionar linha(s) inteira(s) (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Selecionar toda a tabela</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Mover seleção para cima</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Mover seleção para baixo</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Mover seleção para a esquerda</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Mover seleção para a direita</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Mover seleção um bloco para cima</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Mover seleção um bloco para baixo</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Mover seleção um bloco para a esquerda</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Mover seleção um bloco para a direita</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inverter seleção por linhas (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inverter seleção por colunas (sem cabeçalho)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Selecionar linha(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Selecionar coluna(s) duplicada(s)</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Selecionar linhas duplicadas (só com base nas colunas selecionadas)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Selecionar colunas duplicadas (só com base nas linhas selecionadas)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Adicionar a correspondência seguinte à seleção</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Selecionar todas as correspondências</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Localizar/substituir em todos os ficheiros abertos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Localizar correspondência seguinte</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Localizar correspondência anterior</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Localizar todas as correspondências</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Substituir correspondência seguinte</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Substituir correspondência anterior</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Substituir todas as correspondências</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Mostrar propriedades do ficheiro</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Mostrar gestor de filtros</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Definir altura da(s) linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Definir largura da(s) coluna(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Definir linhas de cabeçalho até à linha selecionada</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Definir colunas de cabeçalho até à coluna selecionada</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Definir cabeçalhos até à célula selecionada</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Remover linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Remover colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Remover todos os cabeçalhos</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Alternar fixar linhas e colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Adicionar novo quadro acima</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Adicionar novo quadro abaixo</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Adicionar novo quadro à esquerda</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Adicionar novo quadro à direita</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Enviar ficheiro atual para o quadro acima</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Enviar ficheiro atual para o quadro abaixo</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Enviar ficheiro atual para o quadro à esquerda</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Enviar ficheiro atual para o quadro à direita</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Remover quadro atual</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Mostrar um só quadro</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Mostrar 2 colunas de quadros</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Mostrar 3 colunas de quadros</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Mostrar 4 colunas de quadros</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Mostrar 2 linhas de quadros</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Mostrar 3 linhas de quadros</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Ir para o quadro acima</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Ir para o quadro abaixo</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Ir para o quadro à esquerda</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Ir para o quadro à direita</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Ir para o quadro 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Ir para o quadro 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Ir para o quadro 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Ir para o quadro 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Ir para o quadro 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Ir para o quadro 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Ir para o quadro 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Ir para o quadro 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Ir para o quadro 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Ir para o quadro 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Iniciador de comandos</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Abrir janela de análise do ficheiro</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Estatísticas - colunas selecionadas</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Estatísticas - todas as colunas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Estatísticas - células selecionadas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Estatísticas - células selecionadas por colunas</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Análise de colunas - colunas selecionadas</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Análise de colunas - todas as colunas</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valores únicos - coluna selecionada</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabela dinâmica - colunas selecionadas</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Gráfico - colunas selecionadas</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Gráfico de dispersão - colunas selecionadas</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Gráfico de linhas - colunas selecionadas</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Histograma - colunas selecionadas</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Gráfico de barras - colunas selecionadas</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Gráfico circular - colunas selecionadas</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Pesquisa por coluna</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparar e conciliar colunas</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Ir para a coluna por nome</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Ir para a célula</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Ir para o ficheiro</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Mudar para o separador à direita</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Mudar para o separador à esquerda</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Deslocar um ecrã para cima</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Deslocar um ecrã para baixo</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Deslocar um ecrã para a esquerda</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Deslocar um ecrã para a direita</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Deslocar para o início</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Deslocar para o fim</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Deslocar para o extremo esquerdo</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Deslocar para o extremo direito</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Subir um ecrã</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Descer um ecrã</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Ir um ecrã para a esquerda</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Ir um ecrã para a direita</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ir para o extremo esquerdo</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ir para o extremo direito</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Abrir hiperligação(ões) selecionada(s)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Enviar e-mail para os endereços selecionados</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Pesquisar na web os termos selecionados</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Pesquisar no mapa os locais selecionados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editar definições</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Editar atalhos de teclado</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Editar opções de extensões de ficheiro</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Gerir plug-ins</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Abrir pasta dos ficheiros de preferências</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Abrir pasta de dados da aplicação</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Comunicar um erro</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Pedir uma funcionalidade</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Responder a um inquérito</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Comentários gerais/perguntas</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Abrir tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Repor o tutorial predefinido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Ver registo de alterações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Mudar o nome da pasta</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Fechar todos os ficheiros exceto o atual</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Mudar para o separador 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Mudar para o separador 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Mudar para o separador 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Mudar para o separador 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Mudar para o separador 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Mudar para o separador 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Mudar para o separador 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Mudar para o separador 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Mudar para o separador 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Mudar para o separador 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Recarregar ficheiro com delimitador</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Recarregar ficheiro com codificação</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Recarregar ficheiro com norma de análise</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Definir delimitador para guardar</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Definir fim de linha para guardar</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Definir codificação para guardar</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Definir norma de análise para guardar</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Alternar escrever BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Alternar guardar com delimitadores finais</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Alternar ignorar transposição da tabela ao guardar</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Definir política de BOM para ficheiros Unicode existentes</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Definir política de BOM para novos ficheiros UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Definir política de BOM para novos ficheiros UTF-16 e UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Definir comportamento quando o ficheiro é alterado externamente</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Definir editor de texto externo</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Alternar guardar após cada edição</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Alternar eliminar linhas/colunas excedentes ao guardar</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Alternar guardar instantâneo de recuperação automaticamente</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Alternar sugestão automática ao editar</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Definir modo de tratamento de ficheiros</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Alternar manter ordenação e filtros ao atualizar o ficheiro</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Alternar deixar o painel do editor de células consumir as teclas de navegação</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Alternar ordenação com diferenciação de maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Definir formato de número</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Definir ordem de data</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Definir tipo de UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Alternar mostrar barra de separadores</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Alternar mostrar barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Alternar mostrar painel de utilitários</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Alternar mostrar painel do editor de texto</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Alternar mostrar painel de análise de dados</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Alternar mostrar painel da consola</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Alternar mostrar painel do editor de células</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Alternar mostrar ficheiros abertos na barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Alternar mostrar pastas na barra lateral</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Definir posição do painel do editor de texto</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Definir posição do painel de análise de dados</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Definir posição do painel da consola</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Alternar ajustar à linha após deslocamento</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Alternar ajustar à coluna após deslocamento</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Definir idioma</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Alternar mostrar espaços em branco</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Alternar manter o estado do editor entre sessões</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Definir número mínimo de linhas da tabela</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Definir número mínimo de colunas da tabela</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Definir número de linhas de reserva</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Definir número de colunas de reserva</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Definir altura de linha predefinida</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Definir largura de coluna predefinida</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar ajuste automático da altura da linha</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar ajuste automático da largura da coluna</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Definir altura mínima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Definir largura mínima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Definir altura máxima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Definir largura máxima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Alternar sombrear linhas alternadas</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Alternar sombrear colunas alternadas</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Alternar realçar a linha da célula principal selecionada</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Alternar realçar a coluna da célula principal selecionada</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Alternar esbater fora da região de dados</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Alternar mostrar etiquetas de coluna</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Alternar mostrar etiquetas de linha</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Definir índice da primeira linha</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Definir índice da primeira coluna</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Alternar representar colunas como letras</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Definir número de linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Definir número de colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Alternar realçar linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Alternar realçar colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Alternar fixar linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Alternar fixar colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Alternar sincronizar quadros</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Definir tema</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Definir tema claro predefinido</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Definir tema escuro predefinido</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Definir tipo de letra da tabela</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Definir tamanho do tipo de letra da tabela</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Definir tipo de letra do editor de texto</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Definir tamanho do tipo de letra do editor de texto</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Definir motor de pesquisa</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Definir mapa online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Alternar ativar procura de atualizações</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Alternar detetar tipo de ficheiro importado ao abrir o ficheiro</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Alternar suprimir avisos de ajuste automático</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Mover linha para cima</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Abrir no editor de texto externo</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Mover linha para baixo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Inserir linha abaixo</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Selecionar linha atual</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar separador</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Inserir linha acima</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Eliminar linha</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Eliminar até ao fim da linha</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Selecionar palavra</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Duplicar linha</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Selecionar todas as palavras</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Unir com a linha seguinte</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Comentar linha</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Aumentar avanço da linha</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Diminuir avanço da linha</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Novo filtro</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Ir para o filtro</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nova consulta</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Ir para a consulta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Ficheiro/Recarregar</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Ficheiro/Opções de gravação</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Ficheiro/Informações de localização do ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Dados/Mover</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Dados/Inserir</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Dados/Eliminar</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Dados/Duplicar</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Dados/Ordenar</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Dados/Filtro</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Dados/Ocultar/mostrar</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Dados/Transpor</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Dados/Maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Dados/Números</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Dados/Data e hora</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Dados/Várias células</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Dados/Manipulação de texto</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Ver/Tamanho da grelha</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Ver/Cabeçalhos</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Ver/Quadros</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacte-nos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Ver/Tamanho da tabela</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Ver/Aspeto da grelha</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Ver/Etiquetas de linhas e colunas</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Ver/Tema</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Ver/Tipo de letra</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Editor de filtros SQL</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Editor de consultas SQL</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparar e conciliar colunas - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Coluna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Coluna B</translation>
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
        <translation>Opções de comparação</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Remover espaços em branco</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Adicionar colunas em falta</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Eliminar linhas</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Selecionar células</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Adicionar células a B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Adicionar as colunas de A que não existem em B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Combinar colunas em B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Eliminar linhas em A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Eliminar linhas em B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Selecionar células em A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Selecionar células em B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Combinar colunas de A em B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Combinar colunas de B em A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Adicionar as colunas que não existem no ficheiro de destino</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Adicionar células a A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Adicionar as colunas de B que não existem em A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Combinar colunas em A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Anular a última alteração</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Anular todas as alterações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selecione um ficheiro e uma coluna tanto para A como para B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>A comparar colunas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparação cancelada.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Só em A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Em A e em B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Só em B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Comparação concluída. Foram encontrados %1 valores únicos.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Só em A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>Em A e em B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Só em B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>A carregar o ficheiro para a coluna %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>A carregar %1 para a coluna %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Carregamento cancelado.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>não foi possível escrever o ficheiro por completo (o disco pode estar cheio)</translation>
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
        <translation>Devolver o painel da consola à janela principal</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Abrir o painel da consola numa janela</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Sem consolas</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Fechar o painel da consola</translation>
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
        <translation>Não foi possível escrever &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>A coluna %1 não tem cabeçalho; as suas células foram escritas em &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>A coluna &apos;%1&apos; foi escrita como &apos;%2&apos;, porque o caminho de outra coluna continua abaixo dela.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>O cabeçalho de coluna &apos;%1...&apos; tem mais de %2 níveis.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>A exportar JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>A exportar XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Esta origem não pode ser convertida numa tabela.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Importar esta origem JSON necessitaria de cerca de %1 de memória, mais do que os %2 disponíveis.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Não foi possível analisar a origem JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>A origem JSON está aninhada em mais de %1 níveis, o máximo que uma importação lê.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>A origem geraria uma tabela demasiado grande para importar (%1 linhas, %2 colunas).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Não foi possível guardar o ficheiro importado.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Não foi possível analisar a origem XML: %1 (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Um elemento da origem XML tem %1 atributos, mais do que as %2 colunas que uma importação gera (linha %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Um elemento da origem XML tem %1 atributos em %2 carateres, mais do que os %3 que uma importação lê numa etiqueta desse comprimento (linha %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>A origem XML está aninhada em mais de %1 níveis, o máximo que uma importação lê.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Não há memória suficiente para importar esta origem.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Não há memória suficiente para ler este livro.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>A célula da linha %1, coluna %2 contém carateres que a codificação %3 não consegue representar.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Fechar o painel de análise de dados</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Análise de colunas</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Valores únicos</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Tabela dinâmica</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Devolver o painel de análise de dados à janela principal</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Abrir o painel de análise de dados numa janela</translation>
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
        <translation>Vírgula (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Ponto e vírgula (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <source>The plugin catalog does not contain any plugins.</source>
        <translation>O catálogo de plug-ins não contém nenhum plug-in.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>JSON do catálogo de plug-ins inválido: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Formato do catálogo de plug-ins inválido.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>ABI do plug-in incompatível</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Requer %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Falta o URL de transferência</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Falta o SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Já instalado</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>A versão instalada %1 é mais recente</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Atualizar a partir de %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>A versão %1 já está instalada. Pode transferi-la e instalá-la novamente.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Transferir plug-ins</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Selecione os plug-ins a transferir e instalar a partir do catálogo de plug-ins do %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Pesquisar plug-ins</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Transferir e instalar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>A carregar o catálogo de plug-ins...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Não foi possível carregar o catálogo de plug-ins: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>só são aceites endereços https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Pedido do catálogo cancelado.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>O catálogo de plug-ins é demasiado grande.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Não foi possível carregar o catálogo de plug-ins. Estado HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 plug-in disponível.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 plug-in disponível.</numerusform>
            <numerusform>%1 plug-ins disponíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>De momento, não há plug-ins disponíveis para esta plataforma.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Capacidades: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Transferir e instalar (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Não foi possível criar uma pasta temporária de transferência.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>A transferir os plug-ins selecionados...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>A transferir %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Transferência cancelada.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Transferência concluída. A instalar os plug-ins selecionados...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>URL de transferência inválido para %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Não foi possível criar o ficheiro de transferência: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>O tamanho transferido de %1 não corresponde ao catálogo.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Não foi possível escrever o ficheiro de transferência: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Não foi possível transferir %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Não foi possível transferir %1. Estado HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Falha na verificação SHA-256 de %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Não foi possível escrever &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Não foi fornecida nenhuma folha para exportar.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Não foi fornecido nenhum caminho de ficheiro de saída.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Não foi fornecida nenhuma folha válida para exportar.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta de saída &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Não foi possível criar uma pasta temporária para a exportação para Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>A exportação para Excel foi cancelada.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Exportação para Excel - %1</translation>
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
        <translation>Ficheiros e separadores</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Pré-visualização do ficheiro CSV atual</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Opções do ficheiro Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Detetar datas automaticamente</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Controla como são exportados os ficheiros com mais de %1 linhas ou %2 colunas.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Tratamento de ficheiros grandes:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Separadores distintos</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Caminho do ficheiro de destino:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Nome do ficheiro de destino:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Selecionar o caminho do ficheiro de destino</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Pré-visualização do ficheiro CSV atual - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (truncado)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Exportação para Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Adicione pelo menos um ficheiro com um nome de separador antes de exportar.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Escolha um caminho e um nome para o ficheiro de destino antes de exportar.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>O seguinte ficheiro já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Falha na exportação para Excel</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Não foi possível iniciar a exportação para Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>A exportação para Excel falhou.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>A exportação para Excel foi concluída com êxito. Pretende mostrar o ficheiro no sistema de ficheiros?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Mostrar ficheiro</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>O ficheiro foi exportado, mas não foi possível abrir o sistema de ficheiros.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>A deteção automática de datas pode tornar a exportação para Excel muito mais lenta em ficheiros grandes.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Esta exportação contém cerca de %1 células. O ficheiro maior tem %2 linhas. Pretende continuar com a deteção de datas ativada?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Desativar a deteção de datas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>A exportar Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>A exportação para Excel foi cancelada.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>O ficheiro Excel &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; não é um ficheiro Excel OpenXML suportado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; não é um livro Excel OpenXML válido. Falta &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Não foi possível analisar os metadados do livro: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>O livro não contém nenhuma folha de cálculo.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Não foi possível analisar as relações do livro: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>O livro contém mais textos partilhados do que uma importação lê (no máximo %L1 textos com %L2 carateres no total).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Não foi possível analisar as cadeias partilhadas: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Não foi possível analisar os estilos do livro: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>O livro descomprimido ocupa mais de %1, demasiado para importar a partir de um ficheiro de %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Não foi fornecido nenhum destino para o livro.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>O livro &apos;%1&apos; tem demasiadas células para importar.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Falta a relação da folha de cálculo &apos;%1&apos; com o livro.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>A folha &apos;%1&apos; é demasiado grande para importar (%2 linhas, %3 colunas).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>A folha de cálculo &apos;%1&apos; faz referência a uma célula fora dos limites da folha (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Não foi possível analisar a folha de cálculo &apos;%1&apos;: %2</translation>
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
        <translation>Origem:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (ficheiro local)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Folhas:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (oculta)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Não incluída</translation>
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
        <translation>Caminho do ficheiro:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Pré-visualização do ficheiro:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Ocorreu um erro de rede.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Clique no botão &lt;b&gt;Transferir&lt;/b&gt; para consultar a página de transferências.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Análise de dados</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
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
        <translation>Parâmetros das extensões de ficheiro</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Defina abaixo os parâmetros das várias extensões de ficheiro.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Repor os parâmetros predefinidos</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fim de linha</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Norma de análise</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Não é JSON, XML nem Excel. Não é possível importar.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (ficheiro local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Não é possível guardar. Tipo de ficheiro inválido.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Caminho da pasta:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do ficheiro:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensões do ficheiro:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modo de tratamento de ficheiros:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Linhas de cabeçalho:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Colunas de cabeçalho:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Ajuste automático:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Tamanho mín. (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Tamanho máx. (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primeiro índice:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato de número:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordem da data:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fim de linha:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norma de análise:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edição em fluxo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo só de leitura</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Ponto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mês dia ano</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dia mês ano</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Ano mês dia</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(não aplicável)</translation>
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
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do ficheiro</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parâmetros de carregamento</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parâmetros de gravação</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recarregar ficheiro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 linhas x %L2 colunas</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Só se aplica a ficheiros existentes.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Só se aplica a ficheiros Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Tem BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Não tem BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Só se aplica a Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(não guardado)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 linha</numerusform>
            <numerusform>%L1 linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 coluna</numerusform>
            <numerusform>%L1 colunas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nome do separador</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Remover o ficheiro da exportação para Excel</translation>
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
        <translation>(perguntar)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtros guardados</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Não foi possível escrever os filtros guardados.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL inválido</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Linhas %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Colunas %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Filtros atuais</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Linhas e colunas ocultas</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Remover todos os filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Atualizar filtros</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar coluna(s) selecionada(s) com o conteúdo das células selecionadas</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adicionar filtro</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Adicionar filtro guardado</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Mostrar todos os intervalos (limpar a lista de intervalos ocultos)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ocultar linhas selecionadas</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ocultar colunas selecionadas</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Adicionar intervalo oculto</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Localização %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Padrão %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Diferenciar maiúsculas de minúsculas (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expressões regulares (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Só palavras inteiras (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Só células inteiras (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Só nas células selecionadas (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Realçar correspondências (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Pré-visualizar substituição (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar seguinte</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Localizar tudo</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Substituir seguinte</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Substituir anterior</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Fechar (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Não foram encontradas correspondências para &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Não foram encontradas correspondências.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>Foi encontrada 1 correspondência em 1 ficheiro:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>Foi encontrada %1 correspondência em 1 ficheiro:</numerusform>
            <numerusform>Foram encontradas %1 correspondências em 1 ficheiro:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>Foi encontrada %1 correspondência em %2 ficheiros:</numerusform>
            <numerusform>Foram encontradas %1 correspondências em %2 ficheiros:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>Foi encontrada %1 correspondência:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>Foi encontrada %1 correspondência:</numerusform>
            <numerusform>Foram encontradas %1 correspondências:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>1 correspondência adicional não está listada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>Mais %1 correspondência não está listada.</numerusform>
            <numerusform>Mais %1 correspondências não estão listadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 correspondência</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 correspondência</numerusform>
            <numerusform> - %1 correspondências</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>l%1 c%2:</translation>
    </message>
</context>
<context>
    <name>FormulasPlugin</name>
    <message>
        <source>Formula Manager</source>
        <translation>Gestor de fórmulas</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>O ficheiro comprimido &apos;%1&apos; está incompleto (termina a meio dos seus dados).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>O ficheiro comprimido &apos;%1&apos; descomprimido ocupa pelo menos %2, mais do que os %3 livres em &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>O ficheiro comprimido &apos;%1&apos; descomprimido ocupa pelo menos %2, o que deixaria menos de 10 % dos %3 livres em &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>O ficheiro de entrada &apos;%1&apos; não existe ou não é um ficheiro.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>O caminho de saída está vazio.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Não foi possível abrir o ficheiro de entrada &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Não foi possível abrir o ficheiro gzip &apos;%1&apos; para escrita.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Falha ao ler o ficheiro de entrada &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Falha ao escrever a saída gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Falha ao escrever a saída gzip &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Não foi possível finalizar a saída gzip &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Não foi possível finalizar a saída gzip &apos;%1&apos; (erro do zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Não foi possível substituir &apos;%1&apos; pela saída gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>O ficheiro gzip de entrada &apos;%1&apos; não existe ou não é um ficheiro.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>A descompressão de &apos;%1&apos; foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Não foi possível abrir o ficheiro gzip &apos;%1&apos; para leitura.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Não foi possível abrir o ficheiro de saída &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Falha ao escrever a saída descomprimida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Falha ao ler os dados gzip de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Não foi possível finalizar a leitura gzip de &apos;%1&apos; (erro do zlib %2).</translation>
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
        <translation>Remover filtro</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Mostrar linhas ou colunas ocultas</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Mostrar colunas ocultas</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Mostrar linhas ocultas</translation>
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
        <translation>%1 excede os %2 que uma importação consegue ler.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecione um ou mais ficheiros para abrir.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Importação de Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>As importações de Excel só são suportadas a partir de ficheiros locais.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Falha na importação de Excel</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Guardar na pasta</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>A importar...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>A importar JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>A importar XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>A importar Excel...</translation>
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
        <translation>Estes separadores escreveriam o mesmo ficheiro:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>O seguinte ficheiro já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Os seguintes ficheiros já existem. Pretende substituí-los?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Não substituir</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>As seguintes origens não podem ser importadas porque não são JSON, XML nem Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Não foi possível guardar o ficheiro importado.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>A ler Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importar - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Arraste e largue
ficheiros aqui.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importar de</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Ficheiros locais</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parâmetros da tabela</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fim de linha:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norma de análise:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Guardar os ficheiros locais na pasta de origem</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opções de importação</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Abrir os ficheiros após a importação</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Manter a estrutura original do ficheiro</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Incluir folhas ocultas do Excel</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Só é possível importar endereços http e https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Importação a partir de URL demasiado grande</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>A importação a partir de URL foi interrompida porque &quot;%1&quot; excede o limite de %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>A transferência foi interrompida porque o servidor não enviou nada durante %1 segundos.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Ocorreu um erro de rede:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>O servidor remoto recusou a ligação (o servidor não está a aceitar pedidos).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>O servidor remoto fechou a ligação prematuramente, antes de toda a resposta ser recebida e processada.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>O nome do anfitrião remoto não foi encontrado (nome de anfitrião inválido).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>A ligação ao servidor remoto excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>A operação foi cancelada antes de terminar.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>O handshake SSL/TLS falhou e não foi possível estabelecer o canal cifrado.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>A ligação foi interrompida devido a uma desconexão da rede. No entanto, o sistema iniciou o roaming para outro ponto de acesso. O pedido deve ser reenviado e será processado assim que a ligação for restabelecida.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>A ligação foi interrompida devido a uma desconexão da rede ou a uma falha no início da rede.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>O pedido em segundo plano não é permitido neste momento devido à política da plataforma.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Ao seguir redirecionamentos, foi atingido o limite máximo. Por predefinição, o limite é 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Ao seguir redirecionamentos, a API de acesso à rede detetou um redirecionamento de um protocolo cifrado (https) para um não cifrado (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>A ligação ao servidor proxy foi recusada (o servidor proxy não está a aceitar pedidos).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>O servidor proxy fechou a ligação prematuramente, antes de toda a resposta ser recebida e processada.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>O nome do anfitrião proxy não foi encontrado (nome de anfitrião proxy inválido).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>A ligação ao proxy excedeu o tempo limite ou o proxy não respondeu a tempo ao pedido enviado.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>O proxy requer autenticação para satisfazer o pedido, mas não aceitou nenhuma das credenciais oferecidas (se existirem).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>O acesso ao conteúdo remoto foi negado (semelhante ao erro HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>A operação pedida sobre o conteúdo remoto não é permitida.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>O conteúdo remoto não foi encontrado no servidor (semelhante ao erro HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>O servidor remoto requer autenticação para fornecer o conteúdo, mas as credenciais fornecidas não foram aceites (se existirem).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Era necessário reenviar o pedido, mas isso falhou, por exemplo porque não foi possível ler os dados a carregar uma segunda vez.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Não foi possível concluir o pedido devido a um conflito com o estado atual do recurso.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>O recurso pedido já não está disponível no servidor.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>A API de acesso à rede não pode satisfazer o pedido porque o protocolo é desconhecido.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>A operação pedida é inválida para este protocolo.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>O servidor encontrou uma condição inesperada que o impediu de satisfazer o pedido.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>O servidor não suporta a funcionalidade necessária para satisfazer o pedido.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>O servidor não consegue processar o pedido neste momento.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Foi detetado um erro de rede desconhecido.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Foi detetado um erro de proxy desconhecido.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Foi detetado um erro desconhecido relacionado com o conteúdo remoto.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Foi detetada uma falha no protocolo (erro de análise, respostas inválidas ou inesperadas, etc.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Foi detetado um erro desconhecido relacionado com a resposta do servidor.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Nenhuma opção corresponde a &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Não foi capturado nenhum comando gravável.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>A linha %1 não é válida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>A coluna %1 não é válida.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Não há nenhuma tabela ativa.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Introduza uma célula.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Introduza uma só célula, não um intervalo até ao infinito.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Introduza uma célula válida.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Introduza uma coluna.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Introduza uma só coluna, não um intervalo.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Utilize um só nome de coluna entre aspas.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Introduza uma letra de coluna ou um nome de coluna entre aspas.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Introduza um número de coluna ou um nome de coluna entre aspas.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Introduza uma ou mais colunas.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Há uma coluna vazia entre vírgulas.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Não foi selecionada nenhuma coluna.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Dados de consulta do iniciador do plug-in inválidos.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Não foi fornecida nenhuma consulta do iniciador do plug-in.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Não foi fornecida nenhuma consulta válida do iniciador do plug-in.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Este ficheiro parece conter dados binários.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Se o abrir como CSV, pode ser apresentado conteúdo ilegível. Se o guardar, o ficheiro original pode ser alterado ou danificado.

Pretende abri-lo mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Abrir mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Parece ser um ficheiro %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Pretende importá-lo?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Os seguintes ficheiros podem ser importados.
Pretende importá-los?</translation>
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
        <translation>&amp;Não importar</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Este ficheiro está aberto em Comparar e conciliar colunas. Se o fechar, será removido dessa janela.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Pretende guardar as alterações em %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Não guardar</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Combinação concluída.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mover ficheiro</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>O ficheiro não existe. Guarde-o primeiro.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Não foi possível encontrar o ficheiro de origem em %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Já existe um ficheiro nessa localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Não substituir</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Não foi possível mover o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edição em fluxo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo só de leitura</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>O modo de edição necessita de cerca de %1 MB.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Só estão disponíveis %3 MB de memória.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Pretende abri-lo noutro modo?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Modo de edição em fluxo: necessários: %1 MB. Memória restante: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Modo só de leitura: necessários: %1 MB. Memória restante: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 necessita de cerca de %2 MB.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Só estão disponíveis %1 MB de memória.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Pretende abri-lo no modo só de leitura?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Necessários: %1 MB. Memória restante: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Provavelmente não tem memória suficiente para o abrir em nenhum modo.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Recomenda-se que feche primeiro outros ficheiros ou aplicações.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Modo de edição: necessários: %1 MB. Excesso de memória: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Modo de edição em fluxo: necessários: %1 MB. Excesso de memória: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Modo só de leitura: necessários: %1 MB. Excesso de memória: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Modo de edição em &amp;fluxo</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Modo só de &amp;leitura</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edição</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Este ficheiro já não existe:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Este é um ficheiro grande.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Pode demorar algum tempo a carregar.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Tem a certeza de que pretende abrir a janela de exportação?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Pode demorar algum tempo a carregar e gastar muito papel.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Tem a certeza de que pretende abrir a janela de impressão?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Não abrir</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 já existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>A pasta %1 é só de leitura.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Não foi possível mudar o nome da pasta.

Pasta: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Não foi possível mudar o nome do ficheiro.

Ficheiro: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Motivo: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Ficheiro: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>A pasta é só de leitura, pelo que o ficheiro não pode ser substituído em segurança; guarde-o noutra localização.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Ficheiro %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Ficheiro %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Sem extensão (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 está aberto noutro separador.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Se o substituir, esse separador será fechado.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 célula contém quebras de linha.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 célula contém quebras de linha.</numerusform>
            <numerusform>%1 células contêm quebras de linha.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Não é possível guardar como &lt;b&gt;Só delimitador&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Pode:&lt;br&gt;&lt;br&gt;- Alterar a norma de análise&lt;br&gt;- Substituí-las&lt;br&gt;- Removê-las&lt;br&gt;- Cancelar&lt;br&gt;&lt;br&gt;O que pretende fazer?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Substituir as quebras de linha por:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Substituição personalizada das quebras de linha:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Selecione outra norma de análise:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tudo entre aspas</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Aspas mínimas</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Este ficheiro foi alterado externamente.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Pretende recarregá-lo?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Este ficheiro foi alterado externamente, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>mas tem alterações por guardar.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Pretende recarregar o ficheiro ou ignorar as alterações externas?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Não recarregar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Outro programa eliminou ou moveu este ficheiro.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>As suas alterações continuam abertas. Pretende guardá-las noutro ficheiro?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Mais &amp;tarde</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Este ficheiro em edição em fluxo foi alterado externamente, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Pretende guardar as suas alterações noutro ficheiro ou recarregar o ficheiro e descartá-las?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>O ficheiro em edição em fluxo foi alterado externamente. A recarregar...</translation>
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
        <translation>Comandos de codificação:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comandos de filtro:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comandos de dimensões da tabela:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>Filtro SQL</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>O anfitrião do iniciador não está disponível.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Nenhuma consulta do iniciador de plug-in tem o id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Alterações de células canceladas.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>A aplicar valores de células...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Atualizar automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Perguntar-me o que fazer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorar (não fazer nada).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mês dia ano</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dia mês ano</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Ano mês dia</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Ponto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Introduzir domínio personalizado</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamento quando o ficheiro é alterado externamente:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordem da data:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato de número:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Modo de tratamento de ficheiros:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatório (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tempo (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Selecione o tipo de UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Selecione um tipo de letra:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Selecione um tipo de letra para o editor de texto:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Selecione um domínio de mapas:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Selecione um domínio de motor de pesquisa:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Introduza um endereço web como %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Introduza um domínio de mapas personalizado:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Exemplo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Pode ser incluída a parte do recurso ou da chave do parâmetro, por exemplo &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Opcionalmente, podem ser incluídos o esquema (&lt;b&gt;https://&lt;/b&gt;) e o prefixo do anfitrião web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Introduza um domínio de motor de pesquisa personalizado:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Pode ser incluída a parte do recurso ou da chave do parâmetro, por exemplo &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Se não a incluir, assume-se &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Opcionalmente, podem ser incluídos o esquema (&lt;b&gt;https://&lt;/b&gt;) e o prefixo do anfitrião web (&lt;b&gt;www.&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Incluir a linha de cabeçalho?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Incluir cabeçalho</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Excluir cabeçalho</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Como pretende tratar as linhas de cabeçalho?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>O ficheiro tem várias linhas de cabeçalho. O Markdown só permite uma linha de cabeçalho.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Utilizar só a última linha de cabeçalho</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Criar uma tabela sem cabeçalhos</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Exemplo: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Exemplo: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Exemplo: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Exemplo: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Exemplo: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guia:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• A data/hora de exemplo é a atual, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Ano: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Mês: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• Dia: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Hora: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, só relógio de 24 horas), &lt;b&gt;HH&lt;/b&gt; (05, só relógio de 24 horas)</translation>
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
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; ou &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Utilize aspas duplas para o texto que não deve ser interpretado. O carácter de escape é \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Exemplo: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato detetado automaticamente</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Exemplo: 2020-04-10T08:57:02Z (T e Z opcionais, milissegundos permitidos)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Selecione o formato de origem:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Prima Enter para utilizar o formato detetado automaticamente.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Introduza o formato de data atual:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Milissegundos: &lt;b&gt;z&lt;/b&gt; ou &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Selecione o formato de destino:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Prima Enter para utilizar um formato personalizado.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Exemplo: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Introduza o novo formato de data:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Frações de segundo: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Exemplo: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Exemplo: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Selecione o formato de data/hora atual:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Introduza o formato de data/hora:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Exemplo: 42137.24 ou 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Exemplo: 42137,24 ou 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Assume-se que os números estão atualmente no formato oposto.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Selecione que ficheiro(s) exportar:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Ficheiro atual</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Todos os ficheiros abertos</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Selecione o formato de exportação:</translation>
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
        <translation>Selecione onde guardar o ficheiro:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Selecione onde guardar os ficheiros:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Pastas de origem</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Guardar na pasta</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Ficheiro JSON (*.json);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Ficheiro XML (*.xml);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Exportar ficheiro não guardado</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>O seguinte ficheiro já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Os seguintes ficheiros já existem. Pretende substituí-los?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>O ficheiro foi fechado antes de poder ser exportado.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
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
        <translation>Estes ficheiros seriam exportados para o mesmo ficheiro, pelo que nada foi exportado:</translation>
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
        <translation>%1 -&gt; %2 falhou: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>As seguintes exportações foram realizadas com êxito:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Exportação incompleta</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Não foi possível realizar todas as exportações:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Mostrar os ficheiros exportados no sistema de ficheiros.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>O delimitador pode ter um ou mais carateres.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Para não utilizar delimitador, prima Enter. Todos os dados serão apresentados na coluna 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para tabulação, escreva &lt;b&gt;\t&lt;/b&gt; ou &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para espaço, escreva um espaço ou &lt;b&gt;\s&lt;/b&gt; ou &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Definir delimitador:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Definir codificação:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Definir fim de linha:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Selecione uma opção de análise:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Fechar pasta:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ir para o ficheiro:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Abrir ficheiro recente:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Mudar o nome do ficheiro:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Não foi possível mudar o nome do ficheiro:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Mudar o nome da pasta:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>A pasta de destino não existe.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Já existe uma pasta nessa localização.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nome do ficheiro duplicado:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Escolha um nome diferente do original.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Não foi possível copiar o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>O mesmo texto para todas as células.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Um texto diferente para cada célula.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Exemplo: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Padrão (maiúsculas)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Exemplo: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>Entre chavetas</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Exemplo: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>Entre chavetas (maiúsculas)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Exemplo: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Selecione uma opção para acrescentar:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Selecione uma opção para antepor:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Acrescentar o seguinte texto:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Antepor o seguinte texto:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Para texto, separe com espaços.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Para texto que contenha espaços, coloque-o entre aspas duplas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Para texto que contenha aspas duplas, utilize \ como carácter de escape (ou seja, \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Para números, o primeiro número é o valor inicial. O segundo número é o intervalo.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Acrescentar a seguinte série:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Antepor a seguinte série:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Preencher as células selecionadas com a série:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Selecione o formato:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Prima Enter para 0.0 a 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Escreva um só número para o intervalo de 0.0 até esse número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Intervalo: separe o mínimo e o máximo com &lt;b&gt;-&lt;/b&gt;. Exemplo: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valores individuais: separe com uma vírgula ou um espaço. Exemplo: &lt;b&gt;1.2,3.6,5&lt;/b&gt; ou &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Pode ter vários intervalos. Exemplo: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Não é possível misturar intervalos e valores individuais. Se o tentar, os valores individuais serão ignorados.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Prima Enter para 0 a 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Escreva um só número para o intervalo de 0 até esse número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Intervalo: separe o mínimo e o máximo com &lt;b&gt;-&lt;/b&gt;. Exemplo: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Valores individuais: separe com uma vírgula ou um espaço. Exemplo: &lt;b&gt;1,3,5&lt;/b&gt; ou &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Pode misturar intervalos e valores individuais. Exemplo: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Também pode ter vários intervalos. Exemplo: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Os números são escolhidos segundo uma distribuição uniforme.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Introduza o intervalo ou os valores entre os quais escolher:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primeiro número de ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Tem de ser um número inteiro.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Número total de dígitos:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Tem de ser um número inteiro de 0 a %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Nenhuma linha ou coluna selecionada)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Filtro por padrão</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Utilize padrões de filtro do %1, carateres universais, comparações ou expressões regulares.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Utilize uma cláusula SQL WHERE com os nomes de coluna da última linha de cabeçalho.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Sintaxe do filtro guardado:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Sintaxe do filtro:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; ou &lt;b&gt;G&lt;/b&gt; -&gt; Coluna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Coluna com o nome last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; ou &lt;b&gt;r25&lt;/b&gt; -&gt; Linha 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; ou &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Coluna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Linha 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Coluna ou linha a filtrar:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Só serão mostradas as %1 que correspondam a uma das cadeias de filtro.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colunas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; é o carácter universal.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;abc*&lt;/b&gt; corresponde a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; e &lt;b&gt;&amp;&lt;/b&gt; são os operadores OU e E.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; corresponde a &lt;b&gt;def123abc&lt;/b&gt; ou &lt;b&gt;ghi&lt;/b&gt;, mas não a &lt;b&gt;abc&lt;/b&gt; nem &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NÃO) só corresponde às frases que não cumprem a condição.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;!*abc*&lt;/b&gt; corresponde a &lt;b&gt;def&lt;/b&gt;, mas não a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; e &lt;b&gt;&amp;gt;&lt;/b&gt; são MENOR QUE e MAIOR QUE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;&amp;lt;50&lt;/b&gt; corresponde a &lt;b&gt;30&lt;/b&gt;, mas não a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; e &lt;b&gt;&amp;gt;=&lt;/b&gt; são MENOR OU IGUAL A e MAIOR OU IGUAL A.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;&amp;lt;=50&lt;/b&gt; corresponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;30&lt;/b&gt;, mas não a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; depois de um número também são MENOR OU IGUAL A e MAIOR OU IGUAL A.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;50+&lt;/b&gt; corresponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;70&lt;/b&gt;, mas não a &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre dois números corresponde aos números ENTRE os dois (inclusive).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplo: &lt;b&gt;0-10&lt;/b&gt; corresponde a &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; e &lt;b&gt;10&lt;/b&gt;, mas não a &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Indicadores de prefixo no início do padrão:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: expressões regulares</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: correspondência parcial da célula (não é preciso rodear com &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine os indicadores por qualquer ordem. Os indicadores têm de ser seguidos de um espaço.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Exemplo: &lt;b&gt;/c Red&lt;/b&gt; ou &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; como primeiro carácter utiliza expressões regulares e ignora toda a sintaxe acima.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; é o carácter de escape. Utilize-o para procurar os carateres acima.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;ou seja, &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; ou &lt;b&gt;\#&lt;/b&gt;). Utilize &lt;b&gt;\/&lt;/b&gt; para procurar uma barra quando é o primeiro carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Nota: &lt;b&gt;#&lt;/b&gt; só precisa de escape se for o primeiro carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;A correspondência não diferencia maiúsculas de minúsculas, exceto se for utilizado &lt;b&gt;/c&lt;/b&gt;. As expressões regulares com &lt;b&gt;#&lt;/b&gt; diferenciam maiúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Ver/editar filtro de %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Linha 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Coluna ou linha:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Adicionar novo filtro</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Ver/editar filtro:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Remover filtro:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Escreva uma condição WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Utilize os nomes de coluna da última linha de cabeçalho. Coloque entre aspas os nomes com espaços, como &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Sintaxe suportada: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; e &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplos: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Linha </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Linhas </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Coluna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Colunas </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; ou &lt;b&gt;row1-5&lt;/b&gt; -&gt; Linhas 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; -&gt; Coluna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Linhas 1-5, colunas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Coluna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colunas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Linhas 1-5, colunas 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Linhas/colunas a ocultar:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Colunas a ocultar:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Linhas a ocultar:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Linhas 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Colunas A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Colunas A, C e E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Coluna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colunas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; ou &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Colunas 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Nenhuma linha selecionada)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Introduza só intervalos de linhas)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Nenhuma coluna selecionada)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Introduza só intervalos de colunas)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Não foi possível ler &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Linha 25, coluna atual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; ou &lt;b&gt;8A&lt;/b&gt; -&gt; Linha 8, coluna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; ou &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Linha 25, coluna atual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Coluna 8, linha atual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; ou &lt;b&gt;c8 25&lt;/b&gt; -&gt; Linha 25, coluna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; ou &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Linha 5, coluna com o nome last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; ou &lt;b&gt;row 7&lt;/b&gt; -&gt; Linha 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; ou &lt;b&gt;r7&lt;/b&gt; -&gt; Linha 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Linha 5, coluna com o nome last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; ou &lt;b&gt;7-25&lt;/b&gt; -&gt; Linhas 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Coluna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; ou &lt;b&gt;7A&lt;/b&gt; -&gt; Célula A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Colunas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Linhas 7-9, colunas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Linhas 3-7, colunas B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Vários intervalos</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; ou &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Intervalos até ao infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Coluna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Linha 7, coluna 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Colunas 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Linhas 7-9, colunas 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; O mesmo que r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Vários intervalos</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; ou &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Intervalos até ao infinito</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Célula principal atual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Expande as linhas e colunas até ao fim</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Expande as linhas até ao fim</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Expande as colunas até ao fim</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• As localizações não diferenciam maiúsculas de minúsculas. Utilize aspas duplas ou simples para os nomes de coluna. As palavras m, inf, rinf e cinf são reservadas, seja em maiúsculas ou minúsculas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Separe vários intervalos com vírgulas. São permitidas vírgulas dentro de nomes de coluna entre aspas duplas ou simples.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; ou &lt;b&gt;a&lt;/b&gt; -&gt; Coluna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Coluna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Intervalos de colunas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; ou &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Intervalos de colunas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Várias colunas por nome</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Nenhum intervalo selecionado)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Escreva um separador:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Pode conter vários carateres.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Prima Enter para não utilizar separador.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Escreva &lt;b&gt;\n&lt;/b&gt; para uma quebra de linha.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Escreva &lt;b&gt;\t&lt;/b&gt; para uma tabulação.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Pode ter vários carateres.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Incluir separadores para as células vazias?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Manter os carateres separadores onde existam células selecionadas vazias.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Ignorar as células selecionadas vazias ao construir o valor unido.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Escreva o índice e o número de carateres:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Escreva o índice:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para manter os 4 primeiros carateres, escreva &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para manter todos exceto os 4 últimos carateres, escreva &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para manter os 4 últimos carateres, escreva &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Para manter todos exceto os 4 primeiros carateres, escreva &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separe os números com espaços.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Índices:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Os números positivos são índices a partir da esquerda (o índice do primeiro carácter é 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Os números negativos são índices a partir da direita (o índice do último carácter é -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Número de carateres:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Os números positivos mantêm os carateres à direita do índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Os números negativos mantêm os carateres à esquerda do índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplo: a entrada &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; passa a &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplo: a entrada &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; passa a &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Exemplo: a entrada &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; passa a &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Tem de introduzir um único índice válido.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Tem de introduzir dois números: um índice e um número de carateres.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplicar o conteúdo das células para:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Número de colunas:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Número de linhas:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Número de colunas:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Tem de ser um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Ficheiro atual)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Não foi possível abrir o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Selecione o ficheiro onde procurar os dados:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Prima Enter para o ficheiro atual.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Introduza a coluna-chave de origem:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Para a coluna selecionada, deixe em branco e prima Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Introduza a(s) coluna(s) de valores de origem:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Para todas as colunas exceto a coluna-chave, escreva *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Selecione o ficheiro onde escrever os dados:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Introduza a coluna-chave de destino:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Introduza a coluna de valores de destino:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Para a primeira coluna a seguir à coluna-chave, deixe em branco e prima Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Pretende inserir novas colunas ou substituir as colunas existentes?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Inserir novas colunas</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Substituir as colunas existentes</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Introduza o valor para as células com chaves sem correspondência:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Para as deixar vazias, deixe em branco e prima Enter.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Ir para a célula:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Selecionar até à célula:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Mover para a célula:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Em alternativa, mantenha premida a tecla Shift, clique com o botão esquerdo e arraste as células para outra localização.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Mover para a esquerda da coluna:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Mover para cima da linha:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Ir para a coluna:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Escreva o nome da coluna:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Selecionar intervalo:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Tem de ser um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Definir altura da(s) linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Definir largura da(s) coluna(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Altura de linha inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Largura de coluna inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Definir altura de linha predefinida</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Definir largura de coluna predefinida</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Número mínimo de colunas da tabela:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Número mínimo de linhas da tabela:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Número de colunas de reserva:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Número de linhas de reserva:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Tamanho do tipo de letra da tabela (número inteiro):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Tamanho do tipo de letra do editor de texto (número inteiro):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Número de casas decimais:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Número de colunas de cabeçalho:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Número de linhas de cabeçalho:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Índice da primeira coluna:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Pode ser positivo, negativo ou 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Índice da primeira linha:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Definir largura de coluna predefinida:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Definir altura de linha predefinida:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Definir largura máxima de coluna:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Largura máxima de coluna inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Definir largura máxima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Definir altura máxima de linha:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Altura máxima de linha inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Definir altura máxima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Definir largura mínima de coluna:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Largura mínima de coluna inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Definir largura mínima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Definir altura mínima de linha:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Altura mínima de linha inválida. Introduza um valor de 1 a %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Definir altura mínima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Definir largura das colunas selecionadas:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Definir altura das linhas selecionadas:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Sem filtros guardados</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(perguntar)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Aplicar filtro guardado</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Filtro SQL inválido</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Introduza a linha ou coluna onde este filtro guardado deve ser executado.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Introduza uma linha ou coluna.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Deixe em branco para ser pedida uma localização quando o filtro for executado.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Exemplos:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Executar o filtro guardado em:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Localização do filtro guardado:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Será pedida uma localização ao executar)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Quando este filtro guardado for executado, só serão mostradas as linhas ou colunas que correspondam a uma das cadeias de filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; é o carácter universal. Exemplo: &lt;b&gt;abc*&lt;/b&gt; corresponde a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; e &lt;b&gt;&amp;&lt;/b&gt; são os operadores OU e E. Exemplo: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; corresponde a &lt;b&gt;def123abc&lt;/b&gt; ou &lt;b&gt;ghi&lt;/b&gt;, mas não a &lt;b&gt;abc&lt;/b&gt; nem &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NÃO) só corresponde às frases que não cumprem a condição. Exemplo: &lt;b&gt;!*abc*&lt;/b&gt; corresponde a &lt;b&gt;def&lt;/b&gt;, mas não a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; e &lt;b&gt;&amp;gt;&lt;/b&gt; são MENOR QUE e MAIOR QUE. Exemplo: &lt;b&gt;&amp;lt;50&lt;/b&gt; corresponde a &lt;b&gt;30&lt;/b&gt;, mas não a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; e &lt;b&gt;&amp;gt;=&lt;/b&gt; são MENOR OU IGUAL A e MAIOR OU IGUAL A. Exemplo: &lt;b&gt;&amp;lt;=50&lt;/b&gt; corresponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;30&lt;/b&gt;, mas não a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; depois de um número também são MENOR OU IGUAL A e MAIOR OU IGUAL A. Exemplo: &lt;b&gt;50+&lt;/b&gt; corresponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;70&lt;/b&gt;, mas não a &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre dois números corresponde aos números ENTRE os dois (inclusive). Exemplo: &lt;b&gt;0-10&lt;/b&gt; corresponde a &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; e &lt;b&gt;10&lt;/b&gt;, mas não a &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Os indicadores de prefixo podem alterar a correspondência: &lt;b&gt;/c&lt;/b&gt; diferencia maiúsculas de minúsculas, &lt;b&gt;/r&lt;/b&gt; utiliza expressões regulares e &lt;b&gt;/p&lt;/b&gt; corresponde em qualquer parte da célula. Combine-os por qualquer ordem. Os indicadores têm de ser seguidos de um espaço, como em &lt;b&gt;/c Red&lt;/b&gt; ou &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; como primeiro carácter continua a utilizar expressões regulares como antes e ignora toda a sintaxe acima.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; é o carácter de escape. Utilize-o para procurar os carateres acima (ou seja, &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; ou &lt;b&gt;\#&lt;/b&gt;). Utilize &lt;b&gt;\/&lt;/b&gt; para procurar uma barra quando é o primeiro carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Nota: &lt;b&gt;#&lt;/b&gt; só precisa de escape se for o primeiro carácter. &lt;b&gt;/&lt;/b&gt; só precisa de escape se for o primeiro carácter e, caso contrário, fosse lido como indicadores, como em &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;A correspondência não diferencia maiúsculas de minúsculas, exceto se for utilizado &lt;b&gt;/c&lt;/b&gt;. As expressões regulares com &lt;b&gt;#&lt;/b&gt; continuam a diferenciar maiúsculas de minúsculas como antes.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Padrão do filtro guardado:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>A tabela para a qual este filtro foi aberto está fechada.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Abra uma tabela para filtrar.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>A aplicar o filtro SQL...</translation>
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
        <translation>• Por exemplo: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; ou &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Prima Enter ou escreva &lt;b&gt;\t&lt;/b&gt; para uma tabulação.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Selecione uma opção de divisão:</translation>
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
        <translation>Escreva um delimitador:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Prima Enter para não utilizar delimitador. Cada carácter será separado.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Separe os números com espaços.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Escreva os índices:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Exemplo: a entrada &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; passa a &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Tem de introduzir um índice válido (ou vários).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Número de linhas (ou colunas; veja os exemplos abaixo):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 linhas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 colunas</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Número de colunas (ou linhas; veja os exemplos abaixo):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 colunas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; ou &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 linhas</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nenhuma forma definida)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>column</source>
        <translation>coluna</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Selecione o formato de análise:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Detetar formato automaticamente</translation>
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
        <translation>Inserir ou substituir?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Inserir novas colunas</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Substituir os dados existentes</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Selecione o formato de colagem:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Tabela (ignorar células em branco)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Texto simples (uma só coluna)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Selecione um tema:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Tema claro predefinido:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Tema escuro predefinido:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Selecione um idioma:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>A procurar células vazias...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Novo ficheiro:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Nova pasta:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Já existe um ficheiro ou uma pasta nessa localização.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Não foi possível criar o ficheiro.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecione um ou mais ficheiros para abrir.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Ficheiros de tabela (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Não eliminar</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Não foi possível eliminar o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>A localizar...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Não foi possível encontrar a pasta de dados da aplicação.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Não foi possível criar a pasta de dados da aplicação.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Não foi possível abrir a pasta de dados da aplicação.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Política de BOM para ficheiros Unicode existentes:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Manter o estado atual do BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Escrever sempre o BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nunca escrever o BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escrever BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Não escrever BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Política de BOM para novos ficheiros UTF-8:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Política de BOM para novos ficheiros UTF-16 e UTF-32:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Posição do painel da consola:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Posição do painel de análise de dados:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Posição do painel do editor de texto:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar ajuste automático da largura da coluna</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar ajuste automático da altura da linha</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Utilizar DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Utilizar o servidor de depuração do PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Configurar a depuração</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Configuração da depuração:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>O comando de terminal selecionado não tem sintaxe.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Não foi possível abrir o terminal.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>O terminal está ocupado a executar outro comando.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Efetuar %1 substituição em %2 ficheiros?</numerusform>
            <numerusform>Efetuar %1 substituições em %2 ficheiros?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Não substituir</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>A preparar as edições do script...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Dados de operações de script inválidos: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Nenhuma tabela ativa.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Nenhum modelo ativo.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Já está em curso outra operação de células.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>O script terminou um grupo de anulação que não estava aberto.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Dados de escritas do plug-in inválidos: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Dados de comando de script inválidos.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>Falta o nome do comando nos dados do comando de script.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Comando de script desconhecido: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>O iniciador foi cancelado.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>O comando não foi concluído.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>A edição do script foi cancelada.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Executar script: redimensionar linha(s)/coluna(s)</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Dados de operação de filtro do script inválidos: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>A operação de filtro do script não é válida para o estado atual da tabela.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Já está ativo um grupo de anulação do script.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>O valor de %1 tem de ser true ou false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>O valor de %1 tem de ser um número inteiro de, pelo menos, %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>O valor de %1 tem de ser um número inteiro.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Falha no acesso à definição: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Dados de definição do script inválidos.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Definição de script desconhecida: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Ação de definição de script desconhecida.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Codificação desconhecida.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Norma de análise desconhecida.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Fim de linha desconhecido.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Ordem de data desconhecida.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Modo de tratamento de ficheiros desconhecido.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Formato de número desconhecido.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Definição de tabela não suportada.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Política de BOM desconhecida.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Idioma desconhecido.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Comportamento de atualização desconhecido.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Tipo de UUID desconhecido.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Tipo de letra desconhecido: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Tema desconhecido: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Posição de painel desconhecida.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>A combinação não produziu nenhum resultado.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinação cancelada.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>A combinação não produziu nenhuma tabela.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Não foi possível abrir o resultado da combinação.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>A abrir a tabela combinada...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Não foi possível iniciar o editor de texto externo &quot;%1&quot;. Escolha outro na definição &quot;Editor de texto externo&quot;.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Parar a gravação da macro</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Gravação de macro</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Parar a gravação da macro atual?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continuar gravação</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>O comando Parar gravação de macro não está disponível.</translation>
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
        <translation>Análise do ficheiro - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Abrir ou fechar a barra lateral (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Abrir ou fechar as propriedades do ficheiro (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>A executar a consulta SQL...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Edição em fluxo</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Só de leitura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edição</translation>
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
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitador: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitadores (carregar, guardar): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Transposta</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Soma: -      Média: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Soma: ...    Média: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Selecionado: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">célula</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">células</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Selecionado: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Seleção: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Comprimento da célula: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>A gravar...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>Falta o caminho do ficheiro na operação open_table do script.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>A matriz de entradas de set_values tem de conter objetos.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Operação de script não suportada: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Não foi possível criar o comando de script &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>A operação de script &quot;%1&quot; não é válida para o estado atual da tabela.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Dados sort_data do script inválidos.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Dados sort do script inválidos.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Direção de duplicação do script inválida.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Tipo de fim de linha do script inválido.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Tipo de codificação do script inválido.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Norma de análise do script inválida.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Dados de operação de redimensionamento do script inválidos.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>A seleção do script tem uma célula principal inválida.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>A célula principal da seleção do script tem de identificar uma só célula.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>A célula principal da seleção do script está fora da seleção.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Erro interno de intervalo do script.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>A operação de script &quot;%1&quot; tem dados &quot;%2&quot; inválidos.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Abrir ficheiro &amp;recente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opções de gravação</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informações de localização do ficheiro</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dados</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inserir</translation>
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
        <translation>&amp;Transpor</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>M&amp;aiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Várias células</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>Manipulação de te&amp;xto</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Seleção</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Tamanho da &amp;tabela</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Tamanho da &amp;grelha</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Aspeto da grelha</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Etiquetas de linhas e colunas</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Cabeçalhos</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Quadros</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir para</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Contacte-nos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 linha</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 linha</numerusform>
            <numerusform>%1 linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 coluna</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 coluna</numerusform>
            <numerusform>%1 colunas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 célula</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 célula</numerusform>
            <numerusform>%1 células</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleção: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Seleção: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Combinar ficheiros - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Ficheiros a combinar</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opções de combinação</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Pré-visualização do resultado</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Adicione pelo menos dois ficheiros para começar a configurar a combinação.</translation>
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
        <translation>A cancelar a combinação...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Colunas (marque as colunas-chave)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>As colunas realçadas estão presentes no ficheiro selecionado. Marque as colunas que identificam os registos correspondentes entre ficheiros.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Seleção de registos</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Controla que registos com chave aparecem no resultado combinado. Desativado até ser marcada pelo menos uma coluna-chave.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>União</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Incluir todos os registos cuja chave apareça em qualquer um dos ficheiros selecionados.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Interseção</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Incluir só os registos cuja chave apareça em todos os ficheiros selecionados.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordem das linhas</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Pelos ficheiros tal como listados</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordem ascendente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordem descendente</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflitos de colunas</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Controla como são tratadas as colunas não-chave com o mesmo nome. Desativado até ser marcada pelo menos uma coluna-chave.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Incluir todas as colunas</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Manter cada coluna de origem e adicionar uma etiqueta de ficheiro para que os nomes de coluna duplicados continuem separados.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Combinar as colunas com o mesmo nome numa só coluna de saída, unindo os valores de texto não vazios.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Escolher um</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Combinar as colunas com o mesmo nome numa só coluna de saída, escolhendo um valor não vazio segundo a regra selecionada.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Tratamento especial de números</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Quando todos os valores em conflito forem números, combiná-los com o cálculo numérico selecionado em vez do tratamento como texto.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Colocar a etiqueta de ficheiro antes do nome original da coluna.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Colocar a etiqueta de ficheiro depois do nome original da coluna.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Utilizar o nome de cada ficheiro de origem como etiqueta das colunas duplicadas.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Utilizar a posição do ficheiro de origem na lista como etiqueta das colunas duplicadas.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separar com:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Texto inserido entre a etiqueta de ficheiro e o nome original da coluna.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Texto utilizado para unir vários valores não vazios numa coluna combinada.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Ficheiro preferido</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Utilizar o valor do ficheiro selecionado quando existir e, caso contrário, o primeiro valor não vazio.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Ficheiro de origem preferido para os conflitos de Escolher um.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Primeiro não vazio</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Utilizar o primeiro valor não vazio pela ordem da lista de ficheiros.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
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
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Cálculo numérico utilizado quando todos os valores em conflito são números.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parâmetros do ficheiro atual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norma de análise:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Linhas de cabeçalho:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Pré-visualização do ficheiro atual</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Pré-visualização do ficheiro atual - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (truncado)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> Foi omitida %1 linha com uma chave repetida.</numerusform>
            <numerusform> Foram omitidas %1 linhas com uma chave repetida.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Adicione pelo menos dois ficheiros para pré-visualizar a combinação.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Erro na pré-visualização: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(O resultado final pode ser diferente, pois os ficheiros foram truncados para a pré-visualização)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Pré-visualização atualizada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecione pelo menos dois ficheiros para combinar.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>A combinar...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>A combinação falhou.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinação cancelada.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>A combinar ficheiros...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Iniciador</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 não é um tipo de ficheiro suportado.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 já está na lista.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Adicionado %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Selecionar ficheiros a combinar</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Ficheiros suportados (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Adicionar ficheiros a combinar</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Escolha entre os separadores abertos, os recentes ou as pastas da barra lateral.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Movido %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Removido %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Remover este ficheiro</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>A preparar o carregamento do ficheiro...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>A carregar...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>A preparar a gravação do ficheiro...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>A guardar...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Iniciador de comandos</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variância</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Copiar células selecionadas</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Copiar toda a tabela</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total geral</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizar separadores de milhares</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total geral</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Cabeçalhos à esquerda</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Cabeçalhos no topo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adicionar colunas selecionadas</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Trocar esquerda e topo</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variância</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desvio padrão</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>A calcular a tabela dinâmica...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>O cálculo da tabela dinâmica foi interrompido.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Preencha a lista Dados para ver tabelas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Utilize o botão &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adicionar colunas selecionadas</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selecione pelo menos uma das medidas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Selecione também pelo menos uma das medidas.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Não foi indicado nenhum nome de ficheiro.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; é uma cadeia de ligações que não termina.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>A ABI do plug-in não corresponde a esta aplicação (revisão necessária %1). Recompile ou atualize o plug-in.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>As revisões de ABI do manifesto e do binário do plug-in não coincidem.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>O plug-in foi compilado para outro sistema operativo.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>O plug-in não contém a arquitetura de CPU da aplicação (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>O plug-in utiliza definições do ambiente de execução de C++ incompatíveis. Recompile-o com as ferramentas da aplicação.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>O plug-in requer um ambiente de execução do Qt incompatível (%1; ambiente da aplicação %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Os modos debug/release do plug-in e da aplicação não coincidem.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Versão mínima da aplicação inválida nos metadados do plug-in.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Requer o Zelbrix %1 ou posterior.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Diferenciar maiúsculas de minúsculas (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Expressões regulares (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Só palavras inteiras (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Fechar (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar seguinte</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Localizar tudo</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Substituir seguinte</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Substituir anterior</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Não foram encontradas correspondências.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>Foi encontrada 1 correspondência:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>Foi encontrada %n correspondência:</numerusform>
            <numerusform>Foram encontradas %n correspondências:</numerusform>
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
        <source>Failed to create destination directory: </source>
        <translation>Não foi possível criar a pasta de destino: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Não foi possível criar a pasta de destino: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Não foi possível remover o ficheiro existente: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Não foi possível abrir o ficheiro de origem &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Não foi possível abrir o ficheiro de destino &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Não foi possível ler o ficheiro &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Não foi possível escrever o ficheiro &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Instalação do plug-in cancelada.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>A pasta de origem não existe: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Não foi possível criar a pasta partilhada do Python: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Não foi possível criar a pasta de marcas de desinstalação de plug-ins: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Não foi possível escrever a marca de desinstalação do plug-in: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Não foi possível marcar o plug-in para remoção: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Não foi possível remover a pasta: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Não foi possível remover o ficheiro: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Não foi possível criar uma pasta temporária.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Não foi possível extrair o pacote: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>Falta o manifest.json no pacote.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json inválido.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>Falta o plugin_id no manifest.json.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>plugin_id inválido no manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Falha na validação da assinatura: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Não foi possível copiar os ficheiros do plug-in: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Não foi possível mover &apos;%1&apos; para &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Não foi possível instalar os ficheiros partilhados do Python: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Não foi possível criar a pasta de configuração do plug-in.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Os ficheiros do plug-in foram instalados, mas não foi possível carregá-lo.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Falta a capacidade python no pacote de dependência do Python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Falta o conteúdo python no pacote de dependência do Python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Não foi possível instalar os metadados da dependência do Python: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Não são permitidas ligações simbólicas nos pacotes de plug-ins: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Falta a biblioteca esperada do plug-in: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Não é possível carregar a biblioteca esperada do plug-in: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Os plug-ins estão desativados nesta sessão.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Ignorado após um arranque de plug-ins interrompido. Selecione Tentar novamente para voltar a tentar.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Não foi possível escrever o registo de recuperação do arranque de plug-ins.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>O plug-in não implementa a interface de plug-ins do %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Não foi possível criar a instância do plug-in.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Não foi possível converter o objeto do plug-in para a interface de plug-ins do %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Já está carregado um plug-in com o nome &quot;%1&quot; a partir de %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Falha na inicialização do plug-in.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>O plug-in não foi encontrado.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Não foi possível limpar o registo de recuperação do arranque de plug-ins.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Não foi possível carregar o plug-in.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Aviso: este plug-in não pode ser executado até o pacote Dependência do Python ser instalado.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Desativado: falha na validação da assinatura ou do hash dos ficheiros do plug-in.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Desativado: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Dependência do Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Ambiente de execução do Python incorporado e ficheiros de suporte do Python partilhados, utilizados pelos plug-ins baseados em Python.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Um plug-in de exemplo que demonstra o sistema de plug-ins do %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Adiciona ao %1 fórmulas baseadas em Python para que os utilizadores possam calcular valores diretamente nas células.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Adiciona ao %1 scripts baseados em Python com consultas do iniciador e acesso aos comandos de anulação.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Comandos de terminal</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Adiciona ao %1 comandos de terminal reutilizáveis para que os fluxos de trabalho da shell possam ser iniciados a partir do contexto da tabela atual.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Plug-in não encontrado: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Não foi possível remover os ficheiros partilhados do Python: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Não foi possível remover a pasta de configuração do plug-in: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Não é possível abrir o ficheiro para verificação do hash: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>O hash não corresponde em: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Caminho não seguro em hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Entrada do sistema de ficheiros não suportada no pacote do plug-in: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Caminho de ficheiro não seguro no pacote do plug-in: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Não foi possível remover o ficheiro de cache de bytecode do Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>Falta um ficheiro assinado no pacote do plug-in: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>Existe um ficheiro não assinado no pacote do plug-in: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>A biblioteca esperada do plug-in não está assinada: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Falta o signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json inválido.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>Falta o campo signature no signature.json.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Falta o hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Falha na verificação da assinatura Ed25519.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json inválido.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>Não há ficheiros listados em hashes.json.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Manifesto do plug-in inválido.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>O plug-in não implementa a interface de plug-ins do Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>Falta o manifest.json na raiz do pacote do plug-in.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Não chegaram dados durante %1 segundos.</translation>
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
        <translation>Instale e faça a gestão de plug-ins. As ações dos plug-ins carregados aparecem em Ferramentas e no painel Utilitários. Arraste e largue ficheiros ou clique em Instalar a partir de ficheiro.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar a partir de ficheiro...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Instalar um plug-in a partir de um ficheiro</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Transferir plug-ins...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Transferir plug-ins do catálogo do %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Plug-ins instalados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 disponível)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Está instalada a versão %1. Está disponível a versão %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Ver documentação</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Documentação indisponível</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Tentar carregar novamente este plug-in</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Sem atualizações disponíveis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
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
        <translation>Confirmar desinstalação</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Tem a certeza de que pretende desinstalar o plug-in &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Selecionar pacote de plug-in</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Pacotes de plug-in (*.zbrx-plugin *.zbrx-dependency);;Todos os ficheiros (*)</translation>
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
        <translation>Plug-in de scripts</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Plug-in de fórmulas</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Comando de terminal</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Plug-in de comandos de terminal</translation>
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
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; não designa nenhuma pasta de plug-in.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>A pasta de configuração é desconhecida.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>Já existe uma cópia de segurança diferente em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferências - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opções de extensões de ficheiro</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>A pré-visualização mostra as primeiras %1 das %2 páginas; são todas impressas.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Não foi possível criar um ficheiro PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Verifique se a pasta existe e se tem permissões de escrita nela.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Não foi possível iniciar a impressão.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Verifique a ligação e as definições da impressora.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Ocorreu um erro desconhecido ao criar o PDF.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF criado</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>O ficheiro PDF foi criado com êxito.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Pretende abrir o ficheiro ou a pasta que o contém?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>A exportar para PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>A imprimir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeis</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Tamanho da página:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margens:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir para ficheiro (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordem inversa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Ficheiro de saída:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Margem longa (vertical)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Margem curta (horizontal)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Frente e verso:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervalo de impressão</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Intervalo de páginas:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Exemplo: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Linhas selecionadas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colunas selecionadas</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Só a seleção:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opções de CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Cabeçalhos:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Cabeçalhos de linha</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Cabeçalhos de coluna</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etiquetas de linha</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etiquetas de coluna</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Linhas da grelha:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linhas da grelha das linhas</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linhas da grelha das colunas</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrar na página:</translation>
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
        <translation>Diversos:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Título do ficheiro</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Por linhas</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Por colunas</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordem das páginas:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar ficheiro PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Ficheiros PDF (*.pdf);;Todos os ficheiros (*)</translation>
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
        <translation>Não foi possível iniciar o processo do Python: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Instale o Python 3 ou adicione-o ao PATH; depois feche este separador e inicie novamente a consola.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>O processo do Python terminou.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiar toda a saída</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Limpar o histórico de comandos</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiar o histórico de comandos</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Guardar a saída num ficheiro...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Guardar saída</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Ficheiros de texto (*.txt);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Não foi possível guardar a saída em %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(tabela vazia)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Não foi selecionado nenhum ficheiro para a coluna A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Não foi selecionada nenhuma coluna para A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Não foi selecionado nenhum ficheiro para a coluna B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Não foi selecionada nenhuma coluna para B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinação cancelada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecione pelo menos dois ficheiros para combinar.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>A combinação requer pelo menos dois ficheiros válidos.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Esta configuração de combinação não produziu nenhuma linha.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Ficheiro não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Não foi possível escrever o resultado da combinação: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Não foi possível criar o ficheiro de resultado da combinação: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Não foi possível finalizar o ficheiro de resultado da combinação: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>O nome de coluna entre aspas está incompleto.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Não foi possível interpretar &quot;%1&quot; como célula, linha ou coluna.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>O intervalo está incompleto.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Utilize um nome de coluna entre aspas sozinho ou com um número de linha.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Utilize um número de linha com o nome de coluna entre aspas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>O nome de coluna &quot;%1&quot; está duplicado.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>O nome de coluna &quot;%1&quot; não foi encontrado.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>A linha %1 não é válida.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Essa coluna não é válida.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>A coluna %1 não é válida.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Um elemento infinito isolado precisa de um início finito.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Um intervalo precisa de um início finito.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Os intervalos de linha para coluna não são suportados.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Esse intervalo não é suportado.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Utilize um intervalo de linhas e um intervalo de colunas.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Não há nenhuma tabela ativa.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Introduza um intervalo.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Há um intervalo vazio entre vírgulas.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Utilize uma célula, linha ou coluna, ou duas delas separadas por um espaço ou &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Intervalo inválido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Célula %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Linha %1, colunas %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Linhas %1, coluna %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Linhas %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Linhas %1, colunas %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colunas %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Alterações de células canceladas.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Os dados set_cells têm de ser uma matriz.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>A matriz set_cells tem de conter objetos.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Cada entrada de set_cells tem de conter valores row e col válidos.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Os dados set_cells não podem conter coordenadas duplicadas.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Coordenadas de intervalo do script inválidas.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Tipo de filtro do script inválido.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Os filtros do script requerem intervalos de linhas ou colunas.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Falta o objeto de intervalo.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Intervalo do script inválido.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Falta o intervalo do script.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Tipo de intervalo do script inválido.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Já está em curso uma gravação de macro.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Não está em curso nenhuma gravação de macro.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Não foi possível migrar o ficheiro de configuração: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Migração da configuração</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Uma migração da configuração não concluída já não correspondia aos ficheiros de configuração. Foi posta de parte em %1 e os ficheiros ficaram como estavam.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Foi posto de parte como %2 e o programa inicia com as predefinições desse ficheiro.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Não foi possível concluir a migração da configuração. Os seus ficheiros originais foram preservados.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Já existe um item com o nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Não foi possível pôr de parte o ficheiro ilegível &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Não foi possível criar a pasta de configuração da aplicação.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>O ficheiro ilegível &quot;%1&quot; foi guardado como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Introduza uma condição SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 requer exatamente um argumento no carácter %2.</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 requer exatamente %2 argumentos no carácter %3.</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 requer pelo menos %2 argumentos no carácter %3.</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 requer de %2 a %3 argumentos no carácter %4.</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>A condição é demasiado longa: pode ter no máximo %1 termos e operadores.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Elemento inesperado &apos;%1&apos; no carácter %2.</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Condição aninhada demasiado profundamente no carácter %1.</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Esperava-se NULL depois de IS no carácter %1.</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Esperava-se AND na expressão BETWEEN no carácter %1.</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Esperava-se &apos;(&apos; depois de IN no carácter %1.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Esperava-se &apos;)&apos; depois da lista IN no carácter %1.</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Operador não suportado &apos;%1&apos; no carácter %2.</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Função não suportada &apos;%1&apos; no carácter %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Esperava-se &apos;)&apos; depois dos argumentos de %1 no carácter %2.</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Esperava-se &apos;)&apos; no carácter %1.</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Número inválido &apos;%1&apos; no carácter %2.</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Esperava-se um valor, um nome de coluna ou uma expressão no carácter %1.</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>O nome de coluna &apos;%1&apos; é ambíguo. Utilize um nome de cabeçalho único.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Coluna desconhecida &apos;%1&apos;. Os nomes de coluna vêm da última linha de cabeçalho.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Literal de cadeia não terminado no carácter %1.</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Identificador entre aspas não terminado no carácter %1.</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Carácter inesperado &apos;%1&apos; no carácter %2.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>A calcular o
histograma...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Separador %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>O cabeçalho do instantâneo de recuperação é demasiado grande.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operação de recuperação cancelada.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>O instantâneo de recuperação está danificado ou utiliza um formato não suportado.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Não foi possível escrever o ficheiro de recuperação por completo.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Ficheiro de recuperação &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Não foi possível bloquear o ficheiro de recuperação para escrita: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Não foi possível substituir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Não foi possível abrir o ficheiro para escrita: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Não foi possível eliminar o ficheiro de recuperação: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>A lista de ficheiros de recuperação contém uma localização inválida.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>O instantâneo de recuperação contém uma localização de ficheiro inválida.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Não foi possível ler a lista de ficheiros de recuperação.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Não foi possível criar a pasta de recuperação.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>O instantâneo de recuperação contém dados de tabela inválidos.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Não foi possível concluir a operação de recuperação.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Já está em curso uma operação de recuperação.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Janela de recuperação</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Falta a cópia deste documento não guardado. Não é possível restaurá-lo.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Não foi possível guardar a preferência de arranque da janela de recuperação.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Não foi possível abrir o documento recuperado.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>A recuperar o documento...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Feche %1 antes de o substituir.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Guardar instantâneo de recuperação automaticamente</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Operação de recuperação cancelada.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>A preservar a origem da recuperação...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>O ficheiro foi guardado, mas não foi possível atualizar o seu instantâneo de recuperação.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>A mover os ficheiros de recuperação...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>A guardar o instantâneo de recuperação...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Não foi possível carregar os dados de origem.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Os dados de origem foram alterados desde que este instantâneo de recuperação foi criado. Os ficheiros de recuperação foram mantidos.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>O instantâneo de recuperação contém dimensões de tabela inválidas.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Este ficheiro está aberto com alterações por guardar. Feche-o antes de aplicar uma decisão de recuperação.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Janela de recuperação</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Não foram encontrados instantâneos de recuperação.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Hora do instantâneo</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Para os ficheiros marcados:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Manter só a versão recuperada. Eliminar o último ficheiro guardado.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Manter só a última versão guardada. Eliminar o seu instantâneo de recuperação.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Manter ambas as versões. Utilizar o nome original para a versão recuperada.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>Será acrescentado &quot;before_recovery&quot; ao nome da última versão guardada.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Manter ambas as versões. Utilizar o nome original para a última versão guardada.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>Será acrescentado &quot;recovered&quot; ao nome da versão recuperada.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Ficheiros recuperados</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Últimos ficheiros guardados</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Para os documentos não guardados marcados:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Abrir numa tabela não guardada.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Descartar.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Mostrar esta janela ao iniciar, quando aplicável.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Falta o ficheiro original. Os seus dados de recuperação continuam disponíveis.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(documento não guardado)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>O Zelbrix não foi fechado corretamente e foram encontrados os seguintes instantâneos de recuperação. Como pretende tratá-los?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Os ficheiros de recuperação destes documentos serão eliminados. Tem a certeza?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>As últimas versões guardadas destes ficheiros serão eliminadas e substituídas pelas versões recuperadas. Tem a certeza?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Estes ficheiros têm vários instantâneos pendentes. As versões recuperadas serão guardadas como ficheiros separados e os originais serão mantidos.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Substituir as versões guardadas</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Eliminar os ficheiros de recuperação</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Aplicado a %1 de %2 itens selecionados.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>A recuperação foi cancelada.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Passe o ponteiro sobre um nome de ficheiro para ver os detalhes.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Feche %1 antes de o substituir.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Não foi possível fechar o ficheiro para a recuperação.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>O destino já existe: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Não foi possível preservar o último ficheiro guardado: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Não foi possível guardar o ficheiro recuperado: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>O ficheiro recuperado foi guardado, mas não foi possível eliminar a versão anterior: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>A eliminar os ficheiros de recuperação...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>A recuperar o ficheiro...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; ocupa mais de %2 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>A pasta temporária não está disponível.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Não foi possível bloquear a pasta temporária &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Introduza um valor.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; não é um número inteiro válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; não é um número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; não é uma localização de célula válida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; não é um intervalo válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; não é um nome de coluna válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; não é um número de linha válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; não é uma letra de coluna válida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; não é um número de coluna válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; não é válido.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>O validador de consulta personalizado falhou.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erro de validação</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>O valor não cumpre os critérios necessários.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Número inteiro inválido</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Número inválido</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Gestor de scripts</translation>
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
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Sem ajuste automático</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Não diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detetar</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Não detetar</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Esbatido</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Não esbatido</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Fixado</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Não fixado</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Realçado</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Não realçado</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Não ignorar</translation>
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
        <translation>Mantido</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Não mantido</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Não sombreado</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visível</translation>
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
        <translation>Não ajustar</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Não suprimir</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Não sincronizar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Não escrever</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Norma de análise</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fim de linha</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escrever BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Guardar com delimitadores finais</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ignorar transposição da tabela ao guardar</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Política de BOM para ficheiros Unicode existentes</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Política de BOM para novos ficheiros UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Política de BOM para novos ficheiros UTF-16 e UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamento quando o ficheiro é alterado externamente</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Editor de texto externo</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Guardar após cada edição</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminar linhas/colunas excedentes ao guardar</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Guardar instantâneo de recuperação automaticamente</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Sugestão automática ao editar</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Modo de tratamento de ficheiros</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Manter ordenação e filtros ao atualizar o ficheiro</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Deixar o painel do editor de células consumir as teclas de navegação</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Ordenação com diferenciação de maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formato de número</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordem de data</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Tipo de UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de separadores</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Mostrar painel de utilitários</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Mostrar painel do editor de texto</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Mostrar painel de análise de dados</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Mostrar painel da consola</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Mostrar painel do editor de células</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Mostrar ficheiros abertos na barra lateral</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Mostrar pastas na barra lateral</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Posição do painel do editor de texto</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Posição do painel de análise de dados</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Posição do painel da consola</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Ajustar à linha após deslocamento</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Ajustar à coluna após deslocamento</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Mostrar espaços em branco</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Manter o estado do editor entre sessões</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Número mínimo de linhas da tabela</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Número mínimo de colunas da tabela</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Número de linhas de reserva</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Número de colunas de reserva</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Altura de linha predefinida</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Largura de coluna predefinida</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Ajustar automaticamente a altura da linha</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Ajustar automaticamente a largura da coluna</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Altura mínima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Largura mínima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Altura máxima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Largura máxima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Sombrear linhas alternadas</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Sombrear colunas alternadas</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Realçar a linha da célula principal selecionada</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Realçar a coluna da célula principal selecionada</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Esbater fora da região de dados</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Mostrar etiquetas de coluna</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Mostrar etiquetas de linha</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Índice da primeira linha</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Índice da primeira coluna</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Representar colunas como letras</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Número de linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Número de colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Realçar linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Realçar colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Fixar linhas de cabeçalho</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Fixar colunas de cabeçalho</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Sincronizar quadros</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Tema claro predefinido</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Tema escuro predefinido</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Tipo de letra da tabela</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Tamanho do tipo de letra da tabela</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Tipo de letra do editor de texto</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Tamanho do tipo de letra do editor de texto</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motor de pesquisa</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mapa online</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Ativar a procura de atualizações</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Detetar tipo de ficheiro importado ao abrir o ficheiro</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Suprimir avisos de ajuste automático</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Limite de memória do histórico de anulação (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Mês dia ano</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dia mês ano</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Ano mês dia</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Manter o estado do BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Escrever sempre</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Nunca escrever</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edição em fluxo</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo só de leitura</translation>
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
        <translation>Separador de registos</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escrever BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Não escrever BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Ponto decimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Vírgula decimal (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Atualizar automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Perguntar-me o que fazer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorar (não fazer nada).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatório (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tempo (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Definições globais</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>As definições globais aplicam-se imediatamente a todos os ficheiros.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Definições predefinidas das tabelas</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>As definições predefinidas das tabelas só se aplicam aos ficheiros abertos a partir de agora.&lt;br&gt;Para alterar as definições do ficheiro atual, utilize o painel Propriedades do ficheiro.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do ficheiro</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Repor as definições predefinidas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Repor os valores predefinidos de todas as definições?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Repor</translation>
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
        <translation>Adicionar atalho</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Editar atalho</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Prima o atalho pretendido e, em seguida, clique em Guardar.</translation>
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
        <translation>Espaço</translation>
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
        <translation>Retrocesso</translation>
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
        <translation>Adicionar atalho alternativo</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Clique para gravar este atalho</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Editar este atalho</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Eliminar este atalho</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Para editar, clique num atalho. Adicione mais com o botão &quot;+&quot;. Elimine com &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Repor os atalhos predefinidos</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Sem conflitos</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>A mostrar conflitos (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Mostrar conflitos (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Mostrar só os comandos com conflitos de atalhos.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Não foram encontrados conflitos de atalhos. Clique para voltar à lista completa de atalhos.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Não foram encontrados conflitos de atalhos.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Atalho inválido: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Repor os atalhos predefinidos de todos os comandos?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Repor</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Os seguintes atalhos aparecem em vários comandos.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Se não forem resolvidos, estes atalhos não funcionarão em nenhum dos comandos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Pretende fechar mesmo assim ou ficar e corrigi-los?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Ficar e corrigir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Fechar todos os outros ficheiros</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Fechar todos os ficheiros acima</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Fechar todos os ficheiros abaixo</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Mudar o nome da pasta</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Mostrar pasta no sistema de ficheiros</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Abrir terminal na pasta</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Remover pasta da barra lateral</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ficheiros abertos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ocultar ficheiros abertos</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Mostrar ficheiros abertos</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ocultar pastas</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mostrar pastas</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Não há nenhuma tabela de origem para dividir.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Não foi fornecida nenhuma pasta de saída.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Não foi possível criar a pasta de saída: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>A divisão não produziu nenhum ficheiro de saída.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Não foi possível escrever o ficheiro dividido: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Divisão cancelada.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Em branco)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Não numérico</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Dividir ficheiro - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selecionar coluna</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Escreva o nome da coluna:</translation>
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
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nenhuma)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Exemplo: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Assume-se 0 se não for indicado explicitamente.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Entre parênteses)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Divisão em partes iguais</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Intervalos</translation>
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
        <translation>Colunas</translation>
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
        <translation>Número de ficheiros</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Linhas por ficheiro</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Colunas por ficheiro</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Coluna a avaliar:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Escolher...</translation>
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
        <translation>Sempre que muda</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combinar entradas com o mesmo valor</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definir explicitamente (separar com espaço ou vírgula)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Número de letras por grupo</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Número de divisões</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Linhas iniciais (separar com espaço ou vírgula):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Utilizar linhas selecionadas</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Colunas iniciais (separar com espaço ou vírgula):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Utilizar colunas selecionadas</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Linhas em branco</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Coluna:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>É igual a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Ação posterior</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Abrir os ficheiros após a divisão</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nomes de ficheiro</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerados</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Por índices de linha/coluna</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Por grupo</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Por linhas</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Por colunas</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Onde colocar o texto adicionado</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parâmetros do ficheiro</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Herdar os parâmetros do ficheiro original</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fim de linha:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norma de análise:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Número de divisões de linhas</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Número de divisões de colunas</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Esta dimensão</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Definições de divisão inválidas</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>As definições de divisão são inválidas; se continuar, não haverá divisões para %1.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Os seguintes ficheiros já existem:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;O que pretende fazer?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Substituí-lo</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Substituí-los</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Acrescentar um número</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Falha na divisão</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Não há nenhuma tabela de origem disponível.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Não foi possível executar a divisão.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>A divisão não produziu nenhum ficheiro de saída.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>A dividir o ficheiro...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Filtros guardados</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Substituir filtro guardado</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Já existe um filtro com o nome &quot;%1&quot;. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Não foi possível mudar o nome do filtro.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Ir para o filtro:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Sem filtros guardados</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Novo filtro SQL</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Comando do filtro SQL:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações por guardar</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Pretende guardar as alterações antes de fechar?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Não foi possível guardar o filtro.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Filtro guardado.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Não foi possível recarregar o ficheiro.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Novo filtro</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Mostrar todos os filtros</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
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
        <translation>Fechar separador</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Nova consulta SQL</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Comando da consulta SQL:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Executar consulta</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Guardar consulta</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Inserir na consulta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Fechar ficheiro</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Tabelas e colunas</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Consultas guardadas</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Nova consulta</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Mostrar todas as consultas</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Substituir consulta guardada</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Já existe uma consulta com o nome &quot;%1&quot;. Pretende substituí-la?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Não foi possível guardar a consulta.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Consulta guardada.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Não foi possível mudar o nome da consulta.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Ir para a consulta:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Sem consultas guardadas</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Não foi possível recarregar o ficheiro.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações por guardar</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Pretende guardar as alterações antes de fechar?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar separador</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>A tabela &apos;%1&apos; não tem colunas.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>O controlador SQLite do Qt não está disponível.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>O resultado da consulta é demasiado grande: um resultado pode ter no máximo %1 linhas, %2 colunas, %3 células e %4 MB de texto.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Só é possível exportar uma instrução SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Introduza uma consulta SQL SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Só é possível exportar consultas SELECT só de leitura.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Só é possível exportar consultas que devolvam um conjunto de resultados.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>A consulta não devolveu nenhuma coluna.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>A consulta necessita de mais memória do que os %1 MB que pode utilizar e foi interrompida.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Não foi possível criar a tabela de resultados.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>A coluna &quot;%1&quot; do resultado contém carateres que a codificação %2 não consegue representar.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>não foi possível fazer a sua cópia: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Número de pontos de dados</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variância</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Desvio padrão</translation>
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
        <translation>Título da coluna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizar separadores de milhares</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ocultar colunas sem dados</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda a tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores selecionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mesmas colunas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colunas selecionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas as colunas</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Células selecionadas</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Seleção por colunas</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>A calcular estatísticas...</translation>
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
        <translation>Nova tabela</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Mostrar todos os separadores</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ocultar barra de separadores</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Fechar todos os outros ficheiros</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Fechar todos os ficheiros à esquerda</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Fechar todos os ficheiros à direita</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Sem separadores abertos</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>A célula da linha %1, coluna %2 contém carateres que a codificação %3 não consegue representar. A codificação não foi alterada.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>O texto para a célula da linha %1, coluna %2 contém carateres que a codificação %3 não consegue representar. A célula não foi alterada.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Não foi possível ler o ficheiro &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Não foi possível criar o ficheiro temporário &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>A tabela ainda está a ser carregada.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Não foi especificado nenhum caminho de ficheiro.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Não foi possível comprimir os dados CSV como gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>O ficheiro gzip temporário não conseguiu substituir o ficheiro de destino.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>A alterar a codificação...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>A guardar o ficheiro...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>A contar as células com quebras de linha...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>O intervalo de tabela pedido é inválido.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Já está em curso outra operação de células.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>A resumir os dados da tabela...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>A ler os dados da tabela...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>A leitura da tabela pelo script foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Não foi possível enviar os dados da tabela ao script.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Soma: -      Média: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Soma: %1      Média: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>O intervalo de páginas não seleciona nenhuma das %1 páginas.</translation>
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
        <translation>Uma tabela pode ter no máximo %1 linhas e %2 colunas.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>A ajustar automaticamente a altura das linhas...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>A ajustar automaticamente a largura das colunas...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Este ficheiro tem muitas linhas (%1) e colunas (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Ajustar automaticamente a altura da linha e Ajustar automaticamente a largura da coluna estão ativados, pelo que o carregamento vai demorar algum tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Pretende desativá-los?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Este ficheiro tem muitas linhas (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Ajustar automaticamente a altura da linha está ativado, pelo que o carregamento vai demorar algum tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Pretende desativar Ajustar automaticamente a altura da linha?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Este ficheiro tem muitas colunas (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Ajustar automaticamente a largura da coluna está ativado, pelo que o carregamento vai demorar algum tempo.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Pretende desativar Ajustar automaticamente a largura da coluna?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Desativar ajuste automático</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Manter ajuste automático</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Não voltar a perguntar</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>A copiar...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>A tabela é só de leitura: altere o seu modo com &quot;Definir modo de tratamento de ficheiros&quot; para a editar.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>os seus filtros</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>as suas linhas e colunas ocultas, que voltam a ser mostradas</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>A tabela foi lida novamente em %1 sem %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Pretende guardar as alterações em %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>Não guardar descarta as alterações e recarrega o ficheiro.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Não guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>A preencher as células com inteiros aleatórios...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>A preencher as células com decimais aleatórios...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>A preencher as células com UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>A preencher as células com séries...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Adicionar coluna de ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>A atualizar os filtros...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>A localizar...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>A substituir...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Redimensionar coluna(s)</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Redimensionar linha(s)</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unir células selecionadas horizontalmente e deslocar o resto da linha para a esquerda</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividir células selecionadas horizontalmente e deslocar o resto da linha para a direita</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Abrir hiperligação(ões) selecionada(s)</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Não foram encontradas ligações válidas.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Pretende abrir %1 ligações?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Pretende abrir a ligação com o esquema &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Esta ligação utiliza um esquema de URL que não é aberto automaticamente. Abri-la pode iniciar outra aplicação. Só continue se confiar neste conteúdo CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Enviar e-mail para os endereços selecionados</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Não foram encontrados endereços de e-mail válidos.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Ficheiro: %1</translation>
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
        <translation>Este ficheiro tem alterações por guardar.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Pretende guardar primeiro o ficheiro, descartar as alterações ou cancelar?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>A aplicar as edições de células...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>A colar...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Analisar conteúdo das células selecionadas como tabela</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Alternar ajuste automático da largura da coluna</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Alternar ajuste automático da altura da linha</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Definir largura máxima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Definir largura mínima de coluna para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Definir altura máxima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Definir altura mínima de linha para o ajuste automático</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Definir largura da(s) coluna(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Definir altura da(s) linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Definir altura de linha predefinida</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Definir largura de coluna predefinida</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Redimensionar linha(s)/coluna(s)</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>A duplicar o conteúdo das células...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>A localizar linhas duplicadas...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>A localizar colunas duplicadas...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>A limpar o conteúdo das células...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>A converter em maiúsculas...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>A converter em minúsculas...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>A converter em iniciais maiúsculas...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>A converter em CamelCase com maiúscula inicial...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>A converter em camelCase com minúscula inicial...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>A converter em SNAKE_CASE em maiúsculas...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>A converter em snake_case em minúsculas...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>A converter em acrónimos...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>A converter o formato de data/hora...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>A converter o formato de número...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>A manter a parte esquerda das células...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>A manter a parte central das células...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>A manter a parte direita das células...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>A remover os zeros à esquerda...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>A definir as casas decimais...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>A preencher as células com zeros...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>A remover os espaços das células...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>A antepor às células...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>A acrescentar às células...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>A preencher as células...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>A copiar o conteúdo da célula principal...</translation>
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
        <translation>Não foi possível iniciar o processo</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>O processo falhou</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>O processo excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erro de escrita</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Sessão de terminal fechada. Utilize Iniciar nova sessão de terminal no menu de contexto para a reiniciar.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>O REPL interativo do %1 não é suportado neste terminal. Execute o interpretador com argumentos ou módulos.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: Ficheiro ou pasta inexistente
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiar toda a saída</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copiar o último comando e a saída</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiar o histórico de comandos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Limpar o histórico de comandos</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Terminar o comando em execução</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Iniciar nova sessão de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Ir para a pasta do ficheiro atual</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Guardar a saída...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Abrir pasta de trabalho</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copiar o caminho da pasta de trabalho</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Guardar a saída do terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Ficheiros de texto (*.txt);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Não foi possível guardar a saída do terminal em %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>A pasta de trabalho %1 não existe.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Não está disponível nenhuma pasta do ficheiro atual.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>A pasta não existe: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>A pasta de trabalho já é %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>A pasta de trabalho foi alterada para %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Devolver o painel do editor de texto à janela principal</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Abrir o painel do editor de texto numa janela</translation>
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
        <translation>Fechar o painel do editor de texto</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 substituídos</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 correspondência</numerusform>
            <numerusform>%1 correspondências</numerusform>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Lua das colheitas</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Escuro clássico</translation>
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
        <translation>Solarized escuro</translation>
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
        <translation>Escala de cinzentos escuro</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Escala de cinzentos claro</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Preto absoluto</translation>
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
        <translation>Vermelho radiante</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Azul crepúsculo</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Quase azul</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Claro clássico</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Púrpura aveludado</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurar ficheiro</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Fechar tutorial</translation>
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
        <translation>A aplicar os filtros...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>A anular os filtros...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>A duplicar o conteúdo das células...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>A mover o conteúdo das células...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>A cancelar a operação de células...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>A anular a operação de células...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>A duplicar colunas...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>A anular as colunas duplicadas...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>A duplicar linhas...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>A anular as linhas duplicadas...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>A inserir linhas...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>A inserir colunas...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>A anular as linhas inseridas...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>A anular as colunas inseridas...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>A colar...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>A cancelar a colagem...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>A anular a colagem...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>A eliminar os dados filtrados/ocultos...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>A anular a eliminação dos dados filtrados/ocultos...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>A eliminar colunas...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>A anular a eliminação de colunas...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>A eliminar linhas...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>A anular a eliminação de linhas...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Substituir quebras de linha</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>A ordenar...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>A anular a ordenação...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>A cancelar a ordenação...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>A cancelar a reposição da ordem...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>A dividir as células...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>A unir as células...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>O histórico de anulação atingiu o seu limite de memória: os passos mais antigos já não podem ser anulados.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utilizar separadores de milhares</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Excluir células vazias</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda a tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores selecionados</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Mesma coluna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Coluna selecionada</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Incluir valores selecionados</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Excluir valores selecionados</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Remover filtro</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>A calcular os valores únicos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>A ordenar os valores únicos...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Para filtrar pelos valores selecionados, o resultado tem de ter uma só coluna.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>A copiar...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato detetado automaticamente</translation>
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
        <translation>Formato ISO 8601 (só data)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Tempo Unix (segundos)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Tempo Unix (milissegundos)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Formato do Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Não há memória suficiente para esta operação: as suas %1 células necessitam de cerca de %2 MB e estão livres %3 MB.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Selecione um editor de texto.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Executáveis (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Todos os ficheiros(*)</translation>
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
        <translation>ISO 8859-1 (Europa Ocidental)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa Central)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa do Sul)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa do Norte)</translation>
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
        <translation>ISO 8859-7 (latino/grego)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latino/hebraico)</translation>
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
        <translation>ISO 8859-16 (Europa do Sudeste)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa Central)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cirílico)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa Ocidental, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (grego)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turco)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hebraico)</translation>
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
        <translation>EUC-JP (japonês)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japonês)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japonês)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chinês)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chinês)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chinês)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraniano)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (russo)</translation>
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
        <translation>Separador de registos</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Só delimitador</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Tudo entre aspas</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Aspas mínimas</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Valores separados por ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Modo de edição em fluxo</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Modo de pré-visualização</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Modo só de leitura</translation>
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
        <translation>Norma inválida</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Manter o estado do BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Escrever sempre o BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Nunca escrever o BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Manter o estado atual do BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Escrever BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Não escrever BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Nenhuma célula selecionada)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Célula %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Colunas %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mês dia ano</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dia mês ano</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Ano mês dia</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Ponto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Português do Brasil</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Ancorado</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Aleatório (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Ordenado por tempo (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do ficheiro</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestor de filtros</translation>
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
        <translation>Não foi possível ler a entrada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Não foi possível abrir o arquivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>O caminho ZIP está vazio.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Não foi fornecido nenhum ficheiro para arquivar.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Não foi possível criar a pasta do arquivo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>A pasta base &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Não foi possível registar as funções de progresso do ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>A criação do ZIP foi cancelada.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>O ficheiro &apos;%1&apos; não existe ou não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>O ficheiro &apos;%1&apos; não está dentro da pasta base &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>O ficheiro &apos;%1&apos; gerou um caminho vazio dentro do arquivo.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>O ficheiro &apos;%1&apos; corresponde ao caminho não seguro &apos;%2&apos; dentro do arquivo.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Entrada duplicada no arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Não foi possível abrir o ficheiro de origem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Não foi possível adicionar a entrada &apos;%1&apos; ao arquivo</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Não foi possível finalizar o arquivo</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>O arquivo &apos;%1&apos; não existe ou não é um ficheiro.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>A pasta de saída está vazia.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta de saída &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Não foi possível enumerar as entradas do arquivo</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>O arquivo tem %1 entradas, o que excede o limite de %2 entradas.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>A extração do arquivo foi cancelada.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Não foi possível obter informações da entrada no índice %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>A entrada do arquivo no índice %1 não tem nome.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Foi bloqueado o caminho absoluto não seguro da entrada &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Foi bloqueada a entrada &apos;%1&apos; com travessia de caminho.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Foi bloqueada a entrada &apos;%1&apos;, que sai da pasta de saída.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>A entrada &apos;%1&apos; do arquivo ocupa %2 bytes, o que excede o limite de extração por ficheiro de %3.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>A extração do arquivo excederia o limite de tamanho total de %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta principal de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Não foi possível abrir a entrada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Não foi possível abrir o ficheiro de saída &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>A entrada &apos;%1&apos; do arquivo excede o limite de extração por ficheiro de %2.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>A extração do arquivo excede o limite de tamanho total de %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Não foi possível escrever o ficheiro extraído &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Não foi possível fechar o arquivo</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Não foi possível ler a entrada no índice %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry requer uma memória intermédia de destino.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>O nome da entrada do arquivo está vazio.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Foi bloqueado o caminho não seguro da entrada &apos;%1&apos; do arquivo.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>A entrada &apos;%1&apos; do arquivo não foi encontrada.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>A entrada &apos;%1&apos; do arquivo é uma pasta.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>A entrada &apos;%1&apos; do arquivo ocupa %2 bytes, o que excede o limite de leitura de %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>A entrada &apos;%1&apos; do arquivo excede o limite de leitura de %2.</translation>
    </message>
</context>
</TS>
