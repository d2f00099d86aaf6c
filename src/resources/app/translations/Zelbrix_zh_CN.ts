<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>致谢：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>版本 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1。已包含库文件。 </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>源代码在此</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>未知原因</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>此文件只加载了一部分，以原名保存会把文件截断为该部分。请以其他名称保存。</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>保存已取消。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>无法完整写入文件。</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>无法完整读取文件，因此表格未保存。</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>临时保存文件无法替换原始文件。</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>内存不足，无法加载此文件。</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>无法加载文件。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>无法完整读取文件（%1 / %2 字节）</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>文件的行数超过表格可容纳的上限（%1）。</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>文件中有一行的单元格数超过表格可容纳的上限。</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>第 %1 行长度为 %2；无法加载超过 4 GiB 的行。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>第 %1 行至第 %2 行的总长度为 %3；无法加载一行中超过 4 GiB 的 1024 行。</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>此系统上没有编码 %1，因此无法以该编码读取文件。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>无法完整读取文件（%1 / %2 字节）。</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>无法完整读取文件。</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>无法写入恢复基准。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>未指定文件路径。</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>无法加载文件：第 %1 行有 %2 个单元格，%3 × %4 个单元格的表格大约需要 %5 内存。</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>无法加载文件：其 %1 个单元格的位置大约需要 %2 内存，而可用内存约为 %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>文件在打开后已被更改或删除，因此无法从中保存表格。</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>文件在读取期间发生了更改。</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>以只读方式打开的表格只能以其文件的编码保存。</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>加载表格所用的文件已在磁盘上被更改，因此表格未保存。</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>无法从加载表格所用的文件中读取单元格，因此表格未保存。</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>无法重新加载已保存的文件。</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>文件在加载期间发生了更改。</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>文本编辑器命令：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>转到文件：</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>文件“%1”已被删除。</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>此文件已被外部更改，但您有未保存的更改。

是否要重新加载文件，还是忽略外部更改？</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>此文件已被外部更改。

