<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>致謝：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>版本 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1。已包含程式庫檔案。 </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>原始程式碼在此</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>無法開啟檔案以寫入。</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>此檔案只載入了一部分，若以原名稱儲存，檔案會被截斷為該部分。請以其他名稱儲存。</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>已取消儲存。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>無法完整寫入檔案。</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>無法完整讀取檔案，因此未儲存表格。</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>暫存的儲存檔案無法取代原始檔案。</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>記憶體不足，無法載入此檔案。</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>無法載入檔案。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>無法完整讀取檔案（%2 位元組中的 %1 位元組）</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>檔案的列數超過表格可容納的數量（%1）。</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>檔案中有一列的儲存格數超過表格可容納的數量。</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>第 %1 列的長度為 %2；無法載入超過 4 GiB 的列。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>第 %1 到 %2 列的總長度為 %3；無法載入連續 1024 列合計超過 4 GiB 的資料。</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>此系統無法使用編碼 %1，因此無法以該編碼讀取檔案。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>無法完整讀取檔案（%2 位元組中的 %1 位元組）。</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>無法完整讀取檔案。</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>無法寫入回復基準資料。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>未指定檔案路徑。</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>無法載入檔案：第 %1 列有 %2 個儲存格，而 %3 × %4 個儲存格的表格約需 %5 的記憶體。</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>無法載入檔案：其 %1 個儲存格的位置約需 %2 的記憶體，但可用的只有約 %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>檔案在開啟後已被變更或移除，因此無法從中儲存表格。</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>讀取期間檔案已變更。</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>以唯讀方式開啟的表格只能以其檔案的編碼儲存。</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>表格的來源檔案已在磁碟上變更，因此未儲存表格。</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>無法從表格的來源檔案讀取儲存格，因此未儲存表格。</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>無法重新載入已儲存的檔案。</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>載入期間檔案已變更。</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>文字編輯器命令：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>移至檔案：</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>檔案「%1」已被移除。</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>此檔案已在外部變更，但您有尚未儲存的變更。

是否要重新載入檔案，或忽略外部的變更？</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>此檔案已在外部變更。