是否要重新加载？</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不重新加载(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>文件被外部更改时的行为：</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自动刷新。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>询问我如何处理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不执行任何操作）。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>没有要打开的文件。</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>无法打开外部文本编辑器。</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>千位分隔符</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>打开终端</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>未读取窗口配置：%1
该文件保持原样，因此本次运行对窗口布局、最近的文件和文件夹所做的更改不会被保留。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>插件安装失败</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>插件安装失败：
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>正在安装插件...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>正在安装插件</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>插件卸载失败</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>无法卸载插件“%1”：

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>插件加载失败</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>无法将首选项保存到 %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>无法将首选项保存到以下文件：
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>首选项未保存</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>编辑器会话</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>编辑器会话未完全恢复：最多重新打开 %1 个窗口，每个窗格最多 %2 个标签页。
未恢复的窗口：%3
未恢复的标签页：%4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>编辑器会话未恢复：%1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>插件命令</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>此快捷键与以下命令冲突：</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>如果不解决冲突，此快捷键对任何冲突的命令都不起作用。</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>返回并编辑(&amp;G)</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>在快捷键中编辑(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍然保存(&amp;S)</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>版本 %1 已可供下载。
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>这是一个新的主要版本，在以下方面有重大改进：

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- 性能
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- 数据分析
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- 编辑功能
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- 外观
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- 各种改善使用体验的细节
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>要了解详情，请单击下载按钮。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>启动时不再提醒此版本。</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>当前没有可用的更新。</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>检查更新 - 网络错误</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>找不到文件所在的目录。</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix 无法打开命令提示符。</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>更新日志 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>附近没有数据点。</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>附近没有图形。</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>区间：[%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>无区间。</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>无扇区。</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>将坐标轴重置为默认值</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>切换 X 轴刻度</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>切换 X 轴网格线</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>切换 Y 轴刻度</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>切换 Y 轴网格线</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>正在重新绘制图表...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>添加所选列</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>水平 (X) 轴</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>垂直 (Y) 轴</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>图表类型</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>饼图</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>常规选项</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X 轴标题：</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X 最小值：</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X 最大值：</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Y 轴标题：</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y 最小值：</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y 最大值：</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>重置 X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>重置 Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X 刻度</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X 网格线</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y 刻度</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y 网格线</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>公式和 R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>显示数据点</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>数据点过多，无法高效显示。</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>区间宽度：</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>区间数：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>累积直方图</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>堆积 Y 变量</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>在扇区旁显示标签</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>显示值</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>显示百分比</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>按大小排序</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>饼图</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>将%1复制到剪贴板</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>将%1保存到文件 - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>文件格式：</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/打印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>自定义：</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>文本和线条</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>与背景相反</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>选择文本颜色</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>压缩：</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>质量（有损）</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>包含多种分辨率</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>可缩放（无固定尺寸）</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>固定尺寸</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>文本渲染</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>保留为文本</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>转换为路径</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> 位小数</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>坐标精度：</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG 文件 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP 文件 (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF 文件 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP 文件 (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO 文件 (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG 文件 (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>无法将图表写入“%1”。</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>无法将图表写入“%1”：%2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>图表已不存在。</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>内存不足，无法创建 %1 x %2 的图像。</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>图表导出</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>导出自 %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>打印错误</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>无法开始打印。</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>需要 X 轴数据集。</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>正在更新图表...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>正在计算直方图...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>图表渲染已中止。</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1需要数值或日期/时间类型的 X 轴数据。</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1需要非数值类型的 X 轴数据。</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>饼图</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>请添加数据集以创建图表。</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>饼图</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>字段数</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>非空字段数</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>空字段数</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>非空字段百分比</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>最小字段长度</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>最大字段长度</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列标题</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有列</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>正在计算分析...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>选择列</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支持的文件 (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> （显示 %2 行中的 %1 行）</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>为列 %1 选择文件</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>从打开的标签页、最近的文件或侧边栏文件夹中选择。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>输入列名：</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>仅选择此值（右键单击效果相同）。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>列 %1：%2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>列工具</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>模式筛选</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 筛选</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>列分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>唯一值</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>值列表</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>前 %L1 行的值；更下方的值仍保持显示。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反选</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>命令行太长，无法传递给正在运行的 Zelbrix 实例。</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>无法将命令行传递给正在运行的 Zelbrix 实例。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>验证本机插件的依赖项和 ABI，然后退出。</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>启动时不加载插件。</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>验证打包的 TLS 运行时并退出。</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>设置窗口宽度。</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>设置窗口高度。</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>设置 WIDTHxHEIGHT、WIDTHxHEIGHT+X+Y 或 +X+Y。</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>设置窗口 x 坐标。</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>设置窗口 y 坐标。</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>覆盖打开时的分隔符。可使用 tab、space、semicolon、none 或单个字符。</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>覆盖打开时的编码。</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>覆盖解析标准。</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>打开模式：edit、stream-edit 或 read-only。</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>使用“转到单元格”语法转到单元格。</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>将其余参数视为路径。</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>用法：zelbrix [选项] [文件或文件夹]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>支持 TLS：%1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>TLS 后端：%1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>TLS 库构建版本：%1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>TLS 库运行时版本：%1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>TLS 运行时验证失败：未找到可用的 TLS 后端。</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT 必须指定一个可写的绝对路径目录：%1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>打开最近的文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>将可见数据另存为</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>保存所有文件</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>关闭文件</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>关闭所有文件</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>关闭文件夹</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>从 JSON、XML 或 Excel 导入</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>导出为 JSON、XML 或 Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>使用其他参数重新加载文件</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>设置文件保存参数</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>将文件路径复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>将文件夹路径复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>将文件名复制到剪贴板</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合并文件</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>拆分文件</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>创建文件副本</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移动文件</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>在文件系统中显示文件</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>在文件所在目录打开外部终端</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>在文本编辑器中打开文件</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>打开恢复窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>剪切单元格</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>复制单元格</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>复制单元格（含标题）</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>将单元格复制为 Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>将单元格复制为 HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>粘贴单元格</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>粘贴单元格（选择性粘贴）</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>编辑所选单元格</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>停止编辑</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>自动建议</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>上移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>下移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>左移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>右移单元格内容</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>上移行</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>下移行</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>左移列</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>右移列</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>将单元格内容移动到 ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>将行移动到指定行的正上方 ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>将列移动到指定列的左侧 ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>在左侧插入列</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>在右侧插入列</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>在上方插入多行</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>在左侧插入多列</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>插入单元格，行中其余部分右移</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>插入单元格，列中其余部分下移</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>清除单元格内容</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>删除重复行</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>删除重复列</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>删除重复行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>删除重复列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>删除空行</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>删除空列</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>删除空行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>删除空列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>删除所选单元格，行中其余部分左移</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>删除所选单元格，列中其余部分上移</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>删除所选单元格及其所在行的其余部分</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>删除所选单元格及其所在列的其余部分</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>删除所有被筛选掉和隐藏的数据</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>将单元格内容复制到 ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>向上复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>向下复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>向左复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>向右复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>创建行副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>创建列副本</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>创建多个行副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>创建多个列副本</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>对所选列排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>对所选列排序 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>对所选行排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>对所选行排序 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>水平排序所选单元格 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>水平排序所选单元格 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>垂直排序所选单元格 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>垂直排序所选单元格 - 降序</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>添加筛选</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>使用正则表达式添加筛选</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新建 SQL 筛选</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>查看/编辑筛选</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>应用已保存的筛选</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>对所选列快速筛选</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>快速 SQL 筛选</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>筛选所选列</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>使用正则表达式筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>使用正则表达式筛选所选列</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选列</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>删除单个筛选</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>删除所有筛选</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>刷新筛选</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>隐藏所选行</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>隐藏所选列</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>隐藏所选行以外的所有行</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>隐藏所选列以外的所有列</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>隐藏空行</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>隐藏空列</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>显示所有隐藏的行</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>显示所有隐藏的列</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>显示选区中隐藏的行</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>显示选区中隐藏的列</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>显示空行</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>显示空列</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>转置表格</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>转置所选单元格</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>首字母大写</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>大驼峰式</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>小驼峰式</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>大写蛇形式</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>小写蛇形式</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>转换为首字母缩写</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整数补零</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>转换数字格式</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>删除前导零</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>用随机整数填充所选单元格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>用随机小数（浮点数）填充所选单元格</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>设置小数位数</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>转换日期/时间格式</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>用当前日期/时间戳（现在）填充所选单元格</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>将主单元格内容复制到所有所选单元格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>用序列填充所选单元格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>按行重排所选单元格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>按列重排所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>水平连接所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>垂直连接所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>水平连接所选单元格，行中其余部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>水平拆分所选单元格</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>垂直拆分所选单元格</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>水平拆分所选单元格，行中其余部分右移</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>仅保留所选单元格的左侧部分</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>仅保留所选单元格的中间部分</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>仅保留所选单元格的右侧部分</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>在单元格内容前添加</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>在单元格内容后追加</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>修剪所选单元格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>用 UUID/GUID 填充所选单元格</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>删除多余的行和列</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>添加或更新 ID 列</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>将所选单元格内容解析为表格</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>新建 SQL 查询</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>从主单元格选择到 ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>向上选择</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>向下选择</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>向左选择</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>向右选择</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>按块向上选择</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>按块向下选择</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>按块向左选择</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>按块向右选择</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>向上选择到列顶部（不含标题）</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>向下选择到列底部</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>向左选择到行首（不含标题）</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>向右选择到行尾</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>选择整列</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>选择整列（不含标题）</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>选择整行</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>选择整行（不含标题）</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>选择整个表格</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>上移选区</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>下移选区</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>左移选区</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>右移选区</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>按块上移选区</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>按块下移选区</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>按块左移选区</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>按块右移选区</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>按行反向选择（不含标题）</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>按列反向选择（不含标题）</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>选择重复行</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>选择重复列</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>选择重复行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>选择重复列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>将下一个匹配项添加到选区</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>选择所有匹配项</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>在所有打开的文件中查找/替换</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>查找下一个匹配项</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>查找上一个匹配项</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>查找所有匹配项</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>替换下一个匹配项</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>替换上一个匹配项</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>替换所有匹配项</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>显示文件属性</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>显示筛选管理器</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>设置所选行高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>设置所选列宽</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>将标题行设置为所选行</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>将标题列设置为所选列</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>将标题设置为所选单元格</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>删除标题行</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>删除标题列</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>删除所有标题</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>切换冻结标题行和标题列</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>在上方添加新窗格</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>在下方添加新窗格</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>在左侧添加新窗格</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>在右侧添加新窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>将当前文件发送到上方窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>将当前文件发送到下方窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>将当前文件发送到左侧窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>将当前文件发送到右侧窗格</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>删除当前窗格</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>显示单个窗格</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>显示 2 列窗格</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>显示 3 列窗格</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>显示 4 列窗格</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>显示 2 行窗格</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>显示 3 行窗格</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>转到上方窗格</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>转到下方窗格</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>转到左侧窗格</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>转到右侧窗格</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>转到窗格 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>转到窗格 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>转到窗格 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>转到窗格 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>转到窗格 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>转到窗格 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>转到窗格 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>转到窗格 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>转到窗格 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>转到窗格 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令启动器</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>打开文件分析窗口</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>统计信息 - 所选列</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>统计信息 - 所有列</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>统计信息 - 所选单元格</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>统计信息 - 按列统计所选单元格</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>列分析 - 所选列</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>列分析 - 所有列</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>唯一值 - 所选列</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>数据透视表 - 所选列</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>图表 - 所选列</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>散点图 - 所选列</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>折线图 - 所选列</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>直方图 - 所选列</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>条形图 - 所选列</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>饼图 - 所选列</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>列查找</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>比较并核对列</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>按名称转到列</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>转到单元格</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>转到文件</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>切换到右侧标签页</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>切换到左侧标签页</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>向上滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>向下滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>向左滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>向右滚动一屏</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>滚动到顶部</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>滚动到底部</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>滚动到最左侧</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>滚动到最右侧</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>向上移动一屏</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>向下移动一屏</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>向左移动一屏</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>向右移动一屏</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>转到顶部</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>转到底部</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>转到最左侧</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>转到最右侧</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>打开所选超链接</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>向所选电子邮件地址发送邮件</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>在网上搜索所选词语</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>在地图中搜索所选地点</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>编辑设置</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>编辑键盘快捷键</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>编辑文件扩展名选项</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>管理插件</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>打开首选项文件所在文件夹</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>打开应用程序数据文件夹</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>功能建议</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>参与调查</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>一般反馈/问题</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>打开教程</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>将教程恢复为默认</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>查看更新日志</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>关闭当前文件以外的所有文件</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>切换到标签页 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>切换到标签页 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>切换到标签页 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>切换到标签页 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>切换到标签页 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>切换到标签页 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>切换到标签页 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>切换到标签页 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>切换到标签页 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>切换到标签页 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>使用其他分隔符重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>使用其他编码重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>使用其他解析标准重新加载文件</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>设置文件保存的分隔符</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>设置文件保存的换行符</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>设置文件保存的编码</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>设置文件保存的解析标准</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>切换写入 BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>切换保存时保留末尾分隔符</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>切换保存时忽略表格转置</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>设置现有 Unicode 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>设置新 UTF-8 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>设置新 UTF-16 和 UTF-32 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>设置文件被外部更改时的行为</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>设置外部文本编辑器</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>切换每次编辑后保存</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>切换保存文件时删除多余的行/列</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>切换自动保存恢复快照</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>切换编辑时自动建议</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>设置文件处理模式</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>切换刷新文件时保留排序和筛选</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>切换让单元格编辑器面板接收导航按键</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>切换区分大小写排序</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>设置数字格式</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>设置日期顺序</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>设置 UUID 类型</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>切换显示标签栏</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>切换显示侧边栏</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>切换显示实用工具面板</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>切换显示文本编辑器面板</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>切换显示数据分析面板</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>切换显示控制台面板</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>切换显示单元格编辑器面板</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>切换在侧边栏中显示打开的文件</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>切换在侧边栏中显示文件夹</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>设置文本编辑器面板位置</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>设置数据分析面板位置</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>设置控制台面板位置</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>切换滚动后对齐到行</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>切换滚动后对齐到列</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>设置语言</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>切换显示空白字符</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>切换在会话之间保留编辑器状态</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>设置表格最小行数</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>设置表格最小列数</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>设置备用行数</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>设置备用列数</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>设置默认行高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>设置默认列宽</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切换自动调整行高</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切换自动调整列宽</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最小行高</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最小列宽</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最大行高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>切换隔行底纹</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>切换隔列底纹</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>切换突出显示主选定单元格所在行</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>切换突出显示主选定单元格所在列</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>切换淡化数据区域以外部分</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>切换显示列标签</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>切换显示行标签</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>设置首行索引</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>设置首列索引</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>切换用字母表示列</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>设置标题行数</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>设置标题列数</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>切换突出显示标题行</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>切换突出显示标题列</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>切换冻结标题行</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>切换冻结标题列</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>切换同步窗格</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>设置主题</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>设置默认浅色主题</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>设置默认深色主题</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>设置表格字体</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>设置表格字号</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>设置文本编辑器字体</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>设置文本编辑器字号</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>设置搜索引擎</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>设置在线地图</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>切换启用检查更新</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>切换打开文件时检测导入文件类型</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>切换不显示自动调整警告</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>上移行</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>在外部文本编辑器中打开</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>下移行</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>选择当前行</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>删除到行尾</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>选择单词</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>选择所有相同单词</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>与下一行连接</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>注释行</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>增加行缩进</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>减少行缩进</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新建筛选</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>转到筛选</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新建查询</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>转到查询</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>文件/重新加载</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>文件/保存选项</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>文件/文件位置信息</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>数据/移动</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>数据/插入</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>数据/删除</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>数据/副本</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>数据/排序</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>数据/筛选</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>数据/隐藏/显示</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>数据/转置</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>数据/大小写</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>数据/数字</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>数据/日期和时间</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>数据/多单元格</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>数据/字符串处理</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>视图/网格大小</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>视图/标题</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>视图/窗格</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>视图/表格大小</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>视图/网格外观</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>视图/行标签和列标签</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>视图/主题</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>视图/字体</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL 筛选编辑器</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL 查询编辑器</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>比较并核对列 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>列 A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>列 B</translation>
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
        <translation>比较选项</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>去除首尾空白</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>添加缺少的列</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>选择单元格</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>将单元格添加到 B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>添加 A 中有而 B 中没有的列</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>将列合并到 B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>删除 A 中的行</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>删除 B 中的行</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>选择 A 中的单元格</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>选择 B 中的单元格</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>将 A 的列合并到 B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>将 B 的列合并到 A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>添加目标文件中不存在的列</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>将单元格添加到 A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>添加 B 中有而 A 中没有的列</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>将列合并到 A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>撤销所有更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>请为 A 和 B 都选择文件和列。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>正在比较列...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>比较已取消。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>仅 A 中有 (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A 和 B 中都有 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>仅 B 中有 (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>比较完成。找到 %1 个唯一值。</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>仅 A 中有 (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>A 和 B 中都有 (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>仅 B 中有 (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>正在为列 %1 加载文件...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>正在为列 %2 加载 %1...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>加载已取消。</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>无法完整写入文件（磁盘可能已满）</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>启动控制台</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>将控制台面板移回主窗口</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>在窗口中打开控制台面板</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>没有控制台</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>关闭控制台面板</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>无法写入“%1”。</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>列 %1 没有标题；其单元格已写在“%1”下。</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>列“%1”已写为“%2”，因为另一列的路径位于其下。</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>列标题“%1...”的层级超过 %2 级。</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>正在导出 JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>正在导出 XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>无法将此源转换为表格。</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>导入此 JSON 源大约需要 %1 内存，超过了可用的 %2。</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>无法解析 JSON 源。</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>JSON 源的嵌套深度超过 %1 层，这是导入所能读取的最大深度。</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>源数据生成的表格过大，无法导入（%1 行，%2 列）。</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>无法保存导入的文件。</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>无法解析 XML 源：%1（第 %2 行，第 %3 列）。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>XML 源中的某个元素有 %1 个属性，超过了导入所生成的 %2 列（第 %3 行）。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>XML 源中的某个元素在 %2 个字符中有 %1 个属性，超过了导入在该长度的标签中读取的上限 %3（第 %4 行）。</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>XML 源的嵌套深度超过 %1 层，这是导入所能读取的最大深度。</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>内存不足，无法导入此源。</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>内存不足，无法读取此工作簿。</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>第 %1 行第 %2 列的单元格包含编码 %3 无法表示的字符。</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>关闭数据分析面板</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>列分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>唯一值</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>数据透视表</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>将数据分析面板移回主窗口</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>在窗口中打开数据分析面板</translation>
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
        <translation>逗号 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>分号 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>竖线 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>单元分隔符</translation>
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
        <translation>插件目录中不包含任何插件。</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>插件目录 JSON 无效：%1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>插件目录格式无效。</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>插件 ABI 不兼容</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>需要 %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>缺少下载 URL</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>缺少 SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>已安装的版本 %1 更新</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>从 %1 更新</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>已安装版本 %1。您可以重新下载并安装。</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>下载插件</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>从 %1 插件目录中选择要下载并安装的插件。</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>搜索插件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>下载并安装</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>正在加载插件目录...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>无法加载插件目录：%1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>仅接受 https 地址。</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>目录请求已取消。</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>插件目录过大。</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>无法加载插件目录。HTTP 状态 %1。</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>有 1 个可用插件。</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>有 %1 个可用插件。</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>当前没有适用于此平台的插件。</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
功能：%1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>下载并安装 (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>无法创建临时下载文件夹。</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>正在下载所选插件...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>正在下载 %1（第 %2 个，共 %3 个）...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>下载完成。正在安装所选插件...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>%1 的下载 URL 无效。</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>无法创建下载文件：%1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>%1 的下载大小与目录不符。</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>无法写入下载文件：%1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>无法下载 %1：%2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>无法下载 %1。HTTP 状态 %2。</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>%1 的 SHA-256 校验失败。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>无法写入“%1”。</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>未提供要导出的工作表。</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>未提供输出文件路径。</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>未提供有效的要导出的工作表。</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>无法创建输出文件夹“%1”。</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>无法为 Excel 导出创建临时文件夹。</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel 导出已取消。</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Excel 导出 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>文件和工作表</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>当前 CSV 文件预览</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Excel 文件选项</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>自动检测日期</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>控制超过 %1 行或 %2 列的文件如何导出。</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>大文件处理方式：</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>截断</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>拆分为多个工作表</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>保存文件路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>保存文件名：</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>选择保存文件路径</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>当前 CSV 文件预览 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> （已截断）</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel 导出</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>导出前请至少添加一个带工作表名称的文件。</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>导出前请选择保存文件路径和文件名。</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>以下文件已存在。是否要覆盖？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel 导出失败</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>无法开始 Excel 导出。</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Excel 导出失败。</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Excel 导出成功。是否在文件系统中显示该文件？</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>显示(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>显示文件</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>文件已导出，但无法打开文件系统。</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>对于大文件，自动检测日期可能会使 Excel 导出变慢很多。</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>此导出大约包含 %1 个单元格。最大的文件有 %2 行。是否在启用日期检测的情况下继续？</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>关闭日期检测</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>正在导出 Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel 导出已取消。</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Excel 文件“%1”不存在。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>“%1”不是受支持的 OpenXML Excel 文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>“%1”不是有效的 OpenXML Excel 工作簿。缺少“%2”。</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>无法解析工作簿元数据：%1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>工作簿不包含任何工作表。</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>无法解析工作簿关系：%1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>工作簿包含的共享文本超过导入所能读取的上限（最多 %L1 个文本，共 %L2 个字符）。</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>无法解析共享字符串：%1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>无法解析工作簿样式：%1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>工作簿解压后超过 %1，对于 %2 的文件来说过大，无法导入。</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>未提供工作簿目标位置。</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>工作簿“%1”的单元格过多，无法导入。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>工作表“%1”缺少其工作簿关系。</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>工作表“%1”过大，无法导入（%2 行，%3 列）。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>工作表“%1”引用了超出工作表范围的单元格（%2）。</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>无法解析工作表“%1”：%2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本地文件）</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>工作表：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（隐藏）</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - 未包含</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>文件预览：</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>发生网络错误。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>单击&lt;b&gt;下载&lt;/b&gt;按钮查看下载页面。</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>数据分析</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <translation>文件扩展名参数</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>在下面设置各种文件扩展名的参数。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>恢复默认参数</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析标准</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>不是 JSON、XML 或 Excel，无法导入。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本地文件）</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>（无法保存，文件类型无效。）</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>文件夹路径：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>文件尺寸：</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>文件处理模式：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>标题列：</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自动调整：</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>最小尺寸 (px)：</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大尺寸 (px)：</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>起始索引：</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>数字格式：</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期顺序：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>流式编辑模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>只读模式</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>点号作小数点</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>逗号作小数点</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>月 日 年</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>日 月 年</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>年 月 日</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>（不适用）</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 字节</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>加载参数</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>保存参数</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新加载文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>仅适用于现有文件。</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>仅适用于 Unicode 文件。</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>有 BOM。</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>没有 BOM。</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>仅适用于 Unicode。</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>工作表名称</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>从 Excel 导出中移除文件</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 筛选</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>（询问）</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>（隐藏）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>已保存的筛选</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>无法写入已保存的筛选。</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>SQL 筛选无效</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>行 %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>列 %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>当前筛选</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>隐藏的行和列</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>删除所有筛选</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>刷新筛选</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选列</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>添加筛选</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>添加已保存的筛选</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>显示所有范围（清空隐藏范围列表）</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>隐藏所选行</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>隐藏所选列</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>添加隐藏范围</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>模式 %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>区分大小写 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>正则表达式 (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字匹配 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>匹配整个单元格 (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>仅在所选单元格中匹配 (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>突出显示匹配项 (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>预览替换 (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>查找全部</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>替换下一个</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>替换上一个</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>关闭 (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>未找到与“%1”匹配的内容。</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>找到 0 个匹配项。</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>在 1 个文件中找到 1 个匹配项：</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>在 1 个文件中找到 %1 个匹配项：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>在 %2 个文件中找到 %1 个匹配项：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>找到 %1 个匹配项：</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>找到 %1 个匹配项：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>还有 1 个匹配项未列出。</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>还有 %1 个匹配项未列出。</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 个匹配项</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 个匹配项</numerusform>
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
        <translation>公式管理器</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>压缩文件“%1”不完整（在数据中间结束）。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>压缩文件“%1”解压后至少为 %2，超过了“%4”中的可用空间 %3。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>压缩文件“%1”解压后至少为 %2，会使“%4”中的可用空间少于 %3 的 10 %。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>无法创建目录“%1”。</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>输入文件“%1”不存在或不是文件。</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>输出路径为空。</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>无法打开输入文件“%1”：%2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>无法打开 gzip 文件“%1”进行写入。</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>读取输入文件“%1”时失败：%2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>写入 gzip 输出“%1”时失败：%2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>写入 gzip 输出“%1”时失败。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>无法完成 gzip 输出“%1”：%2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>无法完成 gzip 输出“%1”（zlib 错误 %2）。</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>无法用 gzip 输出替换“%1”：%2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>输入 gzip 文件“%1”不存在或不是文件。</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>解压“%1”已取消。</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>无法打开 gzip 文件“%1”进行读取。</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>无法打开输出文件“%1”：%2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>写入解压输出“%1”时失败：%2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>从“%1”读取 gzip 数据时失败。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>无法完成“%1”的 gzip 读取（zlib 错误 %2）。</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>查看/编辑筛选</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>删除筛选</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>显示隐藏的行或列</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>显示隐藏的列</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>显示隐藏的行</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>编辑筛选 (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 超过了导入所能读取的上限 %2。</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>请选择一个或多个要打开的文件。</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel 导入</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>仅支持从本地文件导入 Excel。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel 导入失败</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在导入...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>正在导入 JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>正在导入 XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>正在导入 Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> （第 %1 个，共 %2 个）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>这些标签页会写入同一个文件：</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>以下文件已存在。是否要覆盖？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>以下文件已存在。是否要覆盖？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不覆盖(&amp;N)</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>以下源不是 JSON、XML 或 Excel，因此无法导入：</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>无法保存导入的文件。</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>正在读取 Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>导入 - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>将文件拖放
到此处。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>导入自</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>表格参数</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>将本地文件保存到原始目录</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>导入选项</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>导入后打开文件</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>保留原始文件结构</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>包含隐藏的 Excel 工作表</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>只能导入 http 和 https 地址。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL 导入过大</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>URL 导入已停止，因为“%1”超过了 %2 的限制。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>下载已停止，因为服务器在 %1 秒内没有发送任何数据。</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>发生网络错误：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>远程服务器拒绝了连接（服务器不接受请求）。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>远程服务器在收到并处理完整个回复之前过早关闭了连接。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>未找到远程主机名（主机名无效）。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>与远程服务器的连接超时。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>操作在完成之前已被取消。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 握手失败，无法建立加密通道。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>由于与网络断开，连接已中断。不过，系统已开始漫游到另一个接入点。应重新提交请求，连接重新建立后将立即处理。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>由于与网络断开或网络启动失败，连接已中断。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>由于平台策略，当前不允许后台请求。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>跟随重定向时达到了最大次数限制。默认限制为 50 次。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>跟随重定向时，网络访问 API 检测到从加密协议 (https) 重定向到未加密协议 (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>与代理服务器的连接被拒绝（代理服务器不接受请求）。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>代理服务器在收到并处理完整个回复之前过早关闭了连接。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>未找到代理主机名（代理主机名无效）。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>与代理的连接超时，或代理未及时回复所发送的请求。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>代理需要身份验证才能处理请求，但不接受所提供的任何凭据（如果有）。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>访问远程内容被拒绝（类似于 HTTP 错误 403）。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>不允许对远程内容执行所请求的操作。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>在服务器上未找到远程内容（类似于 HTTP 错误 404）。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>远程服务器需要身份验证才能提供内容，但不接受所提供的凭据（如果有）。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>需要再次发送请求，但发送失败，例如上传数据无法再次读取。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>由于与资源的当前状态冲突，无法完成请求。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>所请求的资源在服务器上已不再可用。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>网络访问 API 无法处理该请求，因为协议未知。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>所请求的操作对此协议无效。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>服务器遇到意外情况，无法完成请求。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>服务器不支持完成请求所需的功能。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>服务器当前无法处理该请求。</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>检测到未知的网络相关错误。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>检测到未知的代理相关错误。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>检测到与远程内容相关的未知错误。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>检测到协议故障（解析错误、无效或意外的响应等）。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>检测到与服务器响应相关的未知错误。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的选项。</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># 未捕获到可录制的命令。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>第 %1 行无效。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>列 %1 无效。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>没有活动的表格。</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>请输入一个单元格。</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>请输入一个单元格，而不是无限范围。</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>请输入有效的单元格。</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>请输入一列。</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>请输入一列，而不是一个范围。</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>请使用一个带引号的列名。</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>请输入列字母或带引号的列名。</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>请输入列号或带引号的列名。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>请输入一列或多列。</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>逗号之间有一个空列。</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>未选择任何列。</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>插件启动器查询的数据无效。</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>未提供插件启动器查询。</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>未提供有效的插件启动器查询。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>此文件似乎包含二进制数据。</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

以 CSV 格式打开可能会显示无法阅读的内容。保存它可能会更改或损坏原始文件。

是否仍要打开？</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>仍然打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>这似乎是一个 %1 文件。
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>是否要导入？</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>以下文件可以导入。
是否要导入这些文件？</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>不导入(&amp;N)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>此文件已在“比较并核对列”中打开。关闭它会将其从该窗口中移除。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否要保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>合并完成。</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>该文件夹不存在。</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移动文件</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>该文件不存在。请先保存。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>在 %1 找不到源文件。</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>该位置已存在文件。是否要覆盖？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不覆盖(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>无法移动文件：
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>流式编辑模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>只读模式</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>编辑模式大约需要 %1 MB。
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>可用内存只有 %3 MB。
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>是否要以其他模式打开？
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>流式编辑模式：需要 %1 MB，剩余内存 %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>只读模式：需要 %1 MB，剩余内存 %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 大约需要 %2 MB。
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>可用内存只有 %1 MB。
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>是否要以只读模式打开？
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>需要 %1 MB，剩余内存 %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>您的内存可能不足以用任何模式打开。
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>建议您先关闭其他文件或应用程序。
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>编辑模式：需要 %1 MB，内存超出 %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>流式编辑模式：需要 %1 MB，内存超出 %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>只读模式：需要 %1 MB，内存超出 %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您想要执行什么操作？</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>流式编辑模式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>只读模式(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>编辑模式(&amp;E)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>此文件已不存在：
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>这是一个大文件。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>加载可能需要一段时间。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>确定要打开导出窗口吗？</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>加载可能需要一段时间，并且可能会用掉大量纸张。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>确定要打开打印窗口吗？</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不打开(&amp;N)</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>文件夹 %1 是只读的。</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>无法重命名文件夹。

文件夹：%1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>无法重命名文件。

文件：%1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
原因：%1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

文件：%1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>该文件夹是只读的，无法安全地替换文件；请将其保存到其他位置。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 文件 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 文件 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>无扩展名 (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 已在另一个标签页中打开。</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>覆盖保存会关闭该标签页。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要替换？</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 个单元格包含换行。</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 个单元格包含换行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>无法保存为&lt;b&gt;仅分隔符&lt;/b&gt;。&lt;br&gt;&lt;br&gt;%1 您可以：&lt;br&gt;&lt;br&gt;- 更改解析标准&lt;br&gt;- 替换换行&lt;br&gt;- 删除换行&lt;br&gt;- 取消&lt;br&gt;&lt;br&gt;您想要执行什么操作？</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>将换行替换为：</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>自定义换行替换内容：</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>选择其他解析标准：</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>全部加引号</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>按需加引号</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>此文件已被外部更改。

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>是否要重新加载？</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>此文件已被外部更改， </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>但您有未保存的更改。

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>是否要重新加载文件，还是忽略外部更改？</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不重新加载(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>此文件已被其他程序删除或移动。

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>您的更改仍处于打开状态。是否要将其保存到另一个文件？</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>稍后(&amp;L)</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>此流式编辑文件已被外部更改， </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>是否要将您的更改保存到另一个文件，还是重新加载文件并放弃更改？</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>流式编辑文件已被外部更改。正在重新加载...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>分隔符命令：</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>编码命令：</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>筛选命令：</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>表格尺寸命令：</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 筛选</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>启动器主机不可用。</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>没有 ID 为“%1”的插件启动器查询。</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>已取消单元格更改。</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>正在应用单元格值...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自动刷新。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>询问我如何处理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不执行任何操作）。</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>月 日 年</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>日 月 年</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>年 月 日</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>点号作小数点</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>逗号作小数点</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>输入自定义域名</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>文件被外部更改时的行为：</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期顺序：</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>数字格式：</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>文件处理模式：</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>随机 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>按时间排序 (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>选择 UUID 类型：</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>选择字体：</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>选择文本编辑器字体：</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>选择地图域名：</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>选择搜索引擎域名：</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>请输入网址，例如 %1。</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>输入自定义地图域名：</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>示例：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 可以包含资源/参数键部分，例如 &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; 可以选择包含协议部分（&lt;b&gt;https://&lt;/b&gt;）和主机前缀（&lt;b&gt;www.&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>输入自定义搜索引擎域名：</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 可以包含资源/参数键部分，例如 &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;如果不包含，则默认为 &lt;b&gt;/search?q=&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;可以选择包含协议部分（&lt;b&gt;https://&lt;/b&gt;）和主机前缀（&lt;b&gt;www.&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>是否包含标题行？</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>包含标题</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>不包含标题</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>您想如何处理标题行？</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>文件中有多个标题行。Markdown 只允许一个标题行。</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>仅使用最后一个标题行</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>创建不带标题的表格</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>示例：2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>示例：1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>示例：1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>示例：43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>示例：MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• 示例日期/时间为当前时间，%1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• 年：&lt;b&gt;yy&lt;/b&gt; (20)，&lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• 月：&lt;b&gt;M&lt;/b&gt; (4)，&lt;b&gt;MM&lt;/b&gt; (04)，&lt;b&gt;MMM&lt;/b&gt; (Apr)，&lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• 日：&lt;b&gt;d&lt;/b&gt; (8)，&lt;b&gt;dd&lt;/b&gt; (08)，&lt;b&gt;ddd&lt;/b&gt; (Wed)，&lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• 小时：&lt;b&gt;h&lt;/b&gt; (5)，&lt;b&gt;hh&lt;/b&gt; (05)，&lt;b&gt;H&lt;/b&gt;（5，仅限 24 小时制），&lt;b&gt;HH&lt;/b&gt;（05，仅限 24 小时制）</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• 分钟：&lt;b&gt;m&lt;/b&gt; (3)，&lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• 秒：&lt;b&gt;s&lt;/b&gt; (9)，&lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• 上午/下午：&lt;b&gt;AP&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; (AM)，&lt;b&gt;ap&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;不希望被解析的文本请用双引号括起来。转义字符为 \。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 示例：&lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自动检测的格式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>示例：2020-04-10T08:57:02Z（T 和 Z 可选，允许毫秒）</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>选择要转换的源格式：</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>按 Enter 使用自动检测的格式。</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>输入当前日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 毫秒：&lt;b&gt;z&lt;/b&gt; 或 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>选择要转换为的格式：</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>按 Enter 使用自定义格式。</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>示例：2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>输入新日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 小数秒：&lt;b&gt;z&lt;/b&gt; (3)，&lt;b&gt;zz&lt;/b&gt; (37)，&lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>示例： </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>示例：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>选择当前日期/时间格式：</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>输入日期/时间格式：</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>示例：42137.24 或 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>示例：42137,24 或 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>（假定数字当前为相反的格式。）</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>选择要导出的文件：</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>所有打开的文件</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>选择要导出的格式：</translation>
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
        <translation>选择文件的保存位置：</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>选择文件的保存位置：</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>原始文件夹</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>原始文件夹</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>其他文件夹</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML 文件 (*.xml);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>导出未保存的文件</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>以下文件已存在。是否要覆盖？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>以下文件已存在。是否要覆盖？</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>文件在导出之前已被关闭。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>这些文件会被导出到同一个文件，因此未导出任何内容：</translation>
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
        <translation>%1 -&gt; %2 失败：%3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>已成功执行以下导出：</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>导出未完成</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>部分导出未能执行：</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>在文件系统中显示导出的文件。</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>分隔符可以是一个或多个字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;如果不使用分隔符，请直接按 Enter。所有数据将显示在第 0 列。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;制表符请输入 &lt;b&gt;\t&lt;/b&gt; 或 &lt;b&gt;tab&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;空格请输入一个空格、&lt;b&gt;\s&lt;/b&gt; 或 &lt;b&gt;space&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>设置分隔符：</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>设置编码：</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>设置换行符：</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>选择解析选项：</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>关闭文件夹：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>转到文件：</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>打开最近的文件：</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>重命名文件：</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>无法重命名文件：
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>重命名文件夹：</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>目标文件夹不存在。</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>该位置已存在文件夹。</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>副本文件名：</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>请选择与原文件不同的名称。</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>无法复制文件：
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>所有单元格使用相同文本。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>每个单元格使用不同文本。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>示例：b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>标准（大写）</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>示例：B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>带花括号</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>示例：{b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>带花括号（大写）</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>示例：{B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>选择追加选项：</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>选择前置选项：</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>追加以下文本：</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>在前面添加以下文本：</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>多段文本请用空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;包含空格的文本请用双引号括起来。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;包含双引号的文本请使用 \ 作为转义字符（即 \&quot;）</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;对于数字，第一个数字为起始值，第二个数字为间隔。</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>追加以下序列：</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>在前面添加以下序列：</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>用序列填充所选单元格：</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>选择格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• 按 Enter 使用 0.0 到 1.0。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• 输入单个数字表示从 0.0 到该数字的范围。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 范围：用 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。示例：&lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 单个值：用逗号或空格分隔。示例：&lt;b&gt;1.2,3.6,5&lt;/b&gt; 或 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 可以有多个范围。示例：&lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• 不能混用范围和单个值。如果混用，单个值将被忽略。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• 按 Enter 使用 0 到 100。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• 输入单个数字表示从 0 到该数字的范围。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 范围：用 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。示例：&lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 单个值：用逗号或空格分隔。示例：&lt;b&gt;1,3,5&lt;/b&gt; 或 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 可以混用范围和单个值。示例：&lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 也可以有多个范围。示例：&lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• 数字按均匀分布随机生成。</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>输入要从中选取的范围或值：</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>起始 ID 编号：</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>必须是整数。</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>总位数：</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>必须是 0 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>（未选择行或列）</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>模式筛选</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>使用 %1 筛选模式、通配符、比较运算或正则表达式。</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>使用 SQL WHERE 子句，列名取自最后一个标题行。</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>已保存的筛选语法：</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>筛选语法：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 或 &lt;b&gt;G&lt;/b&gt; -&gt; G 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; 名为 last_name 的列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 或 &lt;b&gt;r25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>要筛选的列或行：</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>仅显示与任一筛选字符串匹配的%1。</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 是通配符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;abc*&lt;/b&gt; 匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 是 OR（或）和 AND（与）运算符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 匹配 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不匹配 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;（NOT）仅匹配不满足条件的内容。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;!*abc*&lt;/b&gt; 匹配 &lt;b&gt;def&lt;/b&gt;，但不匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 表示小于和大于。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 匹配 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 表示小于或等于和大于或等于。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 数字后的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 也表示小于或等于和大于或等于。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;50+&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不匹配 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 两个数字之间的 &lt;b&gt;-&lt;/b&gt; 匹配介于两者之间（含两端）的数字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;0-10&lt;/b&gt; 匹配 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不匹配 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• 模式开头的前缀标志：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;：区分大小写</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;：正则表达式</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;：部分匹配单元格（无需用“*”包围）</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;标志可以任意顺序组合。标志后必须跟一个空格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;示例：&lt;b&gt;/c Red&lt;/b&gt; 或 &lt;b&gt;/rp Cat&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作为第一个字符时使用正则表达式，并忽略上述所有语法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 是转义字符。用它来匹配上述字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;即 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。当斜杠是第一个字符时，使用 &lt;b&gt;\/&lt;/b&gt; 来匹配它。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;注意：只有当 &lt;b&gt;#&lt;/b&gt; 是第一个字符时才需要转义。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;除非使用 &lt;b&gt;/c&lt;/b&gt;，否则匹配不区分大小写。&lt;b&gt;#&lt;/b&gt; 正则表达式区分大小写。</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>查看/编辑 %1 的筛选：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>列或行：</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>添加新筛选</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>查看/编辑筛选：</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>清除筛选：</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>请输入 WHERE 条件。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 使用最后一个标题行中的列名。包含空格的名称请加引号，例如 &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 支持的语法：&lt;b&gt;=&lt;/b&gt;、&lt;b&gt;!=&lt;/b&gt;、&lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;lt;&lt;/b&gt;、&lt;b&gt;&amp;lt;=&lt;/b&gt;、&lt;b&gt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;gt;=&lt;/b&gt;、&lt;b&gt;AND&lt;/b&gt;、&lt;b&gt;OR&lt;/b&gt;、&lt;b&gt;NOT&lt;/b&gt;、&lt;b&gt;LIKE&lt;/b&gt;、&lt;b&gt;IN&lt;/b&gt;、&lt;b&gt;BETWEEN&lt;/b&gt; 和 &lt;b&gt;IS NULL&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 示例：&lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;、&lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;、&lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;。</translation>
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
        <translation>快速 SQL 筛选：</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt; 或 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 第 1-5 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; -&gt; A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 第 1-5 行，A-C 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 第 1-5 行，第 2-3 列</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>要隐藏的行/列：</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>要隐藏的列：</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>要隐藏的行：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; A-E 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; A、C 和 E-G 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 或 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 列</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>（未选择行）</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>（请只输入行范围）</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>（未选择列）</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>（请只输入列范围）</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>（无法读取“%1”）</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 行，当前列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 或 &lt;b&gt;8A&lt;/b&gt; -&gt; 第 8 行，A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;、&lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 行，当前列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列，当前行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;、&lt;b&gt;25 8&lt;/b&gt; 或 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 第 25 行，第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;、&lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; 或 &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; 第 5 行，名为 last_name 的列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 或 &lt;b&gt;row 7&lt;/b&gt; -&gt; 第 7 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 或 &lt;b&gt;r7&lt;/b&gt; -&gt; 第 7 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; 第 5 行，名为 last_name 的列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; 或 &lt;b&gt;7-25&lt;/b&gt; -&gt; 第 7-25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; 或 &lt;b&gt;7A&lt;/b&gt; -&gt; 单元格 A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; 列 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; 第 7-9 行，A-C 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; 第 3-7 行，B-E 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; 多个范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt; 或 &lt;b&gt;A-cinf&lt;/b&gt; -&gt; 延伸到无限的范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; 第 3 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; 第 7 行，第 3 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; 第 3-5 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; 第 7-9 行，第 3-5 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; 等同于 r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; 多个范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt; 或 &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; 延伸到无限的范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; 当前主单元格</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; 将行和列延伸到末尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; 将行延伸到末尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; 将列延伸到末尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• 位置不区分大小写。列名请使用双引号或单引号。m、inf、rinf 和 cinf 这几个词在任何大小写下都是保留字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• 多个范围请用逗号分隔。用双引号或单引号括起来的列名中允许包含逗号。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; -&gt; A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; 列范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;、&lt;b&gt;c3-c7&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; 列范围</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; 按名称指定多列</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>（未选择范围）</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>输入分隔符：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• 可以包含多个字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• 按 Enter 表示不使用分隔符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• 输入 &lt;b&gt;\n&lt;/b&gt; 表示换行。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 输入 &lt;b&gt;\t&lt;/b&gt; 表示制表符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• 可以是多个字符。</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>是否为空单元格保留分隔符？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>在出现空的所选单元格处保留分隔符。</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>生成连接值时跳过空的所选单元格。</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>输入索引和字符数：</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>输入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 要保留前 4 个字符，请输入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 要保留除最后 4 个字符以外的所有字符，请输入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 要保留最后 4 个字符，请输入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 要保留除前 4 个字符以外的所有字符，请输入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>数字之间用空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;索引：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• 正数表示从左侧开始的索引（第一个字符的索引为 0）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• 负数表示从右侧开始的索引（最后一个字符的索引为 -1）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;字符数：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• 正数保留索引右侧的字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• 负数保留索引左侧的字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 示例：输入 &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 变为 &lt;b&gt;rem I&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 示例：输入 &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 变为 &lt;b&gt;Ips&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 示例：输入 &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 变为 &lt;b&gt;em I&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>必须输入一个有效的索引。</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>必须输入两个数字：索引和字符数。</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>将单元格内容复制到：</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>必须是 1 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>（当前文件）</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>无法打开文件：
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>选择要从中查找数据的文件：</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>按 Enter 使用当前文件。</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>输入源键列：</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>要使用所选列，请留空并按 Enter。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>输入源值列：</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;要使用键列以外的所有列，请输入 *。</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>选择要写入数据的文件：</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>输入目标键列：</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>输入目标值列：</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>要使用键列之后的第一列，请留空并按 Enter。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>是否要插入新列或覆盖现有列？</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>插入新列</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>覆盖现有列</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>输入键不匹配的单元格的值：</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>要将其留空，请留空并按 Enter。</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>转到单元格：</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>选择到单元格：</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>移动到单元格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;也可以按住 Shift 并单击鼠标左键，将单元格拖动到其他位置。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>移动到指定列的左侧：</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>移动到指定行的上方：</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>转到列：</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>输入列名：</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>选择区域：</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>必须是 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>设置所选行高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>设置所选列宽</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>行高无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>列宽无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>设置默认行高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>设置默认列宽</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>表格最小列数：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>表格最小行数：</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>备用列数：</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>备用行数：</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>表格字号（整数）：</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>文本编辑器字号（整数）：</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>标题列数：</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>标题行数：</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>首列索引：</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>可以是正数、负数或 0。</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>首行索引：</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>设置默认列宽：</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>设置默认行高：</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>设置最大列宽：</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>最大列宽无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>设置最大行高：</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>最大行高无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最大行高</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>设置最小列宽：</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>最小列宽无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最小列宽</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>设置最小行高：</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>最小行高无效。请输入 1 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最小行高</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>设置所选列宽：</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>设置所选行高：</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>没有已保存的筛选</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>（询问）</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>应用已保存的筛选</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>SQL 筛选无效</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>请输入运行此已保存筛选的行或列。</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>请输入行或列。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;留空则在运行筛选时询问位置。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;示例：</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>运行已保存筛选的位置：</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>已保存筛选的位置：</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>（运行时询问位置）</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>此已保存筛选运行时，仅显示与任一筛选字符串匹配的行或列。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 是通配符。示例：&lt;b&gt;abc*&lt;/b&gt; 匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 是 OR（或）和 AND（与）运算符。示例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 匹配 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不匹配 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;（NOT）仅匹配不满足条件的内容。示例：&lt;b&gt;!*abc*&lt;/b&gt; 匹配 &lt;b&gt;def&lt;/b&gt;，但不匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 表示小于和大于。示例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 匹配 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 表示小于或等于和大于或等于。示例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 数字后的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 也表示小于或等于和大于或等于。示例：&lt;b&gt;50+&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不匹配 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 两个数字之间的 &lt;b&gt;-&lt;/b&gt; 匹配介于两者之间（含两端）的数字。示例：&lt;b&gt;0-10&lt;/b&gt; 匹配 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不匹配 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 前缀标志可以改变匹配方式：&lt;b&gt;/c&lt;/b&gt; 区分大小写，&lt;b&gt;/r&lt;/b&gt; 使用正则表达式，&lt;b&gt;/p&lt;/b&gt; 匹配单元格中的任意位置。可以任意顺序组合。标志后必须跟一个空格，例如 &lt;b&gt;/c Red&lt;/b&gt; 或 &lt;b&gt;/rp Cat&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作为第一个字符时，仍像以前一样使用正则表达式，并忽略上述所有语法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 是转义字符。用它来匹配上述字符（即 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。当斜杠是第一个字符时，使用 &lt;b&gt;\/&lt;/b&gt; 来匹配它。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;注意：只有当 &lt;b&gt;#&lt;/b&gt; 是第一个字符时才需要转义。只有当 &lt;b&gt;/&lt;/b&gt; 是第一个字符且会被当作标志读取时（例如 &lt;b&gt;/c Red&lt;/b&gt;）才需要转义。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;除非使用 &lt;b&gt;/c&lt;/b&gt;，否则匹配不区分大小写。&lt;b&gt;#&lt;/b&gt; 正则表达式仍像以前一样区分大小写。</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>已保存的筛选模式：</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>打开此筛选时所用的表格已关闭。</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>请打开要筛选的表格。</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>正在应用 SQL 筛选...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>筛选已保存。</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>已将筛选应用于 %1。</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• 例如：&lt;b&gt;,&lt;/b&gt;、&lt;b&gt;;&lt;/b&gt; 或 &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 按 Enter 或输入 &lt;b&gt;\t&lt;/b&gt; 表示制表符。</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>选择拆分选项：</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>按分隔符拆分</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>按索引拆分</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>输入分隔符：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• 按 Enter 表示不使用分隔符，将拆分每个字符。</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• 数字之间用空格分隔。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>输入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;示例：输入 &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 变为 &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>必须输入有效的索引。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>行数（或列数，参见下方示例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>列数（或行数，参见下方示例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 或 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 行</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>（未定义形状）</translation>
    </message>
    <message>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>选择解析格式：</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>自动检测格式</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符</translation>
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
        <translation>插入还是覆盖？</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>插入新列</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>覆盖现有数据</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>选择粘贴格式：</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>表格（跳过空白单元格）</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>纯文本（单列）</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>选择主题：</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>默认浅色主题：</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>默认深色主题：</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>正在检查空单元格...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>新建文件：</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>新建文件夹：</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>该位置已存在文件或文件夹。</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>文件创建失败。</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>文件夹创建失败。</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>请选择一个或多个要打开的文件。</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>表格文件 (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>确定要删除文件 %1 吗？</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>不删除(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>无法删除文件：
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>找不到应用程序数据文件夹。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>无法创建应用程序数据文件夹。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>无法打开应用程序数据文件夹。</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>现有 Unicode 文件的 BOM 策略：</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>保留现有 BOM 状态</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>始终写入 BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>从不写入 BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>写入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不写入 BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停靠</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>新 UTF-8 文件的 BOM 策略：</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>新 UTF-16 和 UTF-32 文件的 BOM 策略：</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>控制台面板位置：</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>数据分析面板位置：</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>文本编辑器面板位置：</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切换自动调整列宽</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切换自动调整行高</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>使用 DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>使用 PyCharm 调试服务器</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>设置调试</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>调试设置：</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>所选的终端命令没有语法。</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>无法打开终端。</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>终端正忙于运行另一个命令。</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>是否在 %2 个文件中进行 %1 处替换？</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>不替换</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>正在准备脚本编辑...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>脚本操作数据无效：%1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>没有活动的表格。</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>没有活动的模型。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>另一个单元格操作正在进行中。</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>脚本结束了一个未打开的撤销组。</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>插件写入数据无效：%1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>脚本命令数据无效。</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>脚本命令数据缺少命令名称。</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>未知的脚本命令：%1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>启动器已取消。</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>命令未完成。</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>脚本编辑已取消。</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>运行脚本：调整行/列大小</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>脚本筛选操作数据无效：%1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>脚本筛选操作对当前表格状态无效。</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>脚本撤销组已处于活动状态。</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>%1 的值必须为 true 或 false。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>%1 的值必须是不小于 %2 的整数。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>%1 的值必须是整数。</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>访问设置失败：%1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>脚本设置数据无效。</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>未知的脚本设置：%1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>未知的脚本设置操作。</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>未知的编码。</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>未知的解析标准。</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>未知的换行符。</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>未知的日期顺序。</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>未知的文件处理模式。</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>未知的数字格式。</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>不支持的表格设置。</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>未知的 BOM 策略。</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>未知的语言。</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>未知的刷新行为。</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>未知的 UUID 类型。</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>未知的字体：%1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>未知的主题：%1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>未知的面板位置。</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>合并未能生成结果。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>合并未能生成表格。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>合并未能打开结果。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>正在打开合并后的表格...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>无法启动外部文本编辑器“%1”。请在“外部文本编辑器”设置中选择其他编辑器。</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>停止宏录制</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>宏录制</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>是否停止录制当前宏？</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>继续录制</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>“停止录制宏”命令不可用。</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>文件分析 - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>打开或关闭侧边栏 (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>打开或关闭文件属性 (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>正在运行 SQL 查询...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>流式编辑</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>筛选： </translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>分隔符：%1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>分隔符（加载、保存）：%1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>已转置</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>总和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>总和：...    平均值：...</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>已选择：%1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>单元格长度：%1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>正在录制...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>脚本 open_table 操作缺少 filepath。</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>set_values 条目数组必须包含对象。</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>不支持的脚本操作：%1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>无法创建“%1”脚本命令。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>“%1”脚本操作对当前表格状态无效。</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>脚本 sort_data 数据无效。</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>脚本排序数据无效。</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>脚本复制方向无效。</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>脚本换行符类型无效。</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>脚本编码类型无效。</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>脚本解析标准无效。</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>脚本调整大小操作数据无效。</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>脚本选区的主单元格无效。</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>脚本选区的主单元格必须指定一个单元格。</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>脚本选区的主单元格不在选区内。</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>内部脚本范围错误。</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>脚本操作“%1”的“%2”数据无效。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>打开最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>保存选项</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>文件位置信息</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>数据(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>副本(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>排序(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>筛选(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>隐藏/显示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>转置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数字(&amp;N)</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>多单元格(&amp;L)</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>字符串处理(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>查找(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>表格大小(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>网格大小(&amp;G)</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>网格外观</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>行标签和列标签</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>标题(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>窗格(&amp;P)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>联系我们(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 行</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 列</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 列</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 个单元格</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 个单元格</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>已选择：%1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>合并文件 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>要合并的文件</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>合并选项</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>输出预览</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>请至少添加两个文件以开始配置合并。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>正在取消合并...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>列（勾选键列）</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>突出显示的列存在于所选文件中。请勾选用于识别各文件中匹配记录的列。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>记录选择</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>控制合并输出中显示哪些带键的记录。至少勾选一个键列后才可用。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>并集</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>包含键出现在任一所选文件中的所有记录。</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>仅包含键出现在每个所选文件中的记录。</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>行顺序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>按文件列表顺序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>列冲突</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>控制如何处理同名的非键列。至少勾选一个键列后才可用。</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>包含所有列</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>保留每个源列并添加文件标签，使重复的列名保持分开。</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>将同名列合并为一个输出列，连接非空的文本值。</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>选取一个</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>将同名列合并为一个输出列，按所选规则选取一个非空值。</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>数字的特殊处理</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>当所有冲突值都是数字时，使用所选的数值计算代替文本处理来组合它们。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>将文件标签放在原始列名之前。</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>将文件标签放在原始列名之后。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>使用每个源文件名作为重复列的标签。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>使用源文件在列表中的位置作为重复列的标签。</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>分隔文本：</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>插入在文件标签和原始列名之间的文本。</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>用于在组合列中连接多个非空值的文本。</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>首选文件</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>如果所选文件中有值则使用该值，否则使用第一个非空值。</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>“选取一个”冲突时的首选源文件。</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>第一个非空值</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>按文件列表顺序使用第一个非空值。</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>极差</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>所有冲突值都是数字时使用的数值计算。</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>当前文件参数</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>当前文件预览</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>当前文件预览 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> （已截断）</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> 已省略 %1 个键重复的行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>请至少添加两个文件以预览合并。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>预览错误：%1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>（由于预览时文件被截断，最终结果可能有所不同）</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>预览已更新。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>请至少选择两个要合并的文件。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>正在合并...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>合并失败。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>正在合并文件...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 不是受支持的文件类型。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 已在列表中。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>已添加 %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>选择要合并的文件</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支持的文件 (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>添加要合并的文件</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>从打开的标签页、最近的文件或侧边栏文件夹中选择。</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>已移动 %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>已移除 %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此文件</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>打开 URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>正在准备加载文件...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>正在加载...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>正在准备保存文件...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>正在保存...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令启动器</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>方差</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>复制所选单元格</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>复制整个表格</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左侧标题</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>顶部标题</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>度量值</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>添加所选列</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>交换左侧和顶部</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>方差</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>标准差</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>正在计算数据透视表...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>数据透视表计算已中止。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>请填充数据列表以查看表格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;请使用&lt;b&gt;%1&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>添加所选列</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>请至少选择一个度量值。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;另外，请至少选择一个度量值。</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>“%1”不是常规文件。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未提供文件名。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>“%1”是一个没有终点的链接链。</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>插件 ABI 与此应用程序不匹配（需要修订版 %1）。请重新构建或更新插件。</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>插件清单与二进制文件的 ABI 修订版不一致。</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>插件是为其他操作系统构建的。</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>插件不包含此应用程序的 CPU 架构 (%1)。</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>插件使用了不兼容的 C++ 运行时设置。请使用此应用程序的工具链重新构建。</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>插件需要不兼容的 Qt 运行时（%1；应用程序运行时为 %2）。</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>插件与应用程序的调试/发布模式不匹配。</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>插件元数据中的最低应用程序版本无效。</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>需要 Zelbrix %1 或更高版本。</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>区分大小写 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>正则表达式 (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字匹配 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>关闭 (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>查找全部</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>替换下一个</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>替换上一个</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>找到 0 个匹配项。</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>找到 1 个匹配项：</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>找到 %n 个匹配项：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>无法创建目标目录： </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>无法创建目标目录：%1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>无法删除现有文件：%1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>无法打开源文件“%1”：%2。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>无法打开目标文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>无法读取文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>无法写入文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>插件安装已取消。</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>源目录不存在： </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>无法创建共享 Python 目录：%1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>无法创建插件卸载标记目录：%1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>无法写入插件卸载标记：%1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>无法将插件标记为待删除：%1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>无法删除目录：%1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>无法删除文件：%1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>无法创建临时目录。</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>无法解压包： </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>包中缺少 manifest.json。</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json 无效。</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>manifest.json 中缺少 plugin_id。</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>manifest.json 中的 plugin_id 无效。</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>签名验证失败： </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>无法复制插件文件： </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>无法将“%1”移动到“%2”。</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>无法安装共享 Python 文件： </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>无法创建插件配置目录。</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>插件文件已安装，但加载失败。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Python 依赖包缺少 python 功能。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Python 依赖包缺少 python 内容。</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>无法安装 Python 依赖项元数据： </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>插件包中不允许使用符号链接： </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>缺少预期的插件库：%1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>预期的插件库无法加载：%1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>本次会话已禁用插件。</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>由于上次插件启动被中断，已跳过。选择“重试”以再次尝试。</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>无法写入插件启动恢复记录。</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>插件未实现 %1 插件接口。</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>无法创建插件实例。</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>插件对象无法转换为 %1 插件接口。</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>名为“%1”的插件已从 %2 加载。</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>插件初始化失败。</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>未找到插件。</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>无法清除插件启动恢复记录。</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>无法加载插件。</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>警告：安装 Python 依赖项包之前，此插件无法运行。</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>已禁用：插件签名或文件哈希验证失败。</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>已禁用：%1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python 依赖项</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>已安装基于 Python 的插件所使用的共享嵌入式 Python 运行时和 Python 支持文件。</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>演示 %1 插件系统的示例插件。</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>为 %1 添加基于 Python 的公式，以便用户直接在单元格中计算值。</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>为 %1 添加基于 Python 的脚本，支持启动器查询和撤销命令访问。</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>终端命令</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>为 %1 添加可重复使用的终端命令，以便从当前表格上下文启动 shell 工作流。</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>未找到插件： </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>无法删除共享 Python 文件： </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>无法删除插件配置目录： </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>无法打开文件进行哈希验证： </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>哈希不匹配： </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>hashes.json 中的路径不安全： </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>插件包中有不受支持的文件系统条目： </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>插件包中的文件路径不安全： </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>无法删除 Python 字节码缓存文件： </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>插件包中缺少已签名的文件： </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>插件包中存在未签名的文件： </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>预期的插件库未签名： </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>缺少 signature.json。</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json 无效。</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>signature.json 中缺少 signature 字段。</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>缺少 hashes.json。</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Ed25519 签名验证失败。</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json 无效。</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>hashes.json 中未列出任何文件。</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>插件清单无效。</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>插件未实现 Zelbrix 插件接口。</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>插件包根目录中缺少 manifest.json。</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>%1 秒内没有收到数据。</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>安装和管理插件。已加载插件的操作显示在“工具”菜单和实用工具面板中。拖放文件或单击“从文件安装”。</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>从文件安装...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>从文件安装插件</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>下载插件...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>从 %1 目录下载插件</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>已安装的插件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1（有 %2 可用）</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>已安装版本 %1。版本 %2 可用。</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>查看文档</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>文档不可用</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>重试加载此插件</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>没有可用更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>卸载 %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>确认卸载</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>确定要卸载插件“%1”吗？</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>选择插件包</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>插件包 (*.zbrx-plugin *.zbrx-dependency);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>脚本插件</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>公式插件</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>终端命令</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>终端命令插件</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>%1 插件</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>“%1”不是插件文件夹的名称。</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>配置文件夹未知。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>“%1”处已存在不同的备份。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>首选项 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>文件扩展名选项</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>打印 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>预览显示 %2 页中的前 %1 页；打印时会打印所有页。</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>无法创建 PDF 文件。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>请检查该目录是否存在以及您是否有写入权限。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>无法开始打印。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>请检查打印机连接和设置。</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>创建 PDF 时发生未知错误。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF 已创建</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>已成功创建 PDF 文件。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>是否要打开该文件或其所在文件夹？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>正在导出为 PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>页面大小：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>页边距：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>打印到文件 (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>逐份打印</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆序</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>输出文件：</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份数：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>长边翻转（纵向）</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短边翻转（横向）</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>双面打印：</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>页码范围：</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>示例：1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>所选行</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>仅打印选区：</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 选项</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>行标题</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>列标题</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>行标签</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>列标签</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>网格线：</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>行网格线</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>列网格线</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>页面居中：</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>文件标题</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>按行</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>按列</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>页面顺序：</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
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
        <translation>无法启动 Python 进程： </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>请安装 Python 3 或将其添加到 PATH，然后关闭此标签页并重新启动控制台。
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Python 进程已退出。
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>复制所有输出</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令历史记录</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>复制命令历史记录</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>将输出保存到文件...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>保存输出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>无法将输出保存到 %1。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>（空表格）</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>未为列 A 选择文件。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>未为 A 选择列。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>未为列 B 选择文件。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>未为 B 选择列。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>请至少选择两个要合并的文件。</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>合并至少需要两个有效文件。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>此合并配置没有生成任何行。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>无法写入合并输出：%1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>无法创建合并输出文件：%1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>无法完成合并输出文件：%1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>带引号的列名不完整。</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>无法将“%1”解析为单元格、行或列。</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>范围不完整。</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>带引号的列名请单独使用，或与一个行号一起使用。</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>请将行号与带引号的列名“%1”一起使用。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>列名“%1”重复。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>未找到列名“%1”。</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>第 %1 行无效。</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>该列无效。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>列 %1 无效。</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>单独的无限标记需要一个有限的起点。</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>范围需要一个有限的起点。</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>不支持从行到列的范围。</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>不支持该范围。</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>请使用一个行范围和一个列范围。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>没有活动的表格。</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>请输入一个范围。</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>逗号之间有一个空范围。</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>请使用一个单元格、行或列，或用空格或“-”分隔的两个。</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>范围“%1”无效：%2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>单元格 %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>已取消单元格更改。</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>set_cells 数据必须是数组。</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>set_cells 数组必须包含对象。</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>每个 set_cells 条目都必须包含有效的 row 和 col 值。</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>set_cells 数据不能包含重复的坐标。</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>脚本范围坐标无效。</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>脚本筛选类型无效。</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>脚本筛选需要行或列范围。</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>缺少范围对象。</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>脚本范围无效。</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>缺少脚本范围。</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>脚本范围类型无效。</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>宏录制已在进行中。</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>没有正在进行的宏录制。</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>无法迁移配置文件：%1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>配置迁移</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>一次未完成的配置迁移已与配置文件不再匹配。它已被移到 %1，配置文件保持原样。

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是常规文件。</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 它已被另存为 %2，程序将使用该文件的默认值启动。</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>配置迁移未能完成。您的原始文件已保留。

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>名为“%1”的项目已存在。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>无法保留无法读取的文件“%1”：%2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>无法创建应用程序配置文件夹。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>无法读取的文件“%1”已保留为“%2”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>“%1”不是常规文件。</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>请输入 SQL WHERE 条件。</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 在第 %2 个字符处需要恰好一个参数。</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 在第 %3 个字符处需要恰好 %2 个参数。</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 在第 %3 个字符处需要至少 %2 个参数。</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 在第 %4 个字符处需要 %2 到 %3 个参数。</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>条件过长：最多只能包含 %1 个项和运算符。</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>第 %2 个字符处有意外的标记“%1”。</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>第 %1 个字符处的条件嵌套过深。</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>第 %1 个字符处的 IS 后应为 NULL。</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>第 %1 个字符处的 BETWEEN 表达式中应为 AND。</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>第 %1 个字符处的 IN 后应为“(”。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>第 %1 个字符处的 IN 列表后应为“)”。</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>第 %2 个字符处的运算符“%1”不受支持。</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>第 %2 个字符处的函数“%1”不受支持。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>第 %2 个字符处的 %1 参数后应为“)”。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>第 %1 个字符处应为“)”。</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>第 %2 个字符处的数字“%1”无效。</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>第 %1 个字符处应为值、列名或表达式。</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>列名“%1”不明确。请使用唯一的标题名称。</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>未知的列“%1”。列名取自最后一个标题行。</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>第 %1 个字符处的字符串字面量未结束。</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>第 %1 个字符处带引号的标识符未结束。</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>第 %2 个字符处有意外的字符“%1”。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>正在计算
直方图...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>标签页 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>恢复快照的头部过大。</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>恢复操作已取消。</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>恢复快照已损坏或使用了不受支持的格式。</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>无法完整写入恢复文件。</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>恢复文件“%1”：%2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>无法锁定恢复文件以进行写入：%1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>无法替换文件：%1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>无法打开文件进行写入：%1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>无法删除恢复文件：%1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>恢复文件列表包含无效的位置。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>恢复快照包含无效的文件位置。</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>无法读取恢复文件列表。</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>无法创建恢复文件夹。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>恢复快照包含无效的表格数据。</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>无法完成恢复操作。</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>恢复操作已在进行中。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>恢复窗口</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>此未保存文档的副本已丢失，无法恢复。</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>无法保存“恢复窗口”启动首选项。</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>无法打开恢复的文档。</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>正在恢复文档...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>请先关闭 %1 再替换它。</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>自动保存恢复快照</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>恢复操作已取消。</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>正在保留恢复源...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>文件已保存，但无法更新其恢复快照。

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>正在移动恢复文件...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>正在保存恢复快照...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>无法加载源数据。</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>自创建此恢复快照以来，源数据已发生更改。恢复文件已保留。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>恢复快照包含无效的表格尺寸。</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>此文件已打开且有未保存的更改。请先关闭它，再应用恢复决定。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>恢复窗口</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>未找到恢复快照。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>快照时间</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>对于勾选的文件：</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>仅保留恢复的版本。删除上次保存的文件。</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>仅保留上次保存的版本。删除其恢复快照。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>保留两个版本。恢复的版本使用原始名称。</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>上次保存的版本名称后将附加“before_recovery”。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>保留两个版本。上次保存的版本使用原始名称。</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>恢复的版本名称后将附加“recovered”。</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>打开：</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>恢复的文件</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>上次保存的文件</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>对于勾选的未保存文档：</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>在未保存的表格中打开。</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>放弃。</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>适用时在启动时显示此窗口。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>原始文件已丢失。其恢复数据仍然可用。</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>（未保存的文档）</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix 未正常关闭，找到了以下恢复快照。您想如何处理它们？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>这将删除这些文档的恢复文件。确定吗？&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>这将删除这些文件上次保存的版本，并用其恢复的版本替换。确定吗？&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>这些文件有多个待处理的快照。其恢复的版本将另存为单独的文件，原始文件将保留。&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>替换已保存的版本</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>删除恢复文件</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>已应用于 %2 个所选项目中的 %1 个。</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>恢复已取消。</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>将鼠标悬停在文件名上可查看详细信息。</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>请先关闭 %1 再替换它。</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>无法关闭文件以进行恢复。</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>目标已存在：%1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>无法保留上次保存的文件：%1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>无法保存恢复的文件：%1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>恢复的文件已保存，但无法删除以前的版本：%1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>正在删除恢复文件...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>正在恢复文件...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>“%1”大于 %2 MiB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>临时文件夹不可用。</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>无法锁定临时文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>请输入一个值。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>“%1”不是有效的整数。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>“%1”不是有效的数字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>“%1”不是有效的单元格位置。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>“%1”不是有效的范围。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>“%1”不是有效的列名。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>“%1”不是有效的行号。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>“%1”不是有效的列字母。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>“%1”不是有效的列号。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>“%1”无效。</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>自定义查询验证器失败。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>验证错误</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>该值不符合要求的条件。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>整数无效</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>数字无效</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>脚本管理器</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>不自动调整</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>不区分大小写</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>不检测</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>淡化</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>不淡化</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>已冻结</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>未冻结</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>不突出显示</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>不忽略</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>不保留</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>有底纹</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>无底纹</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>不对齐</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>不同步</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>不写入</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析标准</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>写入 BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>保存时保留末尾分隔符</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>保存时忽略表格转置</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>现有 Unicode 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>新 UTF-8 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>新 UTF-16 和 UTF-32 文件的 BOM 策略</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>文件被外部更改时的行为</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>外部文本编辑器</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>每次编辑后保存</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>保存文件时删除多余的行/列</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>自动保存恢复快照</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>编辑时自动建议</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>文件处理模式</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>刷新文件时保留排序和筛选</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>让单元格编辑器面板接收导航按键</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>区分大小写排序</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>数字格式</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日期顺序</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID 类型</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>显示标签栏</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>显示实用工具面板</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>显示文本编辑器面板</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>显示数据分析面板</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>显示控制台面板</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>显示单元格编辑器面板</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>在侧边栏中显示打开的文件</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>在侧边栏中显示文件夹</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>文本编辑器面板位置</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>数据分析面板位置</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>控制台面板位置</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>滚动后对齐到行</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>滚动后对齐到列</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>显示空白字符</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>在会话之间保留编辑器状态</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>表格最小行数</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>表格最小列数</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>备用行数</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>备用列数</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>默认行高</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>默认列宽</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>自动调整行高</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>自动调整列宽</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>自动调整的最小行高</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>自动调整的最小列宽</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自动调整的最大行高</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>隔行底纹</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>隔列底纹</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>突出显示主选定单元格所在行</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>突出显示主选定单元格所在列</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>淡化数据区域以外部分</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>显示列标签</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>显示行标签</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>首行索引</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>首列索引</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>用字母表示列</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>标题行数</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>标题列数</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>突出显示标题行</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>突出显示标题列</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>冻结标题行</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>冻结标题列</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>同步窗格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>默认浅色主题</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>默认深色主题</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>表格字体</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>表格字号</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>文本编辑器字体</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>文本编辑器字号</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>搜索引擎</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>在线地图</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>启用检查更新</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>打开文件时检测导入文件类型</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>不显示自动调整警告</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>撤销历史记录内存上限 (MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>月 日 年</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>日 月 年</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>年 月 日</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>保留 BOM 状态</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>始终写入</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>从不写入</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>流式编辑模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>只读模式</translation>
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
        <translation>记录分隔符</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>写入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不写入 BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>点号作小数点 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>逗号作小数点 (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停靠</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自动刷新。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>询问我如何处理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不执行任何操作）。</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>随机 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>按时间排序 (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>全局设置</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>全局设置会立即应用于所有文件。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>默认表格设置</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>默认表格设置仅应用于新打开的文件。&lt;br&gt;要更改当前文件的设置，请使用“文件属性”窗格。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>是否将所有设置恢复为默认值？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>添加快捷键</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>编辑快捷键</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>按下所需的快捷键，然后单击“保存”。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
        <translation>添加备用快捷键</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>单击以录制此快捷键</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>编辑此快捷键</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>删除此快捷键</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>单击快捷键即可编辑。使用“+”按钮添加更多快捷键，使用“x”删除。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>恢复默认快捷键</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>没有冲突</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>正在显示冲突 (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>显示冲突 (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>仅显示有快捷键冲突的命令。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>未发现快捷键冲突。单击可返回完整的快捷键列表。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>未发现快捷键冲突。</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>无效的快捷键：%1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>是否将所有命令的快捷键恢复为默认值？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>以下快捷键出现在多个命令上。</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>如果不解决冲突，这些快捷键对任何命令都不起作用。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;是否仍要关闭，还是留下来修复它们？</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>留下来修复(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>关闭所有其他文件</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>关闭上方的所有文件</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>关闭下方的所有文件</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>在文件系统中显示文件夹</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>在文件夹中打开终端</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>从侧边栏中移除文件夹</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>打开的文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>隐藏打开的文件</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>显示打开的文件</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>隐藏文件夹</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>显示文件夹</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>没有要拆分的源表格。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>未提供输出文件夹。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>无法创建输出文件夹：%1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>拆分未生成任何输出文件。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>无法写入拆分文件：%1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>拆分已取消。</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>（空白）</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>非数字</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>拆分文件 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>选择列</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>输入列名：</translation>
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
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>示例：20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>如未明确列出，则假定包含 0。</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>（括在括号中）</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>平均拆分</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔点</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>每个文件的行数</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>每个文件的列数</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>要评估的列：</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>选取...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>分组依据：</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>首字母</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>每次变化时</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>合并值相同的条目</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明确定义（用空格或逗号分隔）</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>每组字母数</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>起始行（用空格或逗号分隔）：</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>使用所选行</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>起始列（用空格或逗号分隔）：</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>使用所选列</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>空白行</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>后续操作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>拆分后打开文件</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>按行/列索引</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>按分组</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>按行</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>按列</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>添加文本的位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>文件参数</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>继承原始文件参数</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>行分割数</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>列分割数</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>此维度</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>拆分设置无效</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>您的拆分设置无效；继续操作将不会对%1进行任何分割。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 以及另外 %1 个</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>以下文件已存在：</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;您想要执行什么操作？</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>覆盖这些文件(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>追加编号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>拆分失败</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>没有可用的源表格。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>无法执行拆分。</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>拆分未生成任何输出文件。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>正在拆分文件...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>已保存的筛选</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>覆盖已保存的筛选</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>名为“%1”的筛选已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>无法重命名筛选。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>转到筛选：</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>没有已保存的筛选</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新建 SQL 筛选</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL 筛选命令：</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>关闭前是否保存更改？</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>无法保存筛选。</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>筛选已保存。</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>无法重新加载文件。</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新建筛选</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>显示所有筛选</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>应用筛选</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>保存筛选</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>新建 SQL 查询</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL 查询命令：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>运行查询</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>保存查询</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>插入到查询</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>关闭文件</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>表和列</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>已保存的查询</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新建查询</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>显示所有查询</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>覆盖已保存的查询</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>名为“%1”的查询已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>无法保存查询。</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>查询已保存。</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>无法重命名查询。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>转到查询：</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>没有已保存的查询</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>无法重新加载文件。</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>关闭前是否保存更改？</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>表“%1”没有列。</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Qt SQLite 驱动程序不可用。</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>查询结果过大：结果最多只能有 %1 行、%2 列、%3 个单元格和 %4 MB 文本。</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>只能导出一个 SELECT 语句。</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>请输入 SQL SELECT 查询。</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>只能导出只读的 SELECT 查询。</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>只能导出返回结果集的查询。</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>查询没有返回任何列。</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>查询所需内存超过其可用的 %1 MB，已被停止。</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>无法生成结果表格。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>结果的“%1”列包含编码 %2 无法表示的字符。</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>无法创建其副本：%1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>方差</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>第 20 百分位数</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>第 40 百分位数</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>第 60 百分位数</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>第 80 百分位数</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列标题</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>隐藏无数据的列</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有列</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>所选单元格</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>按列统计选区</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>正在计算统计信息...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>新建表格</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>显示所有标签页</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>隐藏标签栏</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>关闭所有其他文件</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>关闭左侧的所有文件</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>关闭右侧的所有文件</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>没有打开的标签页</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>第 %1 行第 %2 列的单元格包含编码 %3 无法表示的字符。编码未更改。</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>第 %1 行第 %2 列单元格的文本包含编码 %3 无法表示的字符。单元格未更改。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>无法创建临时文件“%1”。</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>表格仍在加载中。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>未指定文件路径。</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>无法将 CSV 数据压缩为 gzip。</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>临时 gzip 文件无法替换目标文件。</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>正在更改编码...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>正在保存文件...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>正在统计包含换行的单元格...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>请求的表格范围无效。</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>另一个单元格操作正在进行中。</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>正在汇总表格数据...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>正在读取表格数据...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>脚本读取表格已取消。</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>无法发送脚本表格数据。</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>总和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>总和：%1      平均值：%2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>页码范围未选中 %1 页中的任何一页。</translation>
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
        <translation>一个表格最多可以有 %1 行和 %2 列。</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>正在自动调整行高...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>正在自动调整列宽...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>此文件的行数 (%1) 和列数 (%2) 很多。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>已启用“自动调整行高”和“自动调整列宽”，因此加载需要一段时间。
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>是否要禁用它们？</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>此文件的行数很多 (%1)。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>已启用“自动调整行高”，因此加载需要一段时间。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>是否要禁用“自动调整行高”？</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>此文件的列数很多 (%1)。
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>已启用“自动调整列宽”，因此加载需要一段时间。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>是否要禁用“自动调整列宽”？</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>禁用自动调整(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>保持自动调整(&amp;K)</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>表格为只读：请使用“设置文件处理模式”更改其模式后再编辑。</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>隐藏的行和列（它们将重新显示）</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>已在%1下重新读取表格，未保留%2。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否要保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>“不保存”会放弃更改并重新加载文件。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>正在用随机整数填充单元格...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>正在用随机小数填充单元格...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>正在用 UUID 填充单元格...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>正在用序列填充单元格...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>添加 ID 列</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>正在更新筛选...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>正在替换...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>调整列宽</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>调整行高</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>水平连接所选单元格，行中其余部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>水平拆分所选单元格，行中其余部分右移</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>打开所选超链接</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>未找到有效的链接。</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>是否打开 %1 个链接？</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>是否打开使用“%1”协议的链接？</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>此链接使用不会自动打开的 URL 协议。打开它可能会启动其他应用程序。只有在您信任此 CSV 内容时才继续。</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>向所选电子邮件地址发送邮件</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>未找到有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

文件：%1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
原因：%1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>此文件有未保存的更改。

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>是否要先保存文件、放弃更改，还是取消？</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>正在应用单元格编辑...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>正在粘贴...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>将所选单元格内容解析为表格</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切换自动调整列宽</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切换自动调整行高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最小列宽</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最大行高</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最小行高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>设置所选列宽</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>设置所选行高</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>设置默认行高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>设置默认列宽</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>调整行/列大小</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>正在复制单元格内容...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>正在查找重复行...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>正在查找重复列...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>正在删除单元格内容...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>正在转换为大写...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>正在转换为小写...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>正在转换为首字母大写...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>正在转换为大驼峰式...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>正在转换为小驼峰式...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>正在转换为大写蛇形式...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>正在转换为小写蛇形式...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>正在转换为首字母缩写...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>正在转换日期/时间格式...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>正在转换数字格式...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>正在保留单元格的左侧部分...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>正在保留单元格的中间部分...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>正在保留单元格的右侧部分...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>正在删除前导零...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>正在设置小数位数...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>正在为单元格补零...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>正在修剪单元格...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>正在单元格内容前添加...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>正在单元格内容后追加...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>正在填充单元格...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>正在复制主单元格内容...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>终端命令</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>无法启动进程</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>进程崩溃</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>进程超时</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>终端会话已关闭。请使用上下文菜单中的“启动新的终端会话”重新启动。
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>此终端不支持交互式 %1 REPL。请改为带参数或模块运行解释器。
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: 没有该文件或目录
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>复制所有输出</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>复制上一条命令及输出</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>复制命令历史记录</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令历史记录</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>终止正在运行的命令</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>启动新的终端会话</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>转到当前文件所在目录</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>保存输出...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>打开工作目录</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>复制工作目录路径</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>保存终端输出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>无法将终端输出保存到 %1。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>找不到目录</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>工作目录 %1 不存在。</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>没有可用的当前文件目录。
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>目录不存在：%1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>工作目录已设置为 %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>工作目录已更改为 %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>将文本编辑器面板移回主窗口</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>在窗口中打开文本编辑器面板</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL 查询</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 筛选</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>关闭文本编辑器面板</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>已替换 %1 处</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>丰收之月</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>复古深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized 深色</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized 浅色</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>复古绿</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>灰度深色</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>灰度浅色</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>极致黑</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>赛博朋克</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>棕褐色</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>炽烈红</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>夜幕蓝</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Kind of Blue</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>复古浅色</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>天鹅绒紫</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>恢复文件</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>关闭教程</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>教程 - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>正在应用筛选...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>正在撤销筛选...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>正在复制单元格内容...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>正在移动单元格内容...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>正在取消单元格操作...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>正在撤销单元格操作...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>正在创建列副本...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>正在撤销列副本...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>正在创建行副本...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>正在撤销行副本...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>正在插入行...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>正在插入列...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>正在撤销插入的行...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>正在撤销插入的列...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>正在粘贴...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>正在取消粘贴...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>正在撤销粘贴...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>正在删除被筛选掉/隐藏的数据...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>正在撤销删除被筛选掉/隐藏的数据...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>正在删除列...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>正在撤销删除的列...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>正在删除行...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>正在撤销删除的行...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>替换换行</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>正在排序...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>正在撤销排序...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>正在取消排序...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>正在取消还原排序...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>正在拆分单元格...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>正在连接单元格...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>撤销历史记录已达到内存上限：较早的步骤将无法再撤销。</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>排除空单元格</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>保留所选值</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>排除所选值</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>删除筛选</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>正在计算唯一值...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>正在对唯一值排序...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>按所选值筛选需要单列的结果。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自动检测的格式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 格式</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 格式（仅日期）</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix 纪元时间（秒）</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix 纪元时间（毫秒）</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 格式</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>内存不足，无法执行此操作：其 %1 个单元格大约需要 %2 MB，而可用内存为 %3 MB。</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>选择文本编辑器。</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>可执行文件 (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>所有文件(*)</translation>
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
        <translation>ISO 8859-1（西欧）</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2（中欧）</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3（南欧）</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4（北欧）</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5（拉丁/西里尔）</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6（拉丁/阿拉伯）</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7（拉丁/希腊）</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8（拉丁/希伯来）</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9（土耳其）</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10（北欧日耳曼）</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13（波罗的海）</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14（凯尔特）</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16（东南欧）</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250（中欧）</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251（西里尔）</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252（西欧，ANSI）</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253（希腊）</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254（土耳其）</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255（希伯来）</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256（阿拉伯）</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257（波罗的海）</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258（越南）</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949（韩文）</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR（韩文）</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP（日文）</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP（日文）</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS（日文）</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS（中文）</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5（中文）</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030（中文）</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U（乌克兰）</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R（俄罗斯）</translation>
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
        <translation>记录分隔符</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>仅分隔符</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>全部加引号</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>按需加引号</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII 分隔值</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>流式编辑模式</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>只读模式</translation>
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
        <translation>（平台）</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>标准无效</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>保留 BOM 状态</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>始终写入 BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>从不写入 BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>保留现有 BOM 状态</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>写入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不写入 BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>（未选择单元格）</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>单元格 %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>月 日 年</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>日 月 年</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>年 月 日</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>点号作小数点</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>逗号作小数点</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停靠</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>随机 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>按时间排序 (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>筛选管理器</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>无法读取条目“%1”</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>无法打开归档“%1”：%2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>ZIP 路径为空。</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>未提供要归档的文件。</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>无法创建归档目录“%1”</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>基础目录“%1”不存在。</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>无法注册 ZIP 进度回调</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>ZIP 创建已取消。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>文件“%1”不存在或不是常规文件。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>文件“%1”不在 baseDir“%2”中。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>文件“%1”生成了空的归档路径。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>文件“%1”映射到不安全的归档路径“%2”。</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>归档条目“%1”重复。</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>无法打开源文件“%1”</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>无法添加归档条目“%1”</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>无法完成归档</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>归档“%1”不存在或不是文件。</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>输出目录为空。</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>无法创建输出目录“%1”。</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>无法枚举归档条目</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>归档有 %1 个条目，超过了 %2 个条目的限制。</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>归档解压已取消。</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>无法获取索引 %1 处条目的信息</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>索引 %1 处的归档条目没有名称。</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>已阻止不安全的绝对条目路径“%1”。</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>已阻止路径遍历条目“%1”。</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>已阻止逃逸出输出目录的条目“%1”。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>无法创建目录“%1”。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>归档条目“%1”为 %2 字节，超过了每个文件 %3 的解压限制。</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>归档解压将超过 %1 的总大小限制。</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>无法为“%1”创建父目录。</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>无法打开条目“%1”</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>无法打开输出文件“%1”：%2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>归档条目“%1”超过了每个文件 %2 的解压限制。</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>归档解压超过了 %1 的总大小限制。</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>无法写入解压的文件“%1”：%2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>无法关闭归档</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>无法读取索引 %1 处的条目</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry 需要目标缓冲区。</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>归档条目名称为空。</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>已阻止不安全的归档条目路径“%1”。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>未找到归档条目“%1”。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>归档条目“%1”是一个目录。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>归档条目“%1”为 %2 字节，超过了 %3 的读取限制。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>归档条目“%1”超过了 %2 的读取限制。</translation>
    </message>
</context>
</TS>