是否要重新載入？</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不要重新載入(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>檔案在外部變更時的行為：</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動重新整理。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>詢問我如何處理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不執行任何動作）。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>沒有要開啟的檔案。</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>無法開啟外部文字編輯器。</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>千分位分隔符號</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>開啟終端機</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>未讀取視窗設定：%1
該檔案保持原狀，因此本次執行對視窗配置、最近使用的檔案和資料夾所做的變更不會保留。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>外掛程式安裝失敗</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>無法安裝外掛程式：
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>正在安裝外掛程式...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>正在安裝外掛程式</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>外掛程式解除安裝失敗</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>無法解除安裝外掛程式「%1」：

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>外掛程式載入失敗</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>無法將偏好設定儲存至 %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>無法將偏好設定儲存至下列檔案：
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>未儲存偏好設定</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>編輯器工作階段</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>編輯器工作階段未完整還原：最多只會重新開啟 %1 個視窗，每個窗格最多 %2 個分頁。
略過的視窗：%3
略過的分頁：%4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>未還原編輯器工作階段：%1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>外掛程式命令</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>此快速鍵與下列命令衝突：</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>若不解決，此快速鍵在任何衝突的命令上都無法運作。</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>返回並編輯(&amp;G)</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>在快速鍵中編輯(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍要儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>版本 %1 已可供下載。
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>這是新的主要版本，在下列方面有大幅改進：

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- 效能
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- 資料分析
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- 編輯功能
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- 外觀
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- 各種讓使用體驗更好的小細節
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>若要深入了解，請按一下下載按鈕。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>啟動時不要再提醒我此版本。</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>目前沒有可用的更新。</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>檢查更新 - 網路錯誤</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>找不到檔案所在的目錄。</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix 無法開啟命令提示字元。</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>變更記錄 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>附近沒有資料點。</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>附近沒有繪圖。</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>分組：[%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>沒有分組。</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>沒有扇區。</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>將座標軸重設為預設值</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存為檔案</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>切換 X 刻度</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>切換 X 格線</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>切換 Y 刻度</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>切換 Y 格線</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>正在重繪圖表...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>新增選取的欄</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除資料</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存為檔案</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>水平 (X) 軸</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>垂直 (Y) 軸</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>圖表類型</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散佈圖</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折線圖</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>圓形圖</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>一般選項</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X 標題：</translation>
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
        <translation>Y 標題：</translation>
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
        <translation>重設 X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>重設 Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X 刻度</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X 格線</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y 刻度</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y 格線</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>方程式和 R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>顯示資料點</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>資料點過多，無法有效率地顯示。</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>分組寬度：</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>分組數目：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>累積直方圖</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>堆疊 Y 變數</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>在扇區旁顯示標籤</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>顯示值</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>顯示百分比</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>依大小排序</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>散佈圖</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折線圖</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>圓形圖</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>將%1複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>將%1儲存為檔案 - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>檔案格式：</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>佈景主題色彩</translation>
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
        <translation>自訂：</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>文字和線條</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>與背景相反</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>選取背景色彩</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>選取文字色彩</translation>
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
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>無失真</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>品質（失真）</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>包含多種解析度</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>可縮放（無固定尺寸）</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>固定尺寸</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>文字轉譯</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>保留為文字</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>轉換為路徑</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> 位小數</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>座標精確度：</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG 檔案 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP 檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF 檔案 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP 檔案 (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO 檔案 (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG 檔案 (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>儲存圖表</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>無法將圖表寫入「%1」。</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>無法將圖表寫入「%1」：%2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>圖表已不存在。</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>記憶體不足，無法建立 %1 x %2 的影像。</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>圖表匯出</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>匯出自 %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>列印錯誤</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>無法開始列印。</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>轉譯</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>需要 X 軸資料集。</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>正在更新圖表...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>正在計算直方圖...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>圖表轉譯已停止。</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1需要數值或日期/時間的 X 軸資料。</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>散佈圖</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>折線圖</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1需要非數值的 X 軸資料。</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>圓形圖</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>請新增資料集以建立圖表。</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散佈圖</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折線圖</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>圓形圖</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>欄位數</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>非空白欄位數</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>空白欄位數</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>非空白欄位百分比</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>最小欄位長度</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>最大欄位長度</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>欄標題</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有欄</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>正在計算分析...</translation>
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
        <translation>未選取檔案</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前檔案</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>剖析標準：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>選取欄</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支援的檔案 (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>預覽 - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> （顯示 %2 列中的 %1 列）</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>選取第 %1 欄的檔案</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>從已開啟的分頁、最近使用的項目或側邊欄資料夾中選擇。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>輸入欄的名稱：</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>只選取此值（按一下滑鼠右鍵也有相同效果）。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空白）</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>第 %1 欄：%2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>欄工具</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>模式篩選</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 篩選</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>欄分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>唯一值</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>值清單</translation>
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
        <translation>篩選</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>前 %L1 列的值；更下方的值仍會顯示。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>命令列太長，無法交給執行中的 Zelbrix 執行個體。</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>無法將命令列交給執行中的 Zelbrix 執行個體。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>驗證原生外掛程式的相依性與 ABI，然後結束。</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>啟動時不載入外掛程式。</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>驗證封裝的 TLS 執行階段並結束。</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>設定視窗寬度。</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>設定視窗高度。</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>設定 WIDTHxHEIGHT、WIDTHxHEIGHT+X+Y 或 +X+Y。</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>設定視窗 x 位置。</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>設定視窗 y 位置。</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>覆寫開啟時的分隔符號。請使用 tab、space、semicolon、none 或單一字元。</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>覆寫開啟時的編碼。</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>覆寫剖析標準。</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>開啟模式：edit、stream-edit 或 read-only。</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>以「移至儲存格」語法跳至儲存格。</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>將其餘引數視為路徑。</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>用法：zelbrix [options] [files-or-folders]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>支援 TLS：%1</translation>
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
        <translation>TLS 後端：%1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>TLS 程式庫建置版本：%1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>TLS 程式庫執行階段版本：%1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>TLS 執行階段驗證失敗：找不到可運作的 TLS 後端。</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT 必須指定一個可寫入的絕對路徑目錄：%1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新增視窗</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>開啟最近使用的檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>將可見資料另存為</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>儲存所有檔案</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>關閉檔案</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>關閉所有檔案</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>關閉資料夾</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>從 JSON、XML 或 Excel 匯入</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>匯出為 JSON、XML 或 Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>匯出為 PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>以不同參數重新載入檔案</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>設定儲存檔案的參數</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>將檔案路徑複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>將資料夾路徑複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>將檔案名稱複製到剪貼簿</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>分割檔案</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>建立檔案複本</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移動檔案</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>在檔案系統中顯示檔案</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>在檔案所在目錄開啟外部終端機</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>在文字編輯器中開啟檔案</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>開啟回復視窗</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>剪下儲存格</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>複製儲存格</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>複製儲存格（含標題）</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>將儲存格複製為 Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>將儲存格複製為 HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>貼上儲存格</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>貼上儲存格（特殊）</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>編輯選取的儲存格</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>停止編輯</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>自動建議</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>將儲存格內容上移</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>將儲存格內容下移</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>將儲存格內容左移</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>將儲存格內容右移</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>將列上移</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>將列下移</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>將欄左移</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>將欄右移</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>將儲存格內容移至 ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>將列移至某列正上方 ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>將欄移至某欄左側 ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>在上方插入列</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>在左側插入欄</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>在下方插入列</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>在右側插入欄</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>在上方插入多列</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>在左側插入多欄</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>插入儲存格，將列的其餘部分右移</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>插入儲存格，將欄的其餘部分下移</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>清除儲存格內容</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>移除列</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>移除欄</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>移除重複的列</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>移除重複的欄</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>移除重複的列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>移除重複的欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>移除空白列</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>移除空白欄</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>移除空白列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>移除空白欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>移除選取的儲存格，將列的其餘部分左移</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>移除選取的儲存格，將欄的其餘部分上移</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>移除選取的儲存格及其所在列的其餘部分</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>移除選取的儲存格及其所在欄的其餘部分</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>移除所有已篩除和隱藏的資料</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>將儲存格內容複製到 ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>向上複製選取的儲存格內容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>向下複製選取的儲存格內容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>向左複製選取的儲存格內容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>向右複製選取的儲存格內容</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>建立列複本</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>建立欄複本</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>建立多份列複本</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>建立多份欄複本</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>排序選取的欄 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>排序選取的欄 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>排序選取的列 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>排序選取的列 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>水平排序選取的儲存格 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>水平排序選取的儲存格 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>垂直排序選取的儲存格 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>垂直排序選取的儲存格 - 遞減</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>新增篩選</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>以規則運算式新增篩選</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新增 SQL 篩選</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>檢視/編輯篩選</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>套用已儲存的篩選</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>對選取的欄進行快速篩選</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>快速 SQL 篩選</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>篩選選取的欄</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>以規則運算式篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>以規則運算式篩選選取的欄</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的欄</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>移除個別篩選</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有篩選</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>重新整理篩選</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>隱藏選取的列</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>隱藏選取的欄</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>隱藏選取列以外的所有列</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>隱藏選取欄以外的所有欄</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>隱藏空白列</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>隱藏空白欄</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>顯示所有隱藏的列</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>顯示所有隱藏的欄</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>顯示選取範圍中隱藏的列</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>顯示選取範圍中隱藏的欄</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>顯示空白列</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>顯示空白欄</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>轉置表格</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>轉置選取的儲存格</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大寫</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小寫</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>字首大寫</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>大駝峰式命名</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>小駝峰式命名</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>大寫蛇形命名</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>小寫蛇形命名</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>轉換為首字母縮寫</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整數補零</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>轉換數字格式</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>移除前導零</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>以隨機整數填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>以隨機小數（浮點數）填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>設定小數位數</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>轉換日期/時間格式</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>以目前的日期/時間戳記（現在）填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>將主要儲存格內容複製到所有選取的儲存格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>以數列填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>依列重新排列選取的儲存格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>依欄重新排列選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>水平合併選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>垂直合併選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>水平合併選取的儲存格，將列的其餘部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>水平分割選取的儲存格</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>垂直分割選取的儲存格</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>水平分割選取的儲存格，將列的其餘部分右移</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>只保留選取儲存格的左側部分</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>只保留選取儲存格的中間部分</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>只保留選取儲存格的右側部分</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>在儲存格內容前加上文字</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>在儲存格內容後加上文字</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>修剪選取的儲存格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>以 UUID/GUID 填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>移除多餘的列和欄</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>新增或更新 ID 欄</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>將選取的儲存格內容剖析為表格</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>新增 SQL 查詢</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>從主要儲存格選取至 ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>向上選取</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>向下選取</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>向左選取</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>向右選取</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>向上選取一個區塊</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>向下選取一個區塊</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>向左選取一個區塊</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>向右選取一個區塊</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>向上選取至欄頂端（不含標題）</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>向下選取至欄底端</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>向左選取至列開頭（不含標題）</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>向右選取至列結尾</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>選取整欄</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>選取整欄（不含標題）</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>選取整列</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>選取整列（不含標題）</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>選取整個表格</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>將選取範圍上移</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>將選取範圍下移</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>將選取範圍左移</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>將選取範圍右移</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>將選取範圍上移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>將選取範圍下移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>將選取範圍左移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>將選取範圍右移一個區塊</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>依列反轉選取範圍（不含標題）</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>依欄反轉選取範圍（不含標題）</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>選取重複的列</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>選取重複的欄</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>選取重複的列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>選取重複的欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>將下一個相符項目加入選取範圍</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>選取所有相符項目</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>在所有開啟的檔案中尋找/取代</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>尋找下一個相符項目</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>尋找上一個相符項目</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>尋找所有相符項目</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>取代下一個相符項目</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>取代上一個相符項目</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>取代所有相符項目</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>顯示檔案內容</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>顯示篩選管理員</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>設定選取列的列高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>設定選取欄的欄寬</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>將標題列設定至選取的列</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>將標題欄設定至選取的欄</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>將標題設定至選取的儲存格</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>移除標題列</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>移除標題欄</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>移除所有標題</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>切換凍結標題列和標題欄</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>在上方新增窗格</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>在下方新增窗格</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>在左側新增窗格</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>在右側新增窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>將目前的檔案傳送到上方窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>將目前的檔案傳送到下方窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>將目前的檔案傳送到左側窗格</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>將目前的檔案傳送到右側窗格</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>移除目前的窗格</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>顯示單一窗格</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>顯示 2 欄窗格</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>顯示 3 欄窗格</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>顯示 4 欄窗格</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>顯示 2 列窗格</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>顯示 3 列窗格</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>移至上方窗格</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>移至下方窗格</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>移至左側窗格</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>移至右側窗格</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>移至窗格 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>移至窗格 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>移至窗格 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>移至窗格 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>移至窗格 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>移至窗格 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>移至窗格 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>移至窗格 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>移至窗格 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>移至窗格 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令啟動器</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>開啟檔案分析視窗</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>統計資料 - 選取的欄</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>統計資料 - 所有欄</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>統計資料 - 選取的儲存格</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>統計資料 - 依欄統計選取的儲存格</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>欄分析 - 選取的欄</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>欄分析 - 所有欄</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>唯一值 - 選取的欄</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>樞紐分析表 - 選取的欄</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>圖表 - 選取的欄</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>散佈圖 - 選取的欄</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>折線圖 - 選取的欄</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>直方圖 - 選取的欄</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>長條圖 - 選取的欄</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>圓形圖 - 選取的欄</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>欄查閱</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>比較並調和欄</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>依名稱移至欄</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>移至儲存格</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>移至檔案</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>切換到右側分頁</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>切換到左側分頁</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>向上捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>向下捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>向左捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>向右捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>捲動到頂端</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>捲動到底端</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>捲動到最左側</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>捲動到最右側</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>向上移動一個畫面</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>向下移動一個畫面</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>向左移動一個畫面</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>向右移動一個畫面</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>移至頂端</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>移至底端</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>移至最左側</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>移至最右側</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>開啟選取的超連結</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>寄送電子郵件至選取的電子郵件地址</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>在網路上搜尋選取的字詞</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>在地圖上搜尋選取的地點</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>編輯設定</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>編輯鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>編輯副檔名選項</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>管理外掛程式</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>開啟偏好設定檔資料夾</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>開啟應用程式資料資料夾</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>回報錯誤</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>建議新功能</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>填寫問卷</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>一般意見回饋/問題</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>開啟教學課程</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>將教學課程還原為預設</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>檢視變更記錄</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>關閉目前檔案以外的所有檔案</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>切換到分頁 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>切換到分頁 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>切換到分頁 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>切換到分頁 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>切換到分頁 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>切換到分頁 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>切換到分頁 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>切換到分頁 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>切換到分頁 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>切換到分頁 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>以指定分隔符號重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>以指定編碼重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>以指定剖析標準重新載入檔案</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>設定儲存檔案的分隔符號</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>設定儲存檔案的行尾符號</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>設定儲存檔案的編碼</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>設定儲存檔案的剖析標準</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>切換寫入 BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>切換儲存時保留行尾分隔符號</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>切換儲存時忽略表格轉置</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>設定現有 Unicode 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>設定新 UTF-8 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>設定新 UTF-16 和 UTF-32 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>設定檔案在外部變更時的行為</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>設定外部文字編輯器</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>切換每次編輯後儲存</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>切換儲存檔案時移除多餘的列/欄</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>切換自動儲存回復快照</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>切換編輯時自動建議</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>設定檔案處理模式</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>切換重新整理檔案時保留排序和篩選</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>切換讓儲存格編輯器面板接收導覽按鍵</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>切換排序時區分大小寫</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>設定數字格式</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>設定日期順序</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>設定 UUID 類型</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>切換顯示分頁列</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>切換顯示側邊欄</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>切換顯示公用程式面板</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>切換顯示文字編輯器面板</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>切換顯示資料分析面板</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>切換顯示主控台面板</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>切換顯示儲存格編輯器面板</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>切換顯示側邊欄已開啟的檔案</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>切換顯示側邊欄資料夾</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>設定文字編輯器面板位置</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>設定資料分析面板位置</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>設定主控台面板位置</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>切換捲動後對齊列</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>切換捲動後對齊欄</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>設定語言</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>切換顯示空白字元</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>切換在工作階段之間保留編輯器狀態</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>設定表格的最少列數</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>設定表格的最少欄數</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>設定緩衝列數</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>設定緩衝欄數</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>設定預設列高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>設定預設欄寬</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切換自動調整列高</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切換自動調整欄寬</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最小列高</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最小欄寬</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最大列高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>切換隔列網底</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>切換隔欄網底</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>切換醒目提示主要選取儲存格的列</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>切換醒目提示主要選取儲存格的欄</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>切換淡化資料區域以外的部分</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>切換顯示欄標籤</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>切換顯示列標籤</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>設定第一列的索引</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>設定第一欄的索引</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>切換以字母表示欄</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>設定標題列數</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>設定標題欄數</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>切換醒目提示標題列</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>切換醒目提示標題欄</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>切換凍結標題列</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>切換凍結標題欄</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>切換同步窗格</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>設定佈景主題</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>設定預設淺色佈景主題</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>設定預設深色佈景主題</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>設定表格字型</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>設定表格字型大小</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>設定文字編輯器字型</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>設定文字編輯器字型大小</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>設定搜尋引擎</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>設定線上地圖</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>切換啟用檢查更新</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>切換開啟檔案時偵測匯入的檔案類型</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>切換隱藏自動調整警告</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>將行上移</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>在外部文字編輯器中開啟</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>將行下移</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>選取目前的行</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>刪除行</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>刪除至行尾</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>選取字詞</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>建立行複本</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>選取所有字詞</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>與下一行合併</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>註解行</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>增加行縮排</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>減少行縮排</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新增篩選</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>移至篩選</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新增查詢</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>移至查詢</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>檔案/重新載入</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>檔案/儲存選項</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>檔案/檔案位置資訊</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>資料/移動</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>資料/插入</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>資料/刪除</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>資料/建立複本</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>資料/排序</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>資料/篩選</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>資料/隱藏/顯示</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>資料/轉置</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>資料/大小寫</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>資料/數字</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>資料/日期和時間</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>資料/多儲存格</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>資料/字串處理</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>檢視/格線大小</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>檢視/標題</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>檢視/窗格</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>檢視/表格大小</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>檢視/格線外觀</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>檢視/列和欄標籤</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>檢視/佈景主題</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>檢視/字型</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL 篩選編輯器</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL 查詢編輯器</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>比較並調和欄 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>欄 A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>欄 B</translation>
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
        <translation>比較選項</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>修剪空白字元</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>新增缺少的欄</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>移除列</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>選取儲存格</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>將儲存格新增至 B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>新增 A 中有而 B 中沒有的欄</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>將欄合併至 B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>移除 A 中的列</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>移除 B 中的列</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>選取 A 中的儲存格</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>選取 B 中的儲存格</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>將 A 的欄合併至 B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>將 B 的欄合併至 A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>新增目標檔案中沒有的欄</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>將儲存格新增至 A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>新增 B 中有而 A 中沒有的欄</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>將欄合併至 A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>復原上次變更</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>復原所有變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>請為 A 和 B 都選取檔案和欄。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>正在比較欄...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>已取消比較。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>僅 A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A 和 B 皆有 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>僅 B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>比較完成。找到 %1 個唯一值。</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>僅 A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>A 和 B 皆有 (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>僅 B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>正在載入欄 %1 的檔案...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>正在載入欄 %2 的 %1...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>已取消載入。</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>無法完整寫入檔案（磁碟可能已滿）</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>啟動主控台</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>將主控台面板移回主視窗</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>在視窗中開啟主控台面板</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>沒有主控台</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>關閉主控台面板</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>主控台</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>無法寫入「%1」。</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>第 %1 欄沒有標題；其儲存格已寫入「%1」之下。</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>欄「%1」已寫為「%2」，因為另一欄的路徑延續在其下方。</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>欄標題「%1...」超過 %2 層。</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>正在匯出 JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>正在匯出 XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>無法將此來源轉換為表格。</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>匯入此 JSON 來源約需 %1 的記憶體，超過可用的 %2。</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>無法剖析 JSON 來源。</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>JSON 來源的巢狀層數超過 %1 層，這是匯入可讀取的上限。</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>此來源產生的表格太大，無法匯入（%1 列，%2 欄）。</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>無法儲存匯入的檔案。</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>無法剖析 XML 來源：%1（第 %2 行，第 %3 欄）。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>XML 來源中有個元素具有 %1 個屬性，超過匯入可建立的 %2 欄（第 %3 行）。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>XML 來源中有個元素在 %2 個字元內具有 %1 個屬性，超過匯入在這麼長的標籤中可讀取的 %3 個（第 %4 行）。</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>XML 來源的巢狀層數超過 %1 層，這是匯入可讀取的上限。</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>記憶體不足，無法匯入此來源。</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>記憶體不足，無法讀取此活頁簿。</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>第 %1 列第 %2 欄的儲存格含有編碼 %3 無法表示的字元。</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>關閉資料分析面板</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>欄分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>唯一值</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>樞紐分析表</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>將資料分析面板移回主視窗</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>在視窗中開啟資料分析面板</translation>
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
        <translation>逗號 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>分號 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>垂直線 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>單元分隔字元</translation>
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
        <translation>外掛程式目錄中沒有任何外掛程式。</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>無效的外掛程式目錄 JSON：%1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>無效的外掛程式目錄格式。</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>不相容的外掛程式 ABI</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>需要 %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>缺少下載 URL</translation>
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
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>已安裝的版本 %1 較新</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>從 %1 更新</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>已安裝版本 %1。您可以重新下載並安裝。</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>下載外掛程式</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>從 %1 外掛程式目錄中選取要下載並安裝的外掛程式。</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>搜尋外掛程式</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>下載並安裝</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>正在載入外掛程式目錄...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>無法載入外掛程式目錄：%1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>只接受 https 位址。</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>已取消目錄要求。</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>外掛程式目錄太大。</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>無法載入外掛程式目錄。HTTP 狀態 %1。</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>有 1 個可用的外掛程式。</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>有 %1 個可用的外掛程式。</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>目前沒有適用於此平台的外掛程式。</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
功能：%1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>下載並安裝 (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>無法建立暫存下載資料夾。</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>正在下載選取的外掛程式...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>正在下載 %1（第 %2 個，共 %3 個）...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>已取消下載。</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>下載完成。正在安裝選取的外掛程式...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>%1 的下載 URL 無效。</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>無法建立下載檔案：%1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>%1 的下載大小與目錄不符。</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>無法寫入下載檔案：%1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>無法下載 %1：%2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>無法下載 %1。HTTP 狀態 %2。</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>%1 的 SHA-256 驗證失敗。</translation>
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
        <translation>無法寫入「%1」。</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>未提供要匯出的工作表。</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>未提供輸出檔案路徑。</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>未提供有效的工作表以供匯出。</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>無法建立輸出資料夾「%1」。</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>無法建立 Excel 匯出用的暫存資料夾。</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>已取消 Excel 匯出。</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>工作表 %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Excel 匯出 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>檔案和分頁</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>目前 CSV 檔案預覽</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Excel 檔案選項</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>自動偵測日期</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>控制超過 %1 列或 %2 欄的檔案如何匯出。</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>大型檔案處理方式：</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>截斷</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>分成多個分頁</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>儲存檔案路徑：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>儲存檔案名稱：</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>選取儲存檔案路徑</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>目前 CSV 檔案預覽 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> （已截斷）</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel 匯出</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>匯出前請至少新增一個具有分頁名稱的檔案。</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>匯出前請選擇儲存檔案路徑和檔案名稱。</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>下列檔案已存在。是否要覆寫？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel 匯出失敗</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>無法開始 Excel 匯出。</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Excel 匯出失敗。</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Excel 匯出成功。是否要在檔案系統中顯示檔案？</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>顯示(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>顯示檔案</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>檔案已匯出，但無法開啟檔案系統。</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>自動偵測日期可能會讓大型檔案的 Excel 匯出速度大幅變慢。</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>此匯出約包含 %1 個儲存格。最大的檔案有 %2 列。是否要在啟用日期偵測的情況下繼續？</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>關閉日期偵測</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>正在匯出 Excel...</translation>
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
        <translation>已取消 Excel 匯出。</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Excel 檔案「%1」不存在。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>「%1」不是支援的 OpenXML Excel 檔案。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>「%1」不是有效的 OpenXML Excel 活頁簿。缺少「%2」。</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>工作表 %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>無法剖析活頁簿中繼資料：%1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>活頁簿中沒有任何工作表。</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>無法剖析活頁簿關聯：%1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>活頁簿中的共用文字超過匯入可讀取的數量（最多 %L1 段文字，總計 %L2 個字元）。</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>無法剖析共用字串：%1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>無法剖析活頁簿樣式：%1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>活頁簿解壓縮後超過 %1，從 %2 的檔案匯入的資料太多。</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>未提供活頁簿的目的地。</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>活頁簿「%1」的儲存格太多，無法匯入。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>工作表「%1」缺少其活頁簿關聯。</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>工作表「%1」太大，無法匯入（%2 列，%3 欄）。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>工作表「%1」參照了超出工作表範圍的儲存格（%2）。</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>無法剖析工作表「%1」：%2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本機檔案）</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>工作表：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（隱藏）</translation>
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
        <translation>檔案路徑：</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>檔案預覽：</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>發生網路錯誤。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>按一下&lt;b&gt;下載&lt;/b&gt;按鈕以查看下載頁面。</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>資料分析</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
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
        <translation>副檔名參數</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>在下方設定各種副檔名的參數。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>還原預設參數</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符號</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>行尾符號</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>剖析標準</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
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
        <translation>類型：</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>不是 JSON、XML 或 Excel。無法匯入。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本機檔案）</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>（無法儲存。檔案類型無效。）</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>資料夾路徑：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小：</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>檔案尺寸：</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>檔案處理模式：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>標題欄：</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自動調整：</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>最小大小 (px)：</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大大小 (px)：</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>起始索引：</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>數字格式：</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期順序：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>行尾符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>剖析標準：</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>串流編輯模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>唯讀模式</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>小數點為句點</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小數點為逗號</translation>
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
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>（不適用）</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 位元組</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>檔案內容</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>載入參數</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>儲存參數</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新載入檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>僅適用於現有的檔案。</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>僅適用於 Unicode 檔案。</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>有 BOM。</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>沒有 BOM。</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>僅適用於 Unicode。</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未儲存）</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 欄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>分頁名稱</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>從 Excel 匯出中移除檔案</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 篩選</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>（詢問）</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>（隱藏）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>建立複本</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>已儲存的篩選</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>無法寫入已儲存的篩選。</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>無效的 SQL 篩選</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>第 %1-%2 列</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>第 %1-%2 欄</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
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
        <translation>目前的篩選</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>隱藏的列和欄</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有篩選</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>重新整理篩選</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的欄</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>新增篩選</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>新增已儲存的篩選</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>顯示所有範圍（清除隱藏範圍清單）</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>隱藏選取的列</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>隱藏選取的欄</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>新增隱藏範圍</translation>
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
        <translation>區分大小寫 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>規則運算式 (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字拼寫須相符 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>整個儲存格須相符 (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>僅在選取的儲存格中比對 (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>醒目提示相符項目 (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>預覽取代 (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>找下一個</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>找上一個</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>全部尋找</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>取代下一個</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>取代上一個</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>關閉 (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>找不到「%1」的相符項目。</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>找到 0 個相符項目。</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>在 1 個檔案中找到 1 個相符項目：</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>在 1 個檔案中找到 %1 個相符項目：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>在 %2 個檔案中找到 %1 個相符項目：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>找到 %1 個相符項目：</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>找到 %1 個相符項目：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>還有 1 個相符項目未列出。</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>還有 %1 個相符項目未列出。</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 個相符項目</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 個相符項目</numerusform>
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
        <translation>公式管理員</translation>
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
        <translation>還原</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>壓縮檔「%1」不完整（在資料中途結束）。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>壓縮檔「%1」解壓縮後至少有 %2，超過「%4」中可用的 %3。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>壓縮檔「%1」解壓縮後至少有 %2，會使「%4」中可用的 %3 剩下不到 10 %。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>無法建立目錄「%1」。</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>輸入檔案「%1」不存在或不是檔案。</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>輸出路徑為空白。</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>無法開啟輸入檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>無法開啟 gzip 檔案「%1」以寫入。</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>讀取輸入檔案「%1」時失敗：%2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>寫入 gzip 輸出「%1」時失敗：%2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>寫入 gzip 輸出「%1」時失敗。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>無法完成 gzip 輸出「%1」：%2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>無法完成 gzip 輸出「%1」（zlib 錯誤 %2）。</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>無法以 gzip 輸出取代「%1」：%2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>輸入 gzip 檔案「%1」不存在或不是檔案。</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>已取消解壓縮「%1」。</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>無法開啟 gzip 檔案「%1」以讀取。</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>無法開啟輸出檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>寫入解壓縮輸出「%1」時失敗：%2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>從「%1」讀取 gzip 資料時失敗。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>無法完成「%1」的 gzip 讀取（zlib 錯誤 %2）。</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>檢視/編輯篩選</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>移除篩選</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>顯示隱藏的列或欄</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>顯示隱藏的欄</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>顯示隱藏的列</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>編輯篩選 (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 大於匯入可讀取的 %2。</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>選取一或多個要開啟的檔案。</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel 匯入</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>只支援從本機檔案匯入 Excel。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel 匯入失敗</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>儲存至資料夾</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在匯入...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>正在匯入 JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>正在匯入 XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>正在匯入 Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> （第 %1 個，共 %2 個）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>這些分頁會寫入相同的檔案：</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>下列檔案已存在。是否要覆寫？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>下列檔案已存在。是否要覆寫？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不要覆寫(&amp;N)</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>下列來源不是 JSON、XML 或 Excel，因此無法匯入：</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>無法儲存匯入的檔案。</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>正在讀取 Excel...</translation>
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
        <translation>匯入 - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>將檔案拖放
到這裡。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>匯入來源</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>表格參數</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>行尾符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>剖析標準：</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>將本機檔案儲存至原始目錄</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>匯入選項</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>匯入後開啟檔案</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>保留原始檔案結構</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>包含隱藏的 Excel 工作表</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>只能匯入 http 和 https 位址。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL 匯入過大</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>URL 匯入已停止，因為「%1」超過 %2 的限制。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>下載已停止，因為伺服器在 %1 秒內沒有傳送任何資料。</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>發生網路錯誤：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>遠端伺服器拒絕連線（伺服器不接受要求）。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>遠端伺服器在收到並處理完整回應之前過早關閉連線。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>找不到遠端主機名稱（主機名稱無效）。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>與遠端伺服器的連線逾時。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>作業在完成前已取消。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 交握失敗，無法建立加密通道。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>由於與網路中斷連線，連線已中斷。不過，系統已開始漫遊至另一個存取點。請重新提交要求，連線重新建立後即會處理。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>由於與網路中斷連線或無法啟動網路，連線已中斷。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>由於平台原則，目前不允許背景要求。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>追蹤重新導向時已達上限。此上限預設為 50。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>追蹤重新導向時，網路存取 API 偵測到從加密通訊協定 (https) 重新導向至未加密的通訊協定 (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Proxy 伺服器拒絕連線（Proxy 伺服器不接受要求）。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Proxy 伺服器在收到並處理完整回應之前過早關閉連線。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>找不到 Proxy 主機名稱（Proxy 主機名稱無效）。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>與 Proxy 的連線逾時，或 Proxy 未及時回應所傳送的要求。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Proxy 需要驗證才能處理要求，但不接受所提供的任何認證（若有）。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>存取遠端內容遭拒（類似 HTTP 錯誤 403）。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>不允許對遠端內容執行所要求的作業。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>在伺服器上找不到遠端內容（類似 HTTP 錯誤 404）。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>遠端伺服器需要驗證才能提供內容，但不接受所提供的認證（若有）。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>要求需要重新傳送，但失敗了，例如因為無法再次讀取上傳資料。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>由於與資源目前的狀態衝突，無法完成要求。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>伺服器上已不再提供所要求的資源。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>由於通訊協定不明，網路存取 API 無法處理要求。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>所要求的作業對此通訊協定無效。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>伺服器遇到未預期的狀況，無法完成要求。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>伺服器不支援完成要求所需的功能。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>伺服器目前無法處理要求。</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>偵測到不明的網路相關錯誤。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>偵測到不明的 Proxy 相關錯誤。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>偵測到與遠端內容相關的不明錯誤。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>偵測到通訊協定故障（剖析錯誤、無效或未預期的回應等）。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>偵測到與伺服器回應相關的不明錯誤。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生不明錯誤。</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>沒有符合「%1」的選項。</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># 未擷取到可錄製的命令。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>第 %1 列無效。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>第 %1 欄無效。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>沒有作用中的表格。</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>請輸入儲存格。</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>請輸入一個儲存格，而非無限範圍。</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>請輸入有效的儲存格。</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>請輸入欄。</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>請輸入一欄，而非範圍。</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>請使用一個加上引號的欄名稱。</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>請輸入欄字母或加上引號的欄名稱。</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>請輸入欄編號或加上引號的欄名稱。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>欄 %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>請輸入一或多欄。</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>逗號之間有空白的欄。</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>未選取任何欄。</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>無效的外掛程式啟動器查詢內容。</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>未提供外掛程式啟動器查詢。</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>未提供有效的外掛程式啟動器查詢。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>此檔案似乎包含二進位資料。</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

以 CSV 開啟可能會顯示無法閱讀的內容。儲存它可能會變更或損毀原始檔案。

是否仍要開啟？</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>仍要開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>這似乎是 %1 檔案。
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>是否要匯入？</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>下列檔案可以匯入。
是否要匯入？</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>不要匯入(&amp;N)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>此檔案已在「比較並調和欄」中開啟。關閉它會將其從該視窗中移除。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否要儲存對 %1 所做的變更？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不要儲存(&amp;N)</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>合併完成。</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移動檔案</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>檔案不存在。請先儲存。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>在 %1 找不到來源檔案。</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>該位置已有檔案。是否要覆寫？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不要覆寫(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>無法移動檔案：
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>串流編輯模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>唯讀模式</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>編輯模式約需 %1 MB。
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>可用的記憶體只有 %3 MB。
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>是否要以其他模式開啟？
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>串流編輯模式：需要 %1 MB。剩餘記憶體：%2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>唯讀模式：需要 %1 MB。剩餘記憶體：%2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1約需 %2 MB。
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>可用的記憶體只有 %1 MB。
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>是否要以唯讀模式開啟？
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>需要：%1 MB。剩餘記憶體：%2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>您的記憶體可能不足以用任何模式開啟。
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>建議您先關閉其他檔案或應用程式。
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>編輯模式：需要 %1 MB。記憶體不足：%2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>串流編輯模式：需要 %1 MB。記憶體不足：%2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>唯讀模式：需要 %1 MB。記憶體不足：%2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您要怎麼做？</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>串流編輯模式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>唯讀模式(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>編輯模式(&amp;E)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>此檔案已不存在：
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>這是大型檔案。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>載入可能需要一段時間。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>確定要開啟匯出視窗嗎？</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>載入可能需要一段時間，而且可能會用掉大量紙張。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>確定要開啟列印視窗嗎？</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不要開啟(&amp;N)</translation>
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
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>資料夾 %1 為唯讀。</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>無法重新命名資料夾。

資料夾：%1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>無法重新命名檔案。

檔案：%1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
原因：%1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>檔案儲存失敗。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

檔案：%1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>資料夾為唯讀，因此無法安全地取代檔案；請將它儲存到其他位置。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 檔案 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 檔案 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>無副檔名 (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 已在另一個分頁中開啟。</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>覆寫儲存會關閉該分頁。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>取代(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要取代？</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>有 1 個儲存格包含換行。</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>有 %1 個儲存格包含換行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>無法儲存為&lt;b&gt;僅分隔符號&lt;/b&gt;。&lt;br&gt;&lt;br&gt;%1 您可以：&lt;br&gt;&lt;br&gt;- 變更剖析標準&lt;br&gt;- 取代換行&lt;br&gt;- 移除換行&lt;br&gt;- 取消&lt;br&gt;&lt;br&gt;您要怎麼做？</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>將換行取代為：</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗號</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>自訂換行取代文字：</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>選取其他剖析標準：</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>全部加引號</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>必要時加引號</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>此檔案已在外部變更。

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>是否要重新載入？</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>此檔案已在外部變更， </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>但您有尚未儲存的變更。

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>是否要重新載入檔案，或忽略外部的變更？</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不要重新載入(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>此檔案已被其他程式刪除或移動。

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>您的變更仍保留在程式中。是否要將它們儲存到其他檔案？</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>稍後(&amp;L)</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>此串流編輯檔案已在外部變更， </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>是否要將您的變更儲存到其他檔案，或重新載入檔案並捨棄變更？</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>串流編輯檔案已在外部變更。正在重新載入...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>分隔符號命令：</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>編碼命令：</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>篩選命令：</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>表格尺寸命令：</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 篩選</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>無法使用啟動器主機。</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>沒有 ID 為「%1」的外掛程式啟動器查詢。</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>已取消儲存格變更。</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>正在套用儲存格值...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動重新整理。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>詢問我如何處理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不執行任何動作）。</translation>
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
        <translation>小數點為句點</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小數點為逗號</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>輸入自訂網域</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>範例：%1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>檔案在外部變更時的行為：</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期順序：</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>數字格式：</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>檔案處理模式：</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>隨機 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>依時間排序 (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>選取 UUID 類型：</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>選取字型：</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>選取文字編輯器字型：</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>選取地圖網域：</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>選取搜尋引擎網域：</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>請輸入網址，例如 %1。</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>輸入自訂地圖網域：</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>範例：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 可以包含資源/參數鍵部分，例如 &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; 可選擇性地包含通訊協定部分（&lt;b&gt;https://&lt;/b&gt;）和網站主機前置詞（&lt;b&gt;www.&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>輸入自訂搜尋引擎網域：</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>範例：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 可以包含資源/參數鍵部分，例如 &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若未包含，則假設為 &lt;b&gt;/search?q=&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;可選擇性地包含通訊協定部分（&lt;b&gt;https://&lt;/b&gt;）和網站主機前置詞（&lt;b&gt;www.&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>是否包含標題列？</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>包含標題</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>不含標題</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>您要如何處理標題列？</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>檔案中有多個標題列。Markdown 只允許一個標題列。</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>只使用最後一個標題列</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>建立沒有標題的表格</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>範例：2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>範例：1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>範例：1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>範例：43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自訂格式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>範例：MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>指南：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• 範例日期/時間為現在，%1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• 年：&lt;b&gt;yy&lt;/b&gt; (20)、&lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• 月：&lt;b&gt;M&lt;/b&gt; (4)、&lt;b&gt;MM&lt;/b&gt; (04)、&lt;b&gt;MMM&lt;/b&gt; (Apr)、&lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• 日：&lt;b&gt;d&lt;/b&gt; (8)、&lt;b&gt;dd&lt;/b&gt; (08)、&lt;b&gt;ddd&lt;/b&gt; (Wed)、&lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• 時：&lt;b&gt;h&lt;/b&gt; (5)、&lt;b&gt;hh&lt;/b&gt; (05)、&lt;b&gt;H&lt;/b&gt;（5，僅限 24 小時制）、&lt;b&gt;HH&lt;/b&gt;（05，僅限 24 小時制）</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• 分：&lt;b&gt;m&lt;/b&gt; (3)、&lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• 秒：&lt;b&gt;s&lt;/b&gt; (9)、&lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• 上午/下午：&lt;b&gt;AP&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; (AM)、&lt;b&gt;ap&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;不想被剖析的文字請用雙引號括住。逸出字元為 \。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範例：&lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動偵測的格式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>範例：2020-04-10T08:57:02Z（T 和 Z 可省略，允許毫秒）</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>選取要轉換的來源格式：</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>按 Enter 鍵使用自動偵測的格式。</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>輸入目前的日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 毫秒：&lt;b&gt;z&lt;/b&gt; 或 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>選取要轉換成的格式：</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>按 Enter 鍵使用自訂格式。</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>範例：2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>輸入新的日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 小數秒：&lt;b&gt;z&lt;/b&gt; (3)、&lt;b&gt;zz&lt;/b&gt; (37)、&lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>範例： </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>範例：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>選取目前的日期/時間格式：</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>輸入日期/時間格式：</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>範例：42137.24 或 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>範例：42137,24 或 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>（假設數字目前為相反的格式。）</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>選取要匯出的檔案：</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>目前的檔案</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>所有開啟的檔案</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>選取要匯出的格式：</translation>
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
        <translation>選取檔案的儲存位置：</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>選取檔案的儲存位置：</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>原始資料夾</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>原始資料夾</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>儲存至資料夾</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON 檔案 (*.json);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML 檔案 (*.xml);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>匯出未儲存的檔案</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>下列檔案已存在。是否要覆寫？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>下列檔案已存在。是否要覆寫？</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>檔案在匯出前已關閉。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>已取消匯出。</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>這些檔案會匯出至相同的檔案，因此未匯出任何內容：</translation>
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
        <translation>%1 -&gt; %2 失敗：%3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>已成功執行下列匯出：</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>匯出未完成</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>並非所有匯出都能執行：</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>在檔案系統中顯示匯出的檔案。</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>分隔符號可以是一或多個字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;若不使用分隔符號，請按 Enter 鍵。所有資料都會顯示在第 0 欄。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要使用定位字元，請輸入 &lt;b&gt;\t&lt;/b&gt; 或 &lt;b&gt;tab&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要使用空格，請輸入空格、&lt;b&gt;\s&lt;/b&gt; 或 &lt;b&gt;space&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>設定分隔符號：</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>設定編碼：</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>設定行尾符號：</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>選取剖析選項：</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>關閉資料夾：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>移至檔案：</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>開啟最近使用的檔案：</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>重新命名檔案：</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>無法重新命名檔案：
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>重新命名資料夾：</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>目的地資料夾不存在。</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>該位置已有資料夾。</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>建立複本</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>複本檔案名稱：</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>請選擇與原始名稱不同的名稱。</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>無法複製檔案：
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>所有儲存格使用相同文字。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>每個儲存格使用不同文字。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>範例：b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>標準（大寫）</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>範例：B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>加上大括號</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>範例：{b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>加上大括號（大寫）</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>範例：{B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>選取附加選項：</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>選取前置選項：</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>附加下列文字：</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>前置下列文字：</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>文字請以空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;包含空格的文字請以雙引號括住。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;包含雙引號的文字請使用 \ 作為逸出字元（即 \&quot;）</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;若為數字，第一個數字為起始值，第二個數字為間隔。</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>附加下列數列：</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>前置下列數列：</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>以數列填滿選取的儲存格：</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>選取格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• 按 Enter 鍵使用 0.0 到 1.0。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• 輸入單一數字表示 0.0 到該數字的範圍。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範圍：以 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。範例：&lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 個別值：以逗號或空格分隔。範例：&lt;b&gt;1.2,3.6,5&lt;/b&gt; 或 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 可以有多個範圍。範例：&lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• 不能混用範圍和個別值。若混用，將會忽略個別值。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• 按 Enter 鍵使用 0 到 100。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• 輸入單一數字表示 0 到該數字的範圍。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範圍：以 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。範例：&lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 個別值：以逗號或空格分隔。範例：&lt;b&gt;1,3,5&lt;/b&gt; 或 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 可以混用範圍和個別值。範例：&lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 也可以有多個範圍。範例：&lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• 數字依均勻分佈決定。</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>輸入要從中選取的範圍或值：</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>第一個 ID 編號：</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>必須是整數。</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>總位數：</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>必須是 0 到 %1 之間的整數。</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>（未選取列或欄）</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>模式篩選</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>使用 %1 篩選模式、萬用字元、比較或規則運算式。</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>使用 SQL WHERE 子句，搭配最後一個標題列中的欄名稱。</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>已儲存的篩選語法：</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>篩選語法：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 或 &lt;b&gt;G&lt;/b&gt; -&gt; 第 G 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; 名為 last_name 的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 或 &lt;b&gt;r25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; 或 &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>要篩選的欄或列：</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>只會顯示符合其中一個篩選字串的%1。</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 是萬用字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;abc*&lt;/b&gt; 符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 是 OR 和 AND 運算子。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 符合 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不符合 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) 只符合不滿足條件的字詞。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;!*abc*&lt;/b&gt; 符合 &lt;b&gt;def&lt;/b&gt;，但不符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 是小於和大於。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 符合 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 是小於或等於和大於或等於。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 數字後面的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 也表示小於或等於和大於或等於。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;50+&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不符合 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 兩個數字之間的 &lt;b&gt;-&lt;/b&gt; 符合介於兩者之間的數字（含兩端）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;0-10&lt;/b&gt; 符合 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不符合 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• 模式開頭的前置旗標：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;：區分大小寫</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;：規則運算式</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;：部分符合儲存格（不需要以 &apos;*&apos; 括住）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;旗標可依任意順序組合。旗標後面必須接一個空格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;範例：&lt;b&gt;/c Red&lt;/b&gt; 或 &lt;b&gt;/rp Cat&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作為第一個字元時會使用規則運算式，並忽略上述所有語法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 是逸出字元。用它來比對上述字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;即 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。當斜線為第一個字元時，請使用 &lt;b&gt;\/&lt;/b&gt; 來比對。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;注意：只有當 &lt;b&gt;#&lt;/b&gt; 為第一個字元時才需要逸出。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;除非使用 &lt;b&gt;/c&lt;/b&gt;，否則比對不區分大小寫。&lt;b&gt;#&lt;/b&gt; 規則運算式會區分大小寫。</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>檢視/編輯 %1 的篩選：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>欄或列：</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>新增篩選</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>檢視/編輯篩選：</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>清除篩選：</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>請輸入 WHERE 條件。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 使用最後一個標題列中的欄名稱。含空格的名稱請加上引號，例如 &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 支援的語法：&lt;b&gt;=&lt;/b&gt;、&lt;b&gt;!=&lt;/b&gt;、&lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;lt;&lt;/b&gt;、&lt;b&gt;&amp;lt;=&lt;/b&gt;、&lt;b&gt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;gt;=&lt;/b&gt;、&lt;b&gt;AND&lt;/b&gt;、&lt;b&gt;OR&lt;/b&gt;、&lt;b&gt;NOT&lt;/b&gt;、&lt;b&gt;LIKE&lt;/b&gt;、&lt;b&gt;IN&lt;/b&gt;、&lt;b&gt;BETWEEN&lt;/b&gt; 和 &lt;b&gt;IS NULL&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 範例：&lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;、&lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;、&lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;。</translation>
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
        <translation>快速 SQL 篩選：</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>欄 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>欄 </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt; 或 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 第 1-5 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; -&gt; 第 A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 第 1-5 列，第 A-C 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 第 1-5 列，第 2-3 欄</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>要隱藏的列/欄：</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>要隱藏的欄：</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>要隱藏的列：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; 第 A-E 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; 第 A、C 和 E-G 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 或 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 欄</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>（未選取列）</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>（請只輸入列範圍）</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>（未選取欄）</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>（請只輸入欄範圍）</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>（無法讀取「%1」）</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 列，目前的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 或 &lt;b&gt;8A&lt;/b&gt; -&gt; 第 8 列，第 A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 或 &lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 列，目前的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄，目前的列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;、&lt;b&gt;25 8&lt;/b&gt; 或 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 第 25 列，第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;、&lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; 或 &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; 第 5 列，名為 last_name 的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 或 &lt;b&gt;row 7&lt;/b&gt; -&gt; 第 7 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 或 &lt;b&gt;r7&lt;/b&gt; -&gt; 第 7 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; 第 5 列，名為 last_name 的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; 或 &lt;b&gt;7-25&lt;/b&gt; -&gt; 第 7-25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; 第 A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; 或 &lt;b&gt;7A&lt;/b&gt; -&gt; 儲存格 A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; 第 A-C 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; 第 7-9 列，第 A-C 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; 第 3-7 列，第 B-E 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; 多個範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt; 或 &lt;b&gt;A-cinf&lt;/b&gt; -&gt; 延伸至無限的範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; 第 3 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; 第 7 列，第 3 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; 第 3-5 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; 第 7-9 列，第 3-5 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; 等同 r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; 多個範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt; 或 &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; 延伸至無限的範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; 目前的主要儲存格</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; 將列和欄延伸至結尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; 將列延伸至結尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; 將欄延伸至結尾</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• 位置不區分大小寫。欄名稱請使用雙引號或單引號。m、inf、rinf 和 cinf 這些字不論大小寫皆為保留字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• 多個範圍請以逗號分隔。以雙引號或單引號括住的欄名稱中可以包含逗號。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; -&gt; 第 A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; 欄範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;、&lt;b&gt;c3-c7&lt;/b&gt; 或 &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; 欄範圍</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; 依名稱指定多欄</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>（未選取範圍）</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>輸入分隔字元：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• 可以包含多個字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• 按 Enter 鍵表示不使用分隔字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• 輸入 &lt;b&gt;\n&lt;/b&gt; 表示換行。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 輸入 &lt;b&gt;\t&lt;/b&gt; 表示定位字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• 可以是多個字元。</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>是否為空白儲存格加入分隔字元？</translation>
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
        <translation>在出現空白選取儲存格的位置保留分隔字元。</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>建立合併值時略過空白的選取儲存格。</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>輸入索引和字元數：</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>輸入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 若要保留前 4 個字元，請輸入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 若要保留最後 4 個字元以外的所有字元，請輸入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 若要保留最後 4 個字元，請輸入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 若要保留前 4 個字元以外的所有字元，請輸入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>數字請以空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;索引：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• 正數為從左算起的索引（第一個字元的索引為 0）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• 負數為從右算起的索引（最後一個字元的索引為 -1）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;字元數：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• 正數保留索引右側的字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• 負數保留索引左側的字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 範例：輸入 &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 變成 &lt;b&gt;rem I&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 範例：輸入 &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 變成 &lt;b&gt;Ips&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 範例：輸入 &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 變成 &lt;b&gt;em I&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>必須輸入單一有效的索引。</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>必須輸入兩個數字：索引和字元數。</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>將儲存格內容複製到：</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>必須是 1 到 %1 之間的整數。</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>（目前的檔案）</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>無法開啟檔案：
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>選取要查閱資料的來源檔案：</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>按 Enter 鍵使用目前的檔案。</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>輸入來源索引鍵欄：</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>若使用選取的欄，請保留空白並按 Enter 鍵。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>輸入來源值欄：</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;若要使用索引鍵欄以外的所有欄，請輸入 *。</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>選取要寫入資料的檔案：</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>輸入目的地索引鍵欄：</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>輸入目的地值欄：</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>若使用索引鍵欄之後的第一欄，請保留空白並按 Enter 鍵。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>是否要插入新欄或覆寫現有的欄？</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>插入新欄</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>覆寫現有的欄</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>輸入索引鍵不相符的儲存格的值：</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>若要保留空白，請不要輸入並按 Enter 鍵。</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>移至儲存格：</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>選取至儲存格：</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>移動至儲存格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;或者，按住 Shift 並以滑鼠左鍵按住儲存格，拖曳到其他位置。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>移動至欄的左側：</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>移動至列的上方：</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>移至欄：</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>輸入欄的名稱：</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>選取範圍：</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>必須是 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>設定選取列的列高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>設定選取欄的欄寬</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>列高無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>欄寬無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>設定預設列高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>設定預設欄寬</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>表格的最少欄數：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>表格的最少列數：</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>緩衝欄數：</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>緩衝列數：</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>表格字型大小（整數）：</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>文字編輯器字型大小（整數）：</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小數位數：</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>標題欄數：</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>第一欄的索引：</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>可以是正數、負數或 0。</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>第一列的索引：</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>設定預設欄寬：</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>設定預設列高：</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>設定最大欄寬：</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>最大欄寬無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>設定最大列高：</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>最大列高無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最大列高</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>設定最小欄寬：</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>最小欄寬無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最小欄寬</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>設定最小列高：</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>最小列高無效。請輸入 1 到 %1 之間的值。</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最小列高</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>設定選取欄的欄寬：</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>設定選取列的列高：</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>沒有已儲存的篩選</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>（詢問）</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>套用已儲存的篩選</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>無效的 SQL 篩選</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>請輸入此已儲存的篩選要在哪一列或哪一欄執行。</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>請輸入列或欄。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;保留空白則會在執行篩選時詢問位置。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;範例：</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>執行已儲存的篩選於：</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>已儲存的篩選位置：</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>（執行時會詢問位置）</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>此已儲存的篩選執行時，只會顯示符合其中一個篩選字串的列或欄。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 是萬用字元。範例：&lt;b&gt;abc*&lt;/b&gt; 符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 是 OR 和 AND 運算子。範例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 符合 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不符合 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) 只符合不滿足條件的字詞。範例：&lt;b&gt;!*abc*&lt;/b&gt; 符合 &lt;b&gt;def&lt;/b&gt;，但不符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 是小於和大於。範例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 符合 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 是小於或等於和大於或等於。範例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 數字後面的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 也表示小於或等於和大於或等於。範例：&lt;b&gt;50+&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不符合 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 兩個數字之間的 &lt;b&gt;-&lt;/b&gt; 符合介於兩者之間的數字（含兩端）。範例：&lt;b&gt;0-10&lt;/b&gt; 符合 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不符合 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 前置旗標可以改變比對方式：&lt;b&gt;/c&lt;/b&gt; 區分大小寫，&lt;b&gt;/r&lt;/b&gt; 使用規則運算式，&lt;b&gt;/p&lt;/b&gt; 比對儲存格中的任何位置。旗標可依任意順序組合，後面必須接一個空格，例如 &lt;b&gt;/c Red&lt;/b&gt; 或 &lt;b&gt;/rp Cat&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作為第一個字元時，仍會像以前一樣使用規則運算式，並忽略上述所有語法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 是逸出字元。用它來比對上述字元（即 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。當斜線為第一個字元時，請使用 &lt;b&gt;\/&lt;/b&gt; 來比對。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;注意：只有當 &lt;b&gt;#&lt;/b&gt; 為第一個字元時才需要逸出。只有當 &lt;b&gt;/&lt;/b&gt; 為第一個字元且會被讀取為旗標時（例如 &lt;b&gt;/c Red&lt;/b&gt;），才需要逸出。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;除非使用 &lt;b&gt;/c&lt;/b&gt;，否則比對不區分大小寫。&lt;b&gt;#&lt;/b&gt; 規則運算式仍與以前一樣區分大小寫。</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>已儲存的篩選模式：</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>開啟此篩選時所用的表格已關閉。</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>請開啟要篩選的表格。</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>正在套用 SQL 篩選...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>已儲存篩選。</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>已將篩選套用至 %1。</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• 例如：&lt;b&gt;,&lt;/b&gt;、&lt;b&gt;;&lt;/b&gt; 或 &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 按 Enter 鍵或輸入 &lt;b&gt;\t&lt;/b&gt; 表示定位字元。</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>選取分割選項：</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>依分隔符號分割</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>依索引分割</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>輸入分隔符號：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• 按 Enter 鍵表示不使用分隔符號，將會分開每個字元。</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• 數字請以空格分隔。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>輸入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;範例：輸入 &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; 變成 &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>必須輸入一或多個有效的索引。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>列數（或欄數，請參閱下方範例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 欄</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>欄數（或列數，請參閱下方範例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 或 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>（未定義形狀）</translation>
    </message>
    <message>
        <source>row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2，%3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>選取剖析格式：</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>自動偵測格式</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符號</translation>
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
        <translation>插入或覆寫？</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>插入新欄</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>覆寫現有資料</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>選取貼上格式：</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>表格（略過空白儲存格）</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>純文字（單一欄）</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>選取佈景主題：</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>預設淺色佈景主題：</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>預設深色佈景主題：</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>選取語言：</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>正在檢查空白儲存格...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>新增檔案：</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>新增資料夾：</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>該位置已有檔案或資料夾。</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>檔案建立失敗。</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>資料夾建立失敗。</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>選取一或多個要開啟的檔案。</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>表格檔案 (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>確定要刪除檔案 %1 嗎？</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>不要刪除(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>無法刪除檔案：
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在尋找...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>找不到應用程式資料資料夾。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>無法建立應用程式資料資料夾。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>無法開啟應用程式資料資料夾。</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>現有 Unicode 檔案的 BOM 原則：</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>保留現有的 BOM 狀態</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>一律寫入 BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>一律不寫入 BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>寫入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不寫入 BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停駐</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>獨立視窗</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>新 UTF-8 檔案的 BOM 原則：</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>新 UTF-16 和 UTF-32 檔案的 BOM 原則：</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>主控台面板位置：</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>資料分析面板位置：</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>文字編輯器面板位置：</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切換自動調整欄寬</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切換自動調整列高</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>使用 DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>使用 PyCharm 偵錯伺服器</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>設定偵錯</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>偵錯設定：</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>選取的終端機命令沒有語法。</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>無法開啟終端機。</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>終端機正忙於執行另一個命令。</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>是否要在 %2 個檔案中進行 %1 項取代？</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>不要取代</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>正在準備指令碼編輯...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>無效的指令碼作業內容：%1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>沒有作用中的表格。</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>沒有作用中的模型。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>另一項儲存格作業正在進行中。</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>指令碼結束了一個未開啟的復原群組。</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>無效的外掛程式寫入內容：%1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>無效的指令碼命令內容。</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>指令碼命令內容缺少命令名稱。</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>未知的指令碼命令：%1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>已取消啟動器。</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>命令未完成。</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>已取消指令碼編輯。</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>執行指令碼：調整列/欄大小</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>無效的指令碼篩選作業內容：%1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>指令碼篩選作業對目前的表格狀態無效。</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>已有作用中的指令碼復原群組。</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>%1 的值必須是 true 或 false。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>%1 的值必須是至少為 %2 的整數。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>%1 的值必須是整數。</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>設定存取失敗：%1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>無效的指令碼設定內容。</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>未知的指令碼設定：%1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>未知的指令碼設定動作。</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>未知的編碼。</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>未知的剖析標準。</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>未知的行尾符號。</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>未知的日期順序。</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>未知的檔案處理模式。</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>未知的數字格式。</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>不支援的表格設定。</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>未知的 BOM 原則。</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>未知的語言。</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>未知的重新整理行為。</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>未知的 UUID 類型。</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>未知的字型：%1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>未知的佈景主題：%1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>未知的面板位置。</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>合併未產生結果。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>合併未產生表格。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>無法開啟合併結果。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>正在開啟合併的表格...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>無法啟動外部文字編輯器「%1」。請在「外部文字編輯器」設定中選擇其他編輯器。</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>停止錄製巨集</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>巨集錄製</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>是否要停止錄製目前的巨集？</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>繼續錄製</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>無法使用「停止錄製巨集」命令。</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>主控台</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>檔案分析 - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>開啟或關閉側邊欄 (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>開啟或關閉檔案內容 (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>正在執行 SQL 查詢...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>串流編輯</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>%1 SQL</source>
        <translation>%1 個 SQL</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>篩選： </translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>分隔符號：%1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>分隔符號（載入、儲存）：%1、%2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>已轉置</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>總和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>總和：...    平均值：...</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>已選取：%1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>儲存格長度：%1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>正在錄製...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>指令碼 open_table 作業缺少檔案路徑。</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>set_values entries 陣列必須包含物件。</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>不支援的指令碼作業：%1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>無法建立「%1」指令碼命令。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>「%1」指令碼作業對目前的表格狀態無效。</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>無效的指令碼 sort_data 內容。</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>無效的指令碼排序內容。</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>無效的指令碼複本方向。</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>無效的指令碼行尾符號類型。</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>無效的指令碼編碼類型。</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>無效的指令碼剖析標準。</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>無效的指令碼調整大小作業內容。</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>指令碼選取範圍的主要儲存格無效。</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>指令碼選取範圍的主要儲存格必須指定一個儲存格。</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>指令碼選取範圍的主要儲存格位於選取範圍之外。</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>內部指令碼範圍錯誤。</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>指令碼作業「%1」的「%2」內容無效。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>開啟最近使用的檔案(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>儲存選項</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>檔案位置資訊</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>資料(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>建立複本(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>排序(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>篩選(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>隱藏/顯示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>轉置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大小寫(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>數字(&amp;N)</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>多儲存格(&amp;L)</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>字串處理(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>選取範圍(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>尋找(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>表格大小(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>格線大小(&amp;G)</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>格線外觀</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>列和欄標籤</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>標題(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>窗格(&amp;P)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>移至(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>聯絡我們(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 列</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 列</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 欄</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 欄</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 個儲存格</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 個儲存格</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已選取：%1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>已選取：%1，%2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>合併檔案 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>要合併的檔案</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>合併選項</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>輸出預覽</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>請至少新增兩個檔案以開始設定合併。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>正在取消合併...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>欄（勾選索引鍵欄）</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>醒目提示的欄存在於選取的檔案中。請勾選可跨檔案識別相符記錄的欄。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>記錄選取</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>控制合併輸出中會出現哪些具有索引鍵的記錄。至少勾選一個索引鍵欄後才會啟用。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>聯集</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>包含索引鍵出現在任一選取檔案中的所有記錄。</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>只包含索引鍵出現在每個選取檔案中的記錄。</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>列順序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>依檔案列出的順序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>遞增順序</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>遞減順序</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>欄衝突</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>控制如何處理名稱相同的非索引鍵欄。至少勾選一個索引鍵欄後才會啟用。</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>包含所有欄</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>保留每個來源欄並加上檔案標籤，讓重複的欄名稱保持分開。</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>將名稱相同的欄合併為一個輸出欄，並串接非空白的文字值。</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>擇一</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>將名稱相同的欄合併為一個輸出欄，依選取的規則取一個非空白值。</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>數字的特殊處理</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>當所有衝突值都是數字時，以選取的數值計算結合它們，而非使用文字處理。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前置詞</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>將檔案標籤放在原始欄名稱之前。</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>後置詞</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>將檔案標籤放在原始欄名稱之後。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>使用每個來源檔案名稱作為重複欄的標籤。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>使用來源檔案在清單中的位置作為重複欄的標籤。</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>分隔字元：</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>插入在檔案標籤與原始欄名稱之間的文字。</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>用來串接結合欄中多個非空白值的文字。</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>偏好的檔案</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>若選取的檔案有值，則使用該值，否則改用第一個非空白值。</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>「擇一」衝突時偏好的來源檔案。</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>第一個非空白值</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>依檔案清單順序使用第一個非空白值。</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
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
        <translation>中位數</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>所有衝突值都是數字時使用的數值計算。</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>目前的檔案參數</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>剖析標準：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>目前的檔案預覽</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>目前的檔案預覽 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> （已截斷）</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> 已略過 %1 個索引鍵重複的列。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>請至少新增兩個檔案以預覽合併。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>預覽錯誤：%1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>（由於預覽時已截斷檔案，最終結果可能會有所不同）</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>已更新預覽。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>請至少選取兩個要合併的檔案。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>正在合併...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>合併失敗。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>正在合併檔案...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 不是支援的檔案類型。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 已在清單中。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>已新增 %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>選取要合併的檔案</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支援的檔案 (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>新增要合併的檔案</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>從已開啟的分頁、最近使用的項目或側邊欄資料夾中選擇。</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>已移動 %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>已移除 %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此檔案</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>開啟 URL</translation>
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
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>正在準備載入檔案...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>正在載入...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>正在準備儲存檔案...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>正在儲存...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令啟動器</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位數</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>變異數</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準差</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>複製選取的儲存格</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>複製整個表格</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左側標題</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>頂端標題</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>量值</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>新增選取的欄</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除資料</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>交換左側和頂端</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位數</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>變異數</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準差</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>正在計算樞紐分析表...</translation>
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
        <translation>計算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>樞紐分析表計算已停止。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>請填入資料清單以查看表格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;請使用&lt;b&gt;%1&lt;/b&gt;按鈕。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>新增選取的欄</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>請至少選取一個量值。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;此外，請至少選取一個量值。</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>「%1」不是一般檔案。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未提供檔案名稱。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>「%1」是一串沒有終點的連結。</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>外掛程式 ABI 與此應用程式不符（需要修訂版 %1）。請重新建置或更新外掛程式。</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>外掛程式資訊清單與二進位檔的 ABI 修訂版不一致。</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>外掛程式是為其他作業系統建置的。</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>外掛程式不包含此應用程式的 CPU 架構 (%1)。</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>外掛程式使用不相容的 C++ 執行階段設定。請以此應用程式的工具鏈重新建置。</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>外掛程式需要不相容的 Qt 執行階段（%1；應用程式執行階段為 %2）。</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>外掛程式與應用程式的偵錯/發行模式不符。</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>外掛程式中繼資料中的最低應用程式版本無效。</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>需要 Zelbrix %1 或更新版本。</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>區分大小寫 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>規則運算式 (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字拼寫須相符 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>關閉 (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>找下一個</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>找上一個</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>全部尋找</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>取代下一個</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>取代上一個</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>找到 0 個相符項目。</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>找到 1 個相符項目：</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>找到 %n 個相符項目：</numerusform>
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
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>無法建立目的地目錄： </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>無法建立目的地目錄：%1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>無法移除現有的檔案：%1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>無法開啟來源檔案「%1」：%2。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>無法開啟目的地檔案「%1」：%2。</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>無法讀取檔案「%1」：%2。</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>無法寫入檔案「%1」：%2。</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>已取消外掛程式安裝。</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>來源目錄不存在： </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>無法建立共用的 Python 目錄：%1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>無法建立外掛程式解除安裝標記目錄：%1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>無法寫入外掛程式解除安裝標記：%1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>無法將外掛程式標記為移除：%1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>無法移除目錄：%1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>無法移除檔案：%1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>無法建立暫存目錄。</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>無法解壓縮套件： </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>套件中缺少 manifest.json。</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>無效的 manifest.json。</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>manifest.json 中缺少 plugin_id。</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>manifest.json 中的 plugin_id 無效。</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>簽章驗證失敗： </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>無法複製外掛程式檔案： </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>無法將「%1」移動到「%2」。</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>無法安裝共用的 Python 檔案： </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>無法建立外掛程式設定目錄。</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>外掛程式檔案已安裝，但無法載入。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Python 相依套件缺少 python 功能。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Python 相依套件缺少 python 內容。</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>無法安裝 Python 相依性中繼資料： </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>外掛程式套件中不允許符號連結： </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>缺少預期的外掛程式程式庫：%1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>無法載入預期的外掛程式程式庫：%1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>此工作階段已停用外掛程式。</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>外掛程式啟動中斷後已略過。選取「重試」以再試一次。</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>無法寫入外掛程式啟動回復記錄。</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>外掛程式未實作 %1 外掛程式介面。</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>無法建立外掛程式執行個體。</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>無法將外掛程式物件轉換為 %1 外掛程式介面。</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>已從 %2 載入名為「%1」的外掛程式。</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>外掛程式初始化失敗。</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>找不到外掛程式。</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>無法清除外掛程式啟動回復記錄。</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>無法載入外掛程式。</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>警告：必須先安裝 Python 相依性套件，此外掛程式才能執行。</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>已停用：外掛程式簽章或檔案雜湊驗證失敗。</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>已停用：%1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python 相依性</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>已安裝 Python 型外掛程式使用的共用內嵌 Python 執行階段和 Python 支援檔案。</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>示範 %1 外掛程式系統的範例外掛程式。</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>為 %1 新增 Python 型公式，讓使用者可以直接在儲存格中計算值。</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>為 %1 新增 Python 型指令碼，具備啟動器查詢和復原命令存取功能。</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>終端機命令</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>為 %1 新增可重複使用的終端機命令，讓您可以從目前的表格內容啟動 Shell 工作流程。</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>找不到外掛程式： </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>無法移除共用的 Python 檔案： </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>無法移除外掛程式設定目錄： </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>無法開啟檔案以驗證雜湊： </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>雜湊不符： </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>hashes.json 中有不安全的路徑： </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>外掛程式套件中有不支援的檔案系統項目： </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>外掛程式套件中有不安全的檔案路徑： </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>無法移除 Python 位元組碼快取檔案： </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>外掛程式套件中缺少已簽署的檔案： </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>外掛程式套件中有未簽署的檔案： </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>預期的外掛程式程式庫未經簽署： </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>缺少 signature.json。</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>無效的 signature.json。</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>signature.json 中缺少 signature 欄位。</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>缺少 hashes.json。</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Ed25519 簽章驗證失敗。</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>無效的 hashes.json。</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>hashes.json 中沒有列出任何檔案。</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>無效的外掛程式資訊清單。</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>外掛程式未實作 Zelbrix 外掛程式介面。</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>外掛程式套件根目錄中缺少 manifest.json。</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>%1 秒內沒有收到任何資料。</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>安裝和管理外掛程式。已載入的外掛程式動作會出現在「工具」下方和公用程式面板中。請拖放檔案，或按一下「從檔案安裝」。</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>從檔案安裝...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>從檔案安裝外掛程式</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>下載外掛程式...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>從 %1 目錄下載外掛程式</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>已安裝的外掛程式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1（可用版本 %2）</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>已安裝版本 %1。有版本 %2 可用。</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>檢視說明文件</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>無法使用說明文件</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>重試載入此外掛程式</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>沒有可用的更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>解除安裝 %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>確認解除安裝</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>確定要解除安裝外掛程式「%1」嗎？</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>選取外掛程式套件</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>外掛程式套件 (*.zbrx-plugin *.zbrx-dependency);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>指令碼外掛程式</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>公式外掛程式</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>終端機命令</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>終端機命令外掛程式</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>%1 外掛程式</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>無法寫入檔案。</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>「%1」未指定外掛程式資料夾。</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>設定資料夾不明。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>「%1」已有不同的備份。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>偏好設定 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>副檔名選項</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>列印 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>預覽顯示 %2 頁中的前 %1 頁；所有頁面都會列印。</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>無法建立 PDF 檔案。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>請確認目錄存在，且您在該處有寫入權限。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>無法開始列印。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>請檢查印表機的連線和設定。</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>建立 PDF 時發生不明錯誤。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>已建立 PDF</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>已成功建立 PDF 檔案。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>是否要開啟檔案或其所在的資料夾？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>正在匯出為 PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在列印...</translation>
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
        <translation>版面設定</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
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
        <translation>英吋</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>紙張大小：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>邊界：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>列印至檔案 (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>自動分頁</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>輸出檔案：</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份數：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>長邊（直向）</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短邊（橫向）</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>雙面：</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>列印範圍</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>頁面範圍：</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>範例：1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>目前頁面</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>選取的列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>僅選取範圍：</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 選項</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>列標題</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>欄標題</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>標籤：</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>列標籤</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>欄標籤</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>格線：</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>列格線</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>欄格線</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>置於頁面中央：</translation>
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
        <translation>檔案標題</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>依列</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>依欄</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>頁面順序：</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>儲存 PDF 檔案</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 檔案 (*.pdf);;所有檔案 (*)</translation>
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
        <translation>無法啟動 Python 處理程序： </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>請安裝 Python 3 或將其加入 PATH，然後關閉此分頁並重新啟動主控台。
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Python 處理程序已結束。
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>複製所有輸出</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令記錄</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>複製命令記錄</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>將輸出儲存至檔案...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>儲存輸出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>無法將輸出儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>（空白表格）</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>未選取欄 A 的檔案。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>未選取 A 的欄。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>未選取欄 B 的檔案。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>未選取 B 的欄。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>請至少選取兩個要合併的檔案。</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>合併至少需要兩個有效的檔案。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>此合併設定未產生任何列。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>索引鍵</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>無法寫入合併輸出：%1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>無法建立合併輸出檔案：%1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>無法完成合併輸出檔案：%1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>加上引號的欄名稱不完整。</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>無法將「%1」剖析為儲存格、列或欄。</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>範圍不完整。</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>請單獨使用加上引號的欄名稱，或搭配一個列號使用。</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>請搭配加上引號的欄名稱「%1」使用列號。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>欄名稱「%1」重複。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>找不到欄名稱「%1」。</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>第 %1 列無效。</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>該欄無效。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>第 %1 欄無效。</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>單獨的無限符號需要有限的起點。</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>範圍需要有限的起點。</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>不支援從列到欄的範圍。</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>不支援該範圍。</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>請使用一個列範圍和一個欄範圍。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>沒有作用中的表格。</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>請輸入範圍。</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>逗號之間有空白的範圍。</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>請使用一個儲存格、列或欄，或以空格或「-」分隔的兩個。</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>無效的範圍「%1」：%2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>儲存格 %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>已取消儲存格變更。</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>set_cells 內容必須是陣列。</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>set_cells 陣列必須包含物件。</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>每個 set_cells 項目都必須包含有效的 row 和 col 值。</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>set_cells 內容不能包含重複的座標。</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>無效的指令碼範圍座標。</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>無效的指令碼篩選類型。</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>指令碼篩選需要列或欄範圍。</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>缺少範圍物件。</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>無效的指令碼範圍。</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>缺少指令碼範圍。</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>無效的指令碼範圍類型。</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>巨集錄製已在進行中。</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>沒有進行中的巨集錄製。</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>無法移轉設定檔：%1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>設定移轉</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>未完成的設定移轉已與設定檔不符。它已被移至 %1，檔案則保持原狀。

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是一般檔案。</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 它已被另存為 %2，程式將以該檔案的預設值啟動。</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>設定移轉無法完成。您的原始檔案已保留。

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名稱不能是空白。</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>已有名為「%1」的項目。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>無法保留無法讀取的檔案「%1」：%2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>無法建立應用程式設定資料夾。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>無法讀取的檔案「%1」已另存為「%2」。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>「%1」不是一般檔案。</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>請輸入 SQL WHERE 條件。</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 在第 %2 個字元處需要剛好一個引數。</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 在第 %3 個字元處需要剛好 %2 個引數。</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 在第 %3 個字元處需要至少 %2 個引數。</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 在第 %4 個字元處需要 %2 到 %3 個引數。</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>條件太長：最多只能有 %1 個項目和運算子。</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>第 %2 個字元處有未預期的語彙基元「%1」。</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>第 %1 個字元處的條件巢狀層數太深。</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>第 %1 個字元處的 IS 後面應為 NULL。</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>第 %1 個字元處的 BETWEEN 運算式中應有 AND。</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>第 %1 個字元處的 IN 後面應為「(」。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>第 %1 個字元處的 IN 清單後面應為「)」。</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>第 %2 個字元處有不支援的運算子「%1」。</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>第 %2 個字元處有不支援的函數「%1」。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>第 %2 個字元處的 %1 引數後面應為「)」。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>第 %1 個字元處應為「)」。</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>第 %2 個字元處有無效的數字「%1」。</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>第 %1 個字元處應為值、欄名稱或運算式。</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>欄名稱「%1」不明確。請使用唯一的標題名稱。</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>未知的欄「%1」。欄名稱來自最後一個標題列。</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>第 %1 個字元處的字串常值未結束。</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>第 %1 個字元處的引號識別碼未結束。</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>第 %2 個字元處有未預期的字元「%1」。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>正在計算
直方圖...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>分頁 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>回復快照的標頭太大。</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>已取消回復作業。</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>回復快照已損毀或使用不支援的格式。</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>無法完整寫入回復檔案。</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>回復檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>無法鎖定回復檔案以寫入：%1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>無法取代檔案：%1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>無法開啟檔案以寫入：%1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>無法刪除回復檔案：%1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>回復檔案清單包含無效的位置。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>回復快照包含無效的檔案位置。</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>無法讀取回復檔案清單。</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>無法建立回復資料夾。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>回復快照包含無效的表格資料。</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>無法完成回復作業。</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>回復作業已在進行中。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>回復視窗</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>此未儲存文件的複本遺失，無法還原。</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>無法儲存回復視窗的啟動偏好設定。</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>無法開啟回復的文件。</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>正在回復文件...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>請先關閉 %1 再取代它。</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>自動儲存回復快照</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>已取消回復作業。</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>正在保留回復來源...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>檔案已儲存，但無法更新其回復快照。

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>正在移動回復檔案...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>正在儲存回復快照...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>無法載入來源資料。</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>自建立此回復快照以來，來源資料已變更。回復檔案已保留。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>回復快照包含無效的表格尺寸。</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>此檔案已開啟且有未儲存的變更。請先關閉它，再套用回復決定。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>回復視窗</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>找不到回復快照。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>快照時間</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>對於勾選的檔案：</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>只保留回復的版本。刪除上次儲存的檔案。</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>只保留上次儲存的版本。刪除其回復快照。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>保留兩個版本。回復的版本使用原始名稱。</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>上次儲存的版本名稱後面會加上「before_recovery」。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>保留兩個版本。上次儲存的版本使用原始名稱。</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>回復的版本名稱後面會加上「recovered」。</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>開啟：</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>回復的檔案</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>上次儲存的檔案</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>對於勾選的未儲存文件：</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>在未儲存的表格中開啟。</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>捨棄。</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>適用時在啟動時顯示此視窗。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>原始檔案遺失。其回復資料仍可使用。</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>（未儲存的文件）</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選取 %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix 未正常關閉，並找到下列回復快照。您要如何處理？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>這會刪除這些文件的回復檔案。確定嗎？&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>這會刪除這些檔案上次儲存的版本，並以其回復的版本取代。確定嗎？&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>這些檔案有多個待處理的快照。其回復的版本將另存為個別檔案，並保留原始檔案。&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>取代已儲存的版本</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>刪除回復檔案</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>已套用至 %2 個選取項目中的 %1 個。</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>已取消回復。</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>將滑鼠停留在檔案名稱上以查看詳細資料。</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>請先關閉 %1 再取代它。</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>無法關閉檔案以進行回復。</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>目的地已存在：%1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>無法保留上次儲存的檔案：%1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>無法儲存回復的檔案：%1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>回復的檔案已儲存，但無法刪除先前的版本：%1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>正在刪除回復檔案...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>正在回復檔案...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>「%1」大於 %2 MiB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>無法讀取「%1」。</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>無法使用暫存資料夾。</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>無法鎖定暫存資料夾「%1」。</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>請輸入值。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>「%1」不是有效的整數。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>「%1」不是有效的數字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>「%1」不是有效的儲存格位置。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>「%1」不是有效的範圍。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>「%1」不是有效的欄名稱。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>「%1」不是有效的列號。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>「%1」不是有效的欄字母。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>「%1」不是有效的欄編號。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>「%1」無效。</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>自訂查詢驗證程式失敗。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>值不符合必要的條件。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>無效的輸入</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>無效的整數</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>無效的數字</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>指令碼管理員</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>不自動調整</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>不區分大小寫</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>不偵測</translation>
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
        <translation>凍結</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>不凍結</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>不醒目提示</translation>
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
        <translation>數字</translation>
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
        <translation>網底</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>無網底</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>不對齊</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>抑制</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>不抑制</translation>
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
        <translation>寫入</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>不寫入</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符號</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>剖析標準</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>行尾符號</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>寫入 BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>儲存時保留行尾分隔符號</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>儲存時忽略表格轉置</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>現有 Unicode 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>新 UTF-8 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>新 UTF-16 和 UTF-32 檔案的 BOM 原則</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>檔案在外部變更時的行為</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>外部文字編輯器</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>每次編輯後儲存</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>儲存檔案時移除多餘的列/欄</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>自動儲存回復快照</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>編輯時自動建議</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>檔案處理模式</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>重新整理檔案時保留排序和篩選</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>讓儲存格編輯器面板接收導覽按鍵</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>排序時區分大小寫</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>數字格式</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日期順序</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID 類型</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>顯示分頁列</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>顯示側邊欄</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>顯示公用程式面板</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>顯示文字編輯器面板</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>顯示資料分析面板</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>顯示主控台面板</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>顯示儲存格編輯器面板</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>顯示側邊欄已開啟的檔案</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>顯示側邊欄資料夾</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>文字編輯器面板位置</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>資料分析面板位置</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>主控台面板位置</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>捲動後對齊列</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>捲動後對齊欄</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>顯示空白字元</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>在工作階段之間保留編輯器狀態</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>表格的最少列數</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>表格的最少欄數</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>緩衝列數</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>緩衝欄數</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>預設列高</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>預設欄寬</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>自動調整列高</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>自動調整欄寬</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>自動調整的最小列高</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>自動調整的最小欄寬</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自動調整的最大列高</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>隔列網底</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>隔欄網底</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>醒目提示主要選取儲存格的列</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>醒目提示主要選取儲存格的欄</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>淡化資料區域以外的部分</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>顯示欄標籤</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>顯示列標籤</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>第一列的索引</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>第一欄的索引</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>以字母表示欄</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>標題列數</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>標題欄數</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>醒目提示標題列</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>醒目提示標題欄</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>凍結標題列</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>凍結標題欄</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>同步窗格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>預設淺色佈景主題</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>預設深色佈景主題</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>表格字型</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>表格字型大小</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>文字編輯器字型</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>文字編輯器字型大小</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>搜尋引擎</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>線上地圖</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>啟用檢查更新</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>開啟檔案時偵測匯入的檔案類型</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>抑制自動調整警告</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>復原記錄的記憶體上限 (MiB)</translation>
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
        <translation>保留 BOM 狀態</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>一律寫入</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>一律不寫入</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>串流編輯模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>唯讀模式</translation>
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
        <translation>記錄分隔字元</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>寫入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不寫入 BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>小數點為句點 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>小數點為逗號 (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停駐</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>獨立視窗</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動重新整理。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>詢問我如何處理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不執行任何動作）。</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>隨機 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>依時間排序 (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>全域設定</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>全域設定會立即套用至所有檔案。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>預設表格設定</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>預設表格設定只會套用至新開啟的檔案。&lt;br&gt;若要變更目前檔案的設定，請使用檔案內容窗格。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>檔案內容</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>還原預設設定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>是否要還原所有設定的預設值？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>還原(&amp;R)</translation>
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
        <translation>新增快速鍵</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>編輯快速鍵</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>請按下您要的快速鍵，然後按一下「儲存」。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>新增替代快速鍵</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>按一下以錄製此快速鍵</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>編輯此快速鍵</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>刪除此快速鍵</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>按一下快速鍵即可編輯。使用「+」按鈕新增更多，使用「x」刪除。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>還原預設快速鍵</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>沒有衝突</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>正在顯示衝突 (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>顯示衝突 (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>只顯示有快速鍵衝突的命令。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>找不到快速鍵衝突。按一下以返回完整的快速鍵清單。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>找不到快速鍵衝突。</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>不是有效的快速鍵：%1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>是否要還原所有命令的預設快速鍵？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>下列快速鍵出現在多個命令上。</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>若不解決，這些快速鍵在任何命令上都無法運作。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;是否仍要關閉，或留下來修正它們？</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>留下來修正(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>關閉所有其他檔案</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>關閉上方所有檔案</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>關閉下方所有檔案</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>在檔案系統中顯示資料夾</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>在資料夾開啟終端機</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>從側邊欄移除資料夾</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>隱藏側邊欄</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>已開啟的檔案</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>隱藏已開啟的檔案</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>顯示已開啟的檔案</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>隱藏資料夾</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>顯示資料夾</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>沒有要分割的來源表格。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>未提供輸出資料夾。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>無法建立輸出資料夾：%1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割未產生任何輸出檔案。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>無法寫入分割檔案：%1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>已取消分割。</translation>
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
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>非數值</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>分割檔案 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>選取欄</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>輸入欄的名稱：</translation>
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
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>範例：20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>若未明確列出，則假設為 0。</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>（以括號括住）</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>平均分割</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>檔案數</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>每個檔案的列數</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>每個檔案的欄數</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>要評估的欄：</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>挑選...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>分組依據：</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>起始字母</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>每次變更時</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>合併值相同的項目</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明確定義（以空格或逗號分隔）</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>每組的字母數</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>分割數</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>起始列（以空格或逗號分隔）：</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>使用選取的列</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>起始欄（以空格或逗號分隔）：</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>使用選取的欄</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>空白列</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>欄：</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>規則運算式</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>後續動作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>分割後開啟檔案</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>儲存資料夾</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>依列/欄索引</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>依群組</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>依列</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>依欄</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>加入文字的位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前置詞</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>後置詞</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>分隔字元：</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>檔案參數</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>沿用原始檔案參數</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>行尾符號：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>剖析標準：</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>列分割數</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>欄分割數</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>此維度</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>無效的分割設定</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>您的分割設定無效；繼續將不會對%1進行任何分割。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 還有 %1 個</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>下列檔案已存在：</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;您要怎麼做？</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>全部覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>附加編號(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>分割失敗</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>沒有可用的來源表格。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>無法執行分割。</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割未產生任何輸出檔案。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>正在分割檔案...</translation>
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
        <translation>欄</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>已儲存的篩選</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>覆寫已儲存的篩選</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>已有名為「%1」的篩選。是否要覆寫？</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>無法重新命名篩選。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>移至篩選：</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>沒有已儲存的篩選</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新增 SQL 篩選</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL 篩選命令：</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>是否要在關閉前儲存變更？</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>無法儲存篩選。</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>已儲存篩選。</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>無法重新載入檔案。</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新增篩選</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>顯示所有篩選</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>套用篩選</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>儲存篩選</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>新增 SQL 查詢</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL 查詢命令：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>執行查詢</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>儲存查詢</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>插入至查詢</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>關閉檔案</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>表格和欄</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>已儲存的查詢</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新增查詢</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>顯示所有查詢</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>覆寫已儲存的查詢</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>已有名為「%1」的查詢。是否要覆寫？</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>無法儲存查詢。</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>已儲存查詢。</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>無法重新命名查詢。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>移至查詢：</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>沒有已儲存的查詢</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>無法重新載入檔案。</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>是否要在關閉前儲存變更？</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>表格「%1」沒有任何欄。</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>無法使用 Qt SQLite 驅動程式。</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>查詢結果太大：結果最多只能有 %1 列、%2 欄、%3 個儲存格和 %4 MB 的文字。</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>只能匯出一個 SELECT 陳述式。</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>請輸入 SQL SELECT 查詢。</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>只能匯出唯讀的 SELECT 查詢。</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>只能匯出會傳回結果集的查詢。</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>查詢未傳回任何欄。</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>查詢所需的記憶體超過其可使用的 %1 MB，已停止。</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>無法建立結果表格。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>結果的欄「%1」含有編碼 %2 無法表示的字元。</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>無法建立其複本：%1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>資料點數</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>變異數</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>標準差</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位數</translation>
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
        <translation>第 20 百分位數</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>第 40 百分位數</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>第 60 百分位數</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>第 80 百分位數</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>欄標題</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>隱藏沒有資料的欄</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有欄</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>選取的儲存格</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>依欄統計選取範圍</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>正在計算統計資料...</translation>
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
        <translation>新增表格</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>顯示所有分頁</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>隱藏分頁列</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>關閉所有其他檔案</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>關閉左側所有檔案</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>關閉右側所有檔案</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>沒有開啟的分頁</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>第 %1 列第 %2 欄的儲存格含有編碼 %3 無法表示的字元。未變更編碼。</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>第 %1 列第 %2 欄儲存格的文字含有編碼 %3 無法表示的字元。未變更該儲存格。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>無法建立暫存檔案「%1」。</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>表格仍在載入中。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>未指定檔案路徑。</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>無法將 CSV 資料壓縮為 gzip。</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>暫存的 gzip 檔案無法取代目的地檔案。</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>正在變更編碼...</translation>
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
        <translation>正在儲存檔案...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>正在計算包含換行的儲存格...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>要求的表格範圍無效。</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>另一項儲存格作業正在進行中。</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>正在彙總表格資料...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>正在讀取表格資料...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>已取消指令碼表格讀取。</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>無法傳送指令碼表格資料。</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>總和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>總和：%1      平均值：%2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>頁面範圍未選取 %1 頁中的任何一頁。</translation>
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
        <translation>表格最多只能有 %1 列和 %2 欄。</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>正在自動調整列高...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>正在自動調整欄寬...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>此檔案有非常多的列 (%1) 和欄 (%2)。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>已啟用「自動調整列高」和「自動調整欄寬」，因此載入需要一段時間。
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>是否要停用這兩項功能？</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>此檔案有非常多的列 (%1)。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>已啟用「自動調整列高」，因此載入需要一段時間。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>是否要停用「自動調整列高」？</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>此檔案有非常多的欄 (%1)。
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>已啟用「自動調整欄寬」，因此載入需要一段時間。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>是否要停用「自動調整欄寬」？</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>停用自動調整(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>保留自動調整(&amp;K)</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不要再詢問我</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在複製...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>此表格為唯讀：請使用「設定檔案處理模式」變更其模式以進行編輯。</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>其篩選</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>其隱藏的列和欄（將重新顯示）</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>已以%1重新讀取表格，不含%2。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否要儲存對 %1 所做的變更？</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>「不要儲存」會捨棄變更並重新載入檔案。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不要儲存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>正在以隨機整數填滿儲存格...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>正在以隨機小數填滿儲存格...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>正在以 UUID 填滿儲存格...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>正在以數列填滿儲存格...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>新增 ID 欄</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>正在更新篩選...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在尋找...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>正在取代...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>調整欄大小</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>調整列大小</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>水平合併選取的儲存格，將列的其餘部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>水平分割選取的儲存格，將列的其餘部分右移</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>開啟選取的超連結</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>找不到有效的連結。</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>是否要開啟 %1 個連結？</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>是否要開啟使用「%1」配置的連結？</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>此連結使用不會自動開啟的 URL 配置。開啟它可能會啟動其他應用程式。只有在您信任此 CSV 內容時才繼續。</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>寄送電子郵件至選取的電子郵件地址</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>找不到有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>檔案儲存失敗。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

檔案：%1</translation>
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
        <translation>此檔案有未儲存的變更。

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>是否要先儲存檔案、捨棄變更，或取消？</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>捨棄(&amp;D)</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>正在套用儲存格編輯...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>正在貼上...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>將選取的儲存格內容剖析為表格</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切換自動調整欄寬</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切換自動調整列高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最小欄寬</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最大列高</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最小列高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>設定選取欄的欄寬</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>設定選取列的列高</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>設定預設列高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>設定預設欄寬</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>調整列/欄大小</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>正在複製儲存格內容...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>正在尋找重複的列...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>正在尋找重複的欄...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>正在刪除儲存格內容...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>正在轉換為大寫...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>正在轉換為小寫...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>正在轉換為字首大寫...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>正在轉換為大駝峰式命名...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>正在轉換為小駝峰式命名...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>正在轉換為大寫蛇形命名...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>正在轉換為小寫蛇形命名...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>正在轉換為首字母縮寫...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>正在轉換日期/時間格式...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>正在轉換數字格式...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>正在保留儲存格的左側部分...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>正在保留儲存格的中間部分...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>正在保留儲存格的右側部分...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>正在移除前導零...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>正在設定小數位數...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>正在為儲存格補零...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>正在修剪儲存格...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>正在於儲存格前加上文字...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>正在於儲存格後加上文字...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>正在填滿儲存格...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>正在複製主要儲存格內容...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>終端機命令</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>無法啟動處理程序</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>處理程序當機</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>處理程序逾時</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>讀取錯誤</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>寫入錯誤</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>終端機工作階段已關閉。請從操作功能表使用「啟動新的終端機工作階段」重新啟動。
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>此終端機不支援互動式 %1 REPL。請改以引數或模組執行直譯器。
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd：%1：沒有此檔案或目錄
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>複製所有輸出</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>複製上一個命令及輸出</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>複製命令記錄</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令記錄</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>終止執行中的命令</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>啟動新的終端機工作階段</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>瀏覽至目前檔案所在的目錄</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>儲存輸出...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>開啟工作目錄</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>複製工作目錄路徑</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>儲存終端機輸出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>無法將終端機輸出儲存至 %1。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>找不到目錄</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>工作目錄 %1 不存在。</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>沒有可用的目前檔案目錄。
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>目錄不存在：%1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>工作目錄已設定為 %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>工作目錄已變更為 %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>將文字編輯器面板移回主視窗</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>在視窗中開啟文字編輯器面板</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL 查詢</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 篩選</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>關閉文字編輯器面板</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>已取代 %1 個</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 個相符項目</numerusform>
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
        <translation>文字編輯器</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>豐收之月</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>復古深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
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
        <translation>Solarized 淺色</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>復古綠</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>灰階深色</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>灰階淺色</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>漆黑</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>賽博龐克</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>懷舊棕褐</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>亮麗紅</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>夜幕藍</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>憂鬱藍</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>復古淺色</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>絲絨紫</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>還原檔案</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>關閉教學</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>教學課程 - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>正在套用篩選...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>正在復原篩選...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>正在複製儲存格內容...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>正在移動儲存格內容...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>正在取消儲存格作業...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>正在復原儲存格作業...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>正在建立欄複本...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>正在復原建立的欄複本...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>正在建立列複本...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>正在復原建立的列複本...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>正在插入列...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>正在插入欄...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>正在復原插入的列...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>正在復原插入的欄...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>正在貼上...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>正在取消貼上...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>正在復原貼上...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>正在移除已篩除/隱藏的資料...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>正在復原移除的已篩除/隱藏資料...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>正在移除欄...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>正在復原移除的欄...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>正在移除列...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>正在復原移除的列...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>取代換行</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>正在排序...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>正在復原排序...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>正在取消排序...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>正在取消還原排序...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>正在分割儲存格...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>正在合併儲存格...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>復原記錄已達記憶體上限：無法再復原較舊的步驟。</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>排除空白儲存格</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>包含選取的值</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>排除選取的值</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>移除篩選</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>正在計算唯一值...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>正在排序唯一值...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>依選取的值篩選需要單一欄的結果。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在複製...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動偵測的格式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自訂格式</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 格式</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 格式（僅日期）</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix 紀元時間（秒）</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix 紀元時間（毫秒）</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 格式</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>記憶體不足，無法執行此作業：其 %1 個儲存格約需 %2 MB，但可用的只有 %3 MB。</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>選取文字編輯器。</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>執行檔 (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>所有檔案(*)</translation>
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
        <translation>ISO 8859-1（西歐語系）</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2（中歐語系）</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3（南歐語系）</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4（北歐語系）</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5（拉丁/斯拉夫語系）</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6（拉丁/阿拉伯語系）</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7（拉丁/希臘語系）</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8（拉丁/希伯來語系）</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9（土耳其語）</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10（北歐日耳曼語系）</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13（波羅的海語系）</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14（塞爾特語系）</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16（東南歐語系）</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250（中歐語系）</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251（斯拉夫語系）</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252（西歐語系，ANSI）</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253（希臘語）</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254（土耳其語）</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255（希伯來語）</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256（阿拉伯語）</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257（波羅的海語系）</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258（越南語）</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949（韓文）</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR（韓文）</translation>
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
        <translation>KOI8-U（烏克蘭語）</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R（俄語）</translation>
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
        <translation>記錄分隔字元</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>僅分隔符號</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>全部加引號</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>必要時加引號</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII 分隔值</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>串流編輯模式</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>預覽模式</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>唯讀模式</translation>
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
        <translation>無效的標準</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>保留 BOM 狀態</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>一律寫入 BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>一律不寫入 BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>保留現有的 BOM 狀態</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>寫入 BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>不寫入 BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>（未選取儲存格）</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>儲存格 %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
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
        <translation>小數點為句點</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小數點為逗號</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>巴西葡萄牙文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>停駐</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>獨立視窗</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>隨機 (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>依時間排序 (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>檔案內容</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>篩選管理員</translation>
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
        <translation>無法讀取項目「%1」</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>無法開啟封存檔「%1」：%2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>ZIP 路徑為空白。</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>未提供要封存的檔案。</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>無法建立封存目錄「%1」</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>基準目錄「%1」不存在。</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>無法註冊 ZIP 進度回呼</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>已取消建立 ZIP。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>檔案「%1」不存在或不是一般檔案。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>檔案「%1」不在 baseDir「%2」內。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>檔案「%1」產生了空白的封存路徑。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>檔案「%1」對應到不安全的封存路徑「%2」。</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>重複的封存項目「%1」。</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>無法開啟來源檔案「%1」</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>無法新增封存項目「%1」</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>無法完成封存檔</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>封存檔「%1」不存在或不是檔案。</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>輸出目錄為空白。</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>無法建立輸出目錄「%1」。</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>無法列舉封存項目</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>封存檔有 %1 個項目，超過 %2 個項目的限制。</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>已取消解壓縮封存檔。</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>無法取得索引 %1 處項目的狀態</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>索引 %1 處的封存項目沒有名稱。</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>已封鎖不安全的絕對項目路徑「%1」。</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>已封鎖路徑周遊項目「%1」。</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>已封鎖跳脫輸出目錄的項目「%1」。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>無法建立目錄「%1」。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>封存項目「%1」有 %2 位元組，超過每個檔案 %3 的解壓縮限制。</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>解壓縮封存檔會超過 %1 的總大小限制。</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>無法為「%1」建立上層目錄。</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>無法開啟項目「%1」</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>無法開啟輸出檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>封存項目「%1」超過每個檔案 %2 的解壓縮限制。</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>解壓縮封存檔超過 %1 的總大小限制。</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>無法寫入解壓縮的檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>無法關閉封存檔</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>無法讀取索引 %1 處的項目</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry 需要目的地緩衝區。</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>封存項目名稱為空白。</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>已封鎖不安全的封存項目路徑「%1」。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>找不到封存項目「%1」。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>封存項目「%1」是目錄。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>封存項目「%1」有 %2 位元組，超過 %3 的讀取限制。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>封存項目「%1」超過 %2 的讀取限制。</translation>
    </message>
</context>
</TS>
