<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>謝辞:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>バージョン %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1。ライブラリ ファイルが含まれています。 </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>ソース コードはこちら</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>不明な理由</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>このファイルは一部しか読み込まれていないため、同じ名前で保存するとファイルがその部分だけに切り詰められます。別の名前で保存してください。</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>保存はキャンセルされました。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>ファイルを完全に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>ファイルを完全に読み取れなかったため、テーブルは保存されませんでした。</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>一時保存ファイルで元のファイルを置き換えられませんでした。</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>このファイルを読み込むのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>ファイルを完全に読み取れませんでした (%2 バイト中 %1 バイト)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>ファイルの行数がテーブルに格納できる数 (%1) を超えています。</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>ファイルのある行のセル数が、テーブルに格納できる数を超えています。</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>行 %1 の長さは %2 です。4 GiB を超える行は読み込めません。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>行 %1 から %2 の長さは合計 %3 です。連続する 1024 行で 4 GiB を超える行は読み込めません。</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>エンコード %1 はこのシステムで使用できないため、そのエンコードでファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>ファイルを完全に読み取れませんでした (%2 バイト中 %1 バイト)。</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>ファイルを完全に読み取れませんでした。</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>復元の基準データを書き込めませんでした。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>ファイル パスが指定されていません。</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>ファイルを読み込めません: 行 %1 には %2 個のセルがあり、%3 × %4 セルのテーブルには約 %5 のメモリが必要です。</translation>
    </message>
    <message>
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>ファイルを読み込めません: %1 個のセルの位置に約 %2 のメモリが必要ですが、使用できるのは約 %3 です。</translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>ファイルは開いた後に変更または削除されたため、そこからテーブルを保存できません。</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>読み取り中にファイルが変更されました。</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>読み取り専用で開いたテーブルは、そのファイルのエンコードでのみ保存できます。</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>テーブルの読み込み元のファイルがディスク上で変更されたため、テーブルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>テーブルの読み込み元のファイルからセルを読み取れなかったため、テーブルは保存されませんでした。</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>保存したファイルを再読み込みできませんでした。</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>読み込み中にファイルが変更されました。</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>テキスト エディターのコマンド:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>ファイルへ移動:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>ファイル &quot;%1&quot; は削除されました。</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>このファイルは外部で変更されましたが、保存されていない変更があります。

ファイルを再読み込みしますか? それとも外部での変更を無視しますか?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>このファイルは外部で変更されました。

再読み込みしますか?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>再読み込みしない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>ファイルが外部で変更されたときの動作:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動的に更新する。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>どうするか確認する。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>無視する (何もしない)。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>開くファイルがありません。</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>外部テキスト エディターを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>桁区切り記号</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>ウィンドウの構成を読み取れませんでした: %1
ファイルはそのまま残されるため、今回の実行でのウィンドウのレイアウト、最近使ったファイルやフォルダーの変更は保持されません。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>プラグインのインストールに失敗しました</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>プラグインをインストールできませんでした:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>プラグインをインストールしています...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>プラグインのインストール</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>プラグインのアンインストールに失敗しました</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>プラグイン &quot;%1&quot; をアンインストールできませんでした:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>プラグインの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>環境設定を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>環境設定を次のファイルに保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>環境設定は保存されませんでした</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>エディター セッション</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>エディター セッションは完全には復元されませんでした: 再び開くウィンドウは最大 %1 個、各ペインのタブは最大 %2 個です。
除外されたウィンドウ: %3
除外されたタブ: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>エディター セッションは復元されませんでした: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>プラグイン コマンド</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>このショートカットは次のコマンドと競合しています:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>解決しないままにすると、競合するどのコマンドでもこのショートカットは機能しません。</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>戻って編集(&amp;G)</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>ショートカットで編集(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>それでも保存(&amp;S)</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>バージョン %1 をダウンロードできます。
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>これは新しいメジャー バージョンです。次の分野が大幅に改善されています:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- パフォーマンス
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- データ分析
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- 編集機能
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- 外観
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- 使い心地を良くするさまざまな細かい改善
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>詳しくは、ダウンロード ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>このバージョンについて起動時に再度通知しない。</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>現在、利用できる更新はありません。</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>更新の確認 - ネットワーク エラー</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>ファイルのフォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix はコマンド プロンプトを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>変更履歴 - %1</translation>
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
        <translation>近くに点がありません。</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>近くにプロットがありません。</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>ビン: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>ビンがありません。</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>スライスがありません。</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>軸を既定値にリセット</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>ファイルとして保存</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X 目盛りの切り替え</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X グリッドの切り替え</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y 目盛りの切り替え</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y グリッドの切り替え</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>グラフを再描画しています...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>選択した列を追加</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データの更新</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>データのクリア</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>ファイルとして保存</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>横 (X) 軸</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>縦 (Y) 軸</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>グラフの種類</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散布図</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折れ線グラフ</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>円グラフ</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>全般のオプション</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X タイトル:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X 最小値:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X 最大値:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Y タイトル:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y 最小値:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y 最大値:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>X リセット</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Y リセット</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X 目盛り</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X グリッド</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y 目盛り</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>数式と R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>データ ポイントを表示</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>データ ポイントが多すぎるため、効率よく表示できません。</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>ビンの幅:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>ビンの数:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>累積ヒストグラム</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Y 変数を積み上げる</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>スライスの横にラベルを表示</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>値を表示</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>パーセンテージを表示</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>サイズで並べ替え</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>散布図</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折れ線グラフ</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>円グラフ</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>%1をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>%1をファイルに保存 - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>ファイル形式:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>テーマの色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>カスタム:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>テキストと線</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>背景の反対色</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>背景色の選択</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>テキストの色の選択</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>縦横比を維持する</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>可逆</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>品質 (非可逆)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>複数の解像度を含める</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>スケーラブル (固定サイズなし)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>テキストのレンダリング</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>テキストのまま</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>パスに変換</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> 桁</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>座標の精度:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG ファイル (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF ファイル (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP ファイル (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO ファイル (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG ファイル (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>グラフの保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF の保存</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>エクスポート エラー</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>グラフを &quot;%1&quot; に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>グラフを &quot;%1&quot; に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>グラフがありません。</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>%1 x %2 の画像に必要なメモリが不足しています。</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>グラフのエクスポート</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>%1 からエクスポート</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>印刷エラー</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>印刷を開始できません。</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>X 軸のデータセットが必要です。</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>グラフを更新しています...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>ヒストグラムを計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>グラフの描画が中断されました。</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1には数値または日付/時刻の X 軸データが必要です。</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>散布図</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>折れ線グラフ</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1には数値以外の X 軸データが必要です。</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>円グラフ</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>グラフを作成するにはデータセットを追加してください。</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>散布図</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>折れ線グラフ</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>円グラフ</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>フィールドの数</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>空でないフィールドの数</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>空のフィールドの数</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>空でないフィールドの割合</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>フィールドの最小長</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>フィールドの最大長</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データ型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列のタイトル</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データの更新</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択した列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>すべての列</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>分析を計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析規格:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>列の選択</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>サポートされているファイル (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%2 行中 %1 行を表示)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>列 %1 のファイルを選択</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>開いているタブ、最近使ったファイル、サイドバーのフォルダーから選択します。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>列の名前を入力:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>この値のみを選択 (右クリックでも同じです)。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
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
        <translation>列 %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>列ツール</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>パターン フィルター</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL フィルター</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>列の分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>一意の値</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>値の一覧</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>最初の %L1 行の値です。それより下の値は表示されたままです。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>コマンド ラインが長すぎるため、実行中の Zelbrix インスタンスに渡せません。</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>コマンド ラインを実行中の Zelbrix インスタンスに渡せませんでした。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>ネイティブ プラグインの依存関係と ABI を検証して終了します。</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>プラグインを読み込まずに起動します。</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>パッケージ化された TLS ランタイムを検証して終了します。</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>ウィンドウの幅を設定します。</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>ウィンドウの高さを設定します。</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>WIDTHxHEIGHT、WIDTHxHEIGHT+X+Y、または +X+Y を設定します。</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>ウィンドウの X 位置を設定します。</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>ウィンドウの Y 位置を設定します。</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>開くときの区切り文字を上書きします。tab、space、semicolon、none、または 1 文字を使います。</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>開くときのエンコードを上書きします。</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>解析規格を上書きします。</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>開くモード: edit、stream-edit、または read-only。</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>[セルへ移動] の構文を使ってセルへ移動します。</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>残りの引数をパスとして扱います。</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>使用法: zelbrix [options] [files-or-folders]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS のサポート: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>TLS バックエンド: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>TLS ライブラリのビルド バージョン: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>TLS ライブラリのランタイム バージョン: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>TLS ランタイムの検証に失敗しました: 機能する TLS バックエンドが見つかりませんでした。</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT には、書き込み可能な絶対パスのフォルダーを指定する必要があります: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新しいウィンドウ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>名前を付けてファイルを保存</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>表示中のデータに名前を付けて保存</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>ファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>フォルダーを閉じる</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>JSON、XML、Excel からインポート</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>JSON、XML、Excel にエクスポート</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>ファイルの再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>別のパラメーターでファイルを再読み込み</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>ファイル保存のパラメーターを設定</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>ファイル パスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>フォルダー パスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>ファイル名をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>ファイルの結合</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>ファイルの分割</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>ファイルの複製</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>ファイルの移動</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>ファイル システムでファイルを表示</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>ファイルのフォルダーで外部ターミナルを開く</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>テキスト エディターでファイルを開く</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>復元ウィンドウを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>セルの切り取り</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>セルのコピー</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>ヘッダー付きでセルをコピー</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>セルを Markdown としてコピー</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>セルを HTML としてコピー</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>セルの貼り付け</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>セルの貼り付け (特殊)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>選択したセルを編集</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>編集を終了</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>自動候補</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>セルの内容を上へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>セルの内容を下へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>セルの内容を左へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>セルの内容を右へ移動</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>行を上へ移動</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>行を下へ移動</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>列を左へ移動</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>列を右へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>セルの内容を指定位置へ移動 ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>行を指定した行のすぐ上へ移動 ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>列を指定した列の左へ移動 ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>上に行を挿入</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>左に列を挿入</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>下に行を挿入</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>右に列を挿入</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>上に複数の行を挿入</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>左に複数の列を挿入</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>セルを挿入し、行の残りを右へ移動</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>セルを挿入し、列の残りを下へ移動</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>セルの内容をクリア</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>列の削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>重複する行の削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>重複する列の削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>重複する行の削除 (選択した列のみで判定)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>重複する列の削除 (選択した行のみで判定)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>空の行の削除</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>空の列の削除</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>空の行の削除 (選択した列のみで判定)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>空の列の削除 (選択した行のみで判定)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>選択したセルを削除し、行の残りを左へ移動</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>選択したセルを削除し、列の残りを上へ移動</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>選択したセルとその行の残りを削除</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>選択したセルとその列の残りを削除</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>フィルターで除外されたデータと非表示のデータをすべて削除</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>セルの内容を指定位置へ複製 ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>選択したセルの内容を上へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>選択したセルの内容を下へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>選択したセルの内容を左へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>選択したセルの内容を右へ複製</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>行の複製</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>列の複製</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>行を複数回複製</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>列を複数回複製</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>選択した列を並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>選択した列を並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>選択した行を並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>選択した行を並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>選択したセルを横方向に並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>選択したセルを横方向に並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>選択したセルを縦方向に並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>選択したセルを縦方向に並べ替え - 降順</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>フィルターの追加</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>正規表現でフィルターを追加</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新しい SQL フィルター</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>フィルターの表示/編集</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>保存済みフィルターの適用</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>選択した列のクイック フィルター</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>クイック SQL フィルター</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>選択した行をフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>選択した列をフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>選択した行を正規表現でフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>選択した列を正規表現でフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>選択したセルの内容で選択した行をフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>選択したセルの内容で選択した列をフィルター</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>個別のフィルターを削除</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>すべてのフィルターを削除</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>フィルターの更新</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>選択した行を非表示</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>選択した列を非表示</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>選択した行以外をすべて非表示</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>選択した列以外をすべて非表示</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>空の行を非表示</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>空の列を非表示</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>非表示の行をすべて表示</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>非表示の列をすべて表示</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>選択範囲内の非表示の行を表示</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>選択範囲内の非表示の列を表示</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>空の行を表示</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>空の列を表示</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>テーブルの行列を入れ替え</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>選択したセルの行列を入れ替え</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>単語の先頭を大文字</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>アッパー キャメル ケース</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>ローワー キャメル ケース</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>アッパー スネーク ケース</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>ローワー スネーク ケース</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>頭字語に変換</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整数をゼロで埋める</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>数値の形式を変換</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>先頭のゼロを削除</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>選択したセルにランダムな整数を入力</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>選択したセルにランダムな小数 (浮動小数点数) を入力</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>小数点以下の桁数を設定</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>日付/時刻の形式を変換</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>選択したセルに現在の日付/時刻 (現在) を入力</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>メイン セルの内容を選択したすべてのセルにコピー</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>選択したセルに連続データを入力</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>選択したセルを行方向に再配置</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>選択したセルを列方向に再配置</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>選択したセルを横方向に連結</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>選択したセルを縦方向に連結</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>選択したセルを横方向に連結し、行の残りを左へ移動</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>選択したセルを横方向に分割</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>選択したセルを縦方向に分割</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>選択したセルを横方向に分割し、行の残りを右へ移動</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>選択したセルの左側の部分のみを残す</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>選択したセルの中間の部分のみを残す</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>選択したセルの右側の部分のみを残す</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>セルの内容の先頭に追加</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>セルの内容の末尾に追加</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>選択したセルの空白を削除</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>選択したセルに UUID/GUID を入力</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>余分な行と列を削除</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID 列の追加または更新</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>選択したセルの内容をテーブルとして解析</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>新しい SQL クエリ</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>範囲の選択</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>メイン セルから指定位置まで選択 ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>上へ選択</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>下へ選択</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>左へ選択</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>右へ選択</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>ブロック単位で上へ選択</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>ブロック単位で下へ選択</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>ブロック単位で左へ選択</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>ブロック単位で右へ選択</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>列の先頭まで選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>列の末尾まで選択</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>行の先頭まで選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>行の末尾まで選択</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>列全体を選択</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>列全体を選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>行全体を選択</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>行全体を選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>テーブル全体を選択</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>選択範囲を上へ移動</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>選択範囲を下へ移動</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>選択範囲を左へ移動</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>選択範囲を右へ移動</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>選択範囲をブロック単位で上へ移動</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>選択範囲をブロック単位で下へ移動</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>選択範囲をブロック単位で左へ移動</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>選択範囲をブロック単位で右へ移動</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>行単位で選択範囲を反転 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>列単位で選択範囲を反転 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>重複する行を選択</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>重複する列を選択</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>重複する行を選択 (選択した列のみで判定)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>重複する列を選択 (選択した行のみで判定)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>次の一致を選択範囲に追加</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>すべての一致を選択</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>開いているすべてのファイルで検索/置換</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>次を置換</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>前を置換</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>ファイルのプロパティを表示</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>フィルター マネージャーを表示</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>選択した行の高さを設定</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>選択した列の幅を設定</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>ヘッダー行を選択した行に設定</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>ヘッダー列を選択した列に設定</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>ヘッダーを選択したセルに設定</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>ヘッダー行を削除</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>ヘッダー列を削除</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>すべてのヘッダーを削除</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>ヘッダー行と列の固定の切り替え</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>上に新しいペインを追加</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>下に新しいペインを追加</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>左に新しいペインを追加</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>右に新しいペインを追加</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>現在のファイルを上のペインへ送る</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>現在のファイルを下のペインへ送る</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>現在のファイルを左のペインへ送る</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>現在のファイルを右のペインへ送る</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>現在のペインを削除</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>単一ペインで表示</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>2 列のペインで表示</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>3 列のペインで表示</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>4 列のペインで表示</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>2 行のペインで表示</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>3 行のペインで表示</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>上のペインへ移動</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>下のペインへ移動</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>左のペインへ移動</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>右のペインへ移動</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>ペイン 1 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>ペイン 2 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>ペイン 3 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>ペイン 4 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>ペイン 5 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>ペイン 6 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>ペイン 7 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>ペイン 8 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>ペイン 9 へ移動</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>ペイン 10 へ移動</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>コマンド ランチャー</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>ファイル分析ウィンドウを開く</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>統計 - 選択した列</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>統計 - すべての列</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>統計 - 選択したセル</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>統計 - 選択したセル (列ごと)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>列の分析 - 選択した列</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>列の分析 - すべての列</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>一意の値 - 選択した列</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>ピボットテーブル - 選択した列</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>グラフ - 選択した列</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>散布図 - 選択した列</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>折れ線グラフ - 選択した列</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>ヒストグラム - 選択した列</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>棒グラフ - 選択した列</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>円グラフ - 選択した列</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>列の参照</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>列の比較と照合</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>名前で列へ移動</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>セルへ移動</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>ファイルへ移動</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>右のタブに切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>左のタブに切り替え</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>1 画面上へスクロール</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>1 画面下へスクロール</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>1 画面左へスクロール</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>1 画面右へスクロール</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>先頭へスクロール</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>末尾へスクロール</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>左端へスクロール</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>右端へスクロール</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>1 画面上へ移動</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>1 画面下へ移動</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>1 画面左へ移動</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>1 画面右へ移動</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>左端へ移動</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>右端へ移動</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>選択したハイパーリンクを開く</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>選択したメール アドレスにメールを送信</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>選択した語句を Web で検索</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>選択した場所を地図で検索</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>設定の編集</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>キーボード ショートカットの編集</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>ファイル拡張子のオプションの編集</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>プラグインの管理</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>環境設定ファイルのフォルダーを開く</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>アプリケーション データ フォルダーを開く</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>バグの報告</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>機能の要望</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>アンケートに回答</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>一般的なフィードバック/質問</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>チュートリアルを開く</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>チュートリアルを既定に戻す</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>変更履歴の表示</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>現在のファイル以外をすべて閉じる</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>タブ 1 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>タブ 2 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>タブ 3 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>タブ 4 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>タブ 5 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>タブ 6 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>タブ 7 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>タブ 8 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>タブ 9 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>タブ 10 に切り替え</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>区切り文字を指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>エンコードを指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>解析規格を指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>ファイル保存の区切り文字を設定</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>ファイル保存の改行コードを設定</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>ファイル保存のエンコードを設定</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>ファイル保存の解析規格を設定</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>BOM の書き込みの切り替え</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>末尾の区切り文字付きで保存の切り替え</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>保存時にテーブルの行列の入れ替えを無視の切り替え</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>既存の Unicode ファイルの BOM ポリシーを設定</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>新しい UTF-8 ファイルの BOM ポリシーを設定</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>新しい UTF-16 および UTF-32 ファイルの BOM ポリシーを設定</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>ファイルが外部で変更されたときの動作を設定</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>外部テキスト エディターを設定</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>編集ごとに保存の切り替え</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>ファイル保存時に余分な行/列を削除の切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>復元スナップショットの自動保存の切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>編集時の自動候補の切り替え</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>ファイル処理モードを設定</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>ファイル更新時に並べ替えとフィルターを保持の切り替え</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>セル エディター パネルでナビゲーション キーを処理の切り替え</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>大文字と小文字を区別して並べ替えの切り替え</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>数値の形式を設定</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>日付の順序を設定</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>UUID の種類を設定</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>タブ バーの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>サイドバーの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>ユーティリティ パネルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>テキスト エディター パネルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>データ分析パネルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>コンソール パネルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>セル エディター パネルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>サイドバーの開いているファイルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>サイドバーのフォルダーの表示の切り替え</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>テキスト エディター パネルの配置を設定</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>データ分析パネルの配置を設定</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>コンソール パネルの配置を設定</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>スクロール後に行に合わせるの切り替え</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>スクロール後に列に合わせるの切り替え</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>言語を設定</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>空白文字の表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>セッション間でエディターの状態を保持の切り替え</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>テーブルの最小行数を設定</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>テーブルの最小列数を設定</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>予備の行数を設定</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>予備の列数を設定</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>既定の行の高さを設定</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>既定の列の幅を設定</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>行の高さの自動調整の切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>列の幅の自動調整の切り替え</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最小の高さを設定</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最小幅を設定</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最大の高さを設定</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最大幅を設定</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>1 行おきの網掛けの切り替え</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>1 列おきの網掛けの切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>選択したメイン セルの行の強調表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>選択したメイン セルの列の強調表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>データ領域外を淡色表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>列ラベルの表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>行ラベルの表示の切り替え</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>最初の行のインデックスを設定</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>最初の列のインデックスを設定</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>列を文字で表すの切り替え</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>ヘッダー行の数を設定</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>ヘッダー列の数を設定</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>ヘッダー行の強調表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>ヘッダー列の強調表示の切り替え</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>ヘッダー行の固定の切り替え</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>ヘッダー列の固定の切り替え</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>ペインの同期の切り替え</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>テーマを設定</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>既定のライト テーマを設定</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>既定のダーク テーマを設定</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>テーブルのフォントを設定</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>テーブルのフォント サイズを設定</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>テキスト エディターのフォントを設定</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>テキスト エディターのフォント サイズを設定</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>検索エンジンを設定</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>オンライン地図を設定</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>更新の確認の有効化の切り替え</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>ファイルを開くときにインポートするファイルの種類を検出の切り替え</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>自動調整の警告を表示しないの切り替え</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>行を上へ移動</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>外部テキスト エディターで開く</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>行を下へ移動</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>下に行を挿入</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>現在の行を選択</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>上に行を挿入</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>行末まで削除</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>単語を選択</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>行を複製</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>すべての単語を選択</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>下の行と結合</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>行をコメントにする</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>行のインデントを増やす</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>行のインデントを減らす</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新しいフィルター</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>フィルターへ移動</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新しいクエリ</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>クエリへ移動</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>ファイル/再読み込み</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>ファイル/保存オプション</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>ファイル/ファイルの場所の情報</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>データ/移動</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>データ/挿入</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>データ/削除</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>データ/複製</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>データ/並べ替え</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>データ/フィルター</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>データ/表示/非表示</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>データ/行列の入れ替え</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>データ/大文字/小文字</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>データ/数値</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>データ/日付と時刻</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>データ/複数セル</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>データ/文字列操作</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>表示/グリッドのサイズ</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>表示/ヘッダー</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>表示/ペイン</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>表示/テーブルのサイズ</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>表示/グリッドの外観</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>表示/行と列のラベル</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>表示/テーマ</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>表示/フォント</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>テキスト エディター</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL フィルター エディター</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL クエリ エディター</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>列の比較と照合 - %1</translation>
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
        <translation>比較のオプション</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別する</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>前後の空白を削除する</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>不足している列を追加する</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>セルの選択</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>B にセルを追加</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>B に存在しない列を A から追加します</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>列を B に結合</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>A の行を削除</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>B の行を削除</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>A のセルを選択</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>B のセルを選択</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>A の列を B に結合</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>B の列を A に結合</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>対象のファイルに存在しない列を追加します</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>A にセルを追加</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>A に存在しない列を B から追加します</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>列を A に結合</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>最後の変更を元に戻す</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>すべての変更を元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>A と B の両方でファイルと列を選択してください。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>列を比較しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>比較はキャンセルされました。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>A のみ (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A と B の両方 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B のみ (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>比較が完了しました。一意の値が %1 個見つかりました。</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>A のみ (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>A と B の両方 (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>B のみ (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>列 %1 のファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>列 %2 の %1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>読み込みはキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>ファイルを完全に書き込めませんでした (ディスクがいっぱいの可能性があります)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>コンソールを起動</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>コンソール パネルをメイン ウィンドウに戻す</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>コンソール パネルをウィンドウで開く</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>コンソールはありません</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>コンソール パネルを閉じる</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>列 %1 にはヘッダーがないため、そのセルは &apos;%1&apos; の下に書き込まれました。</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>別の列のパスがその下に続くため、列 &apos;%1&apos; は &apos;%2&apos; として書き込まれました。</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>列ヘッダー &apos;%1...&apos; の階層が %2 を超えています。</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>JSON をエクスポートしています...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>XML をエクスポートしています...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>このソースはテーブルに変換できません。</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>この JSON ソースをインポートするには約 %1 のメモリが必要で、使用可能な %2 を超えています。</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>JSON ソースを解析できませんでした。</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>JSON ソースの入れ子が、インポートで読み取れる最大の %1 階層より深くなっています。</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>このソースから作られるテーブルは大きすぎてインポートできません (%1 行、%2 列)。</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>インポートしたファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>XML ソースを解析できませんでした: %1 (%2 行目、%3 列目)。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>XML ソースのある要素には %1 個の属性があり、インポートで作成できる %2 列を超えています (%3 行目)。</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>XML ソースのある要素には %2 文字の中に %1 個の属性があり、その長さのタグでインポートが読み取れる %3 個を超えています (%4 行目)。</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>XML ソースの入れ子が、インポートで読み取れる最大の %1 階層より深くなっています。</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>このソースをインポートするのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>このブックを読み取るのに十分なメモリがありません。</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>行 %1、列 %2 のセルには、エンコード %3 で表せない文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>データ分析パネルを閉じる</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>列の分析</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>一意の値</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>ピボットテーブル</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>データ分析パネルをメイン ウィンドウに戻す</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>データ分析パネルをウィンドウで開く</translation>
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
        <translation>カンマ (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>セミコロン (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>パイプ (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>ユニット区切り文字</translation>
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
        <translation>プラグイン カタログにプラグインが含まれていません。</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>プラグイン カタログの JSON が無効です: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>プラグイン カタログの形式が無効です。</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>互換性のないプラグイン ABI</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>%1 %2 が必要です</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>ダウンロード URL がありません</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 がありません</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>インストール済みのバージョン %1 の方が新しいです</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>%1 から更新</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>バージョン %1 は既にインストールされています。再度ダウンロードしてインストールできます。</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>プラグインのダウンロード</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>%1 のプラグイン カタログからダウンロードしてインストールするプラグインを選択してください。</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>プラグインを検索</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>ダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>プラグイン カタログを読み込んでいます...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>プラグイン カタログを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>https のアドレスのみ使用できます。</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>カタログの要求はキャンセルされました。</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>プラグイン カタログが大きすぎます。</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>プラグイン カタログを読み込めませんでした。HTTP ステータス %1。</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>1 個のプラグインを利用できます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>%1 個のプラグインを利用できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>現在、このプラットフォームで利用できるプラグインはありません。</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
機能: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>ダウンロードしてインストール (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>一時ダウンロード フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>選択したプラグインをダウンロードしています...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>%1 をダウンロードしています (%3 個中 %2 個目)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>ダウンロードが完了しました。選択したプラグインをインストールしています...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>%1 のダウンロード URL が無効です。</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>ダウンロード ファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>%1 のダウンロード サイズがカタログと一致しませんでした。</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>ダウンロード ファイルに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>%1 をダウンロードできませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>%1 をダウンロードできませんでした。HTTP ステータス %2。</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>%1 の SHA-256 検証に失敗しました。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>&apos;%1&apos; に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>エクスポートするシートが指定されていません。</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>出力ファイル パスが指定されていません。</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>エクスポートする有効なシートが指定されていません。</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>出力フォルダー &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Excel エクスポート用の一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel エクスポートはキャンセルされました。</translation>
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
        <translation>Excel エクスポート - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>ファイルとタブ</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>現在の CSV ファイルのプレビュー</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Excel ファイルのオプション</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>日付を自動的に検出する</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>%1 行または %2 列を超えるファイルのエクスポート方法を指定します。</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>大きなファイルの処理:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>切り詰める</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>タブを分ける</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>保存ファイルのパス:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>保存ファイル名:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>保存ファイルのパスの選択</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>現在の CSV ファイルのプレビュー - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (切り詰め)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel エクスポート</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>エクスポートする前に、タブ名付きのファイルを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>エクスポートする前に、保存ファイルのパスとファイル名を選択してください。</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Excel エクスポートを開始できません。</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Excel エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Excel エクスポートが完了しました。ファイル システムでファイルを表示しますか?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>表示(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>ファイルはエクスポートされましたが、ファイル システムを開けませんでした。</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>日付の自動検出を使うと、大きなファイルの Excel エクスポートが大幅に遅くなる場合があります。</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>このエクスポートには約 %1 個のセルが含まれています。最大のファイルは %2 行です。日付の検出を有効にしたまま続行しますか?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>日付の検出をオフにする</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Excel をエクスポートしています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel エクスポートはキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Excel ファイル &apos;%1&apos; は存在しません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos; はサポートされている OpenXML Excel ファイルではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; は有効な OpenXML Excel ブックではありません。&apos;%2&apos; がありません。</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>ブックのメタデータを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>ブックにワークシートが含まれていません。</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>ブックのリレーションシップを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>ブックの共有テキストが、インポートで読み取れる量を超えています (最大 %L1 個のテキスト、合計 %L2 文字)。</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>共有文字列を解析できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>ブックのスタイルを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>ブックを展開すると %1 を超え、%2 のファイルからインポートするには大きすぎます。</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>ブックの保存先が指定されていません。</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>ブック &apos;%1&apos; はセルが多すぎてインポートできません。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>ワークシート &apos;%1&apos; にブックのリレーションシップがありません。</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>シート &apos;%1&apos; は大きすぎてインポートできません (%2 行、%3 列)。</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>ワークシート &apos;%1&apos; がシートの上限を超えるセルを参照しています (%2)。</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>ワークシート &apos;%1&apos; を解析できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (ローカル ファイル)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>シート:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (非表示)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - 含まれていません</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>含める</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>ファイル パス:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>ファイルのプレビュー:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>ネットワーク エラーが発生しました。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>ダウンロード ページを確認するには &lt;b&gt;ダウンロード&lt;/b&gt; ボタンをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>データ分析</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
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
        <translation>ファイル拡張子のパラメーター</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>以下で各ファイル拡張子のパラメーターを設定します。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>既定のパラメーターに戻す</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>改行コード</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析規格</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>JSON、XML、Excel ではありません。インポートできません。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (ローカル ファイル)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(保存できません。ファイルの種類が無効です。)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>フォルダー パス:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイル サイズ:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>ファイルの行数と列数:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>ファイル処理モード:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>ヘッダー列:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自動調整:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>最小サイズ (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大サイズ (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>最初のインデックス:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>数値の形式:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日付の順序:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析規格:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>ストリーム編集モード</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>読み取り専用モード</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>小数点はピリオド</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小数点はカンマ</translation>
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
        <translation>固定</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>強調表示</translation>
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
        <translation>(該当なし)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 バイト</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>読み込みのパラメーター</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>保存のパラメーター</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>ファイルの再読み込み</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 行 x %L2 列</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>既存のファイルにのみ適用されます。</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Unicode ファイルにのみ適用されます。</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>BOM があります。</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>BOM がありません。</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Unicode にのみ適用されます。</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(未保存)</translation>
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
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>タブ名</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Excel エクスポートからファイルを削除</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL フィルター</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(確認)</translation>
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
        <translation>(非表示)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>保存済みフィルター</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>保存済みフィルターを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>無効な SQL フィルター</translation>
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
        <translation>有効</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>現在のフィルター</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>非表示の行と列</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>すべてのフィルターを削除</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>フィルターの更新</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>選択したセルの内容で選択した列をフィルター</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>フィルターの追加</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>保存済みフィルターを追加</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>すべての範囲を表示 (非表示の範囲の一覧をクリア)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>選択した行を非表示</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>選択した列を非表示</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>非表示の範囲を追加</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>パターン %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>大文字と小文字を区別 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>正規表現 (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>単語単位で一致 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>セル全体で一致 (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>選択したセル内でのみ一致 (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>一致を強調表示 (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>置換のプレビュー (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>次を置換</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>前を置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>閉じる (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; に一致するものは見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>一致は見つかりませんでした (0 件)。</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>1 個のファイルで 1 件の一致が見つかりました:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>1 個のファイルで %1 件の一致が見つかりました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>%2 個のファイルで %1 件の一致が見つかりました:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>%1 件の一致が見つかりました:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>%1 件の一致が見つかりました:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>一覧にない一致がさらに 1 件あります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>一覧にない一致がさらに %1 件あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 件の一致</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 件の一致</numerusform>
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
        <translation>数式マネージャー</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>圧縮ファイル &apos;%1&apos; は不完全です (データの途中で終わっています)。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>圧縮ファイル &apos;%1&apos; を展開すると少なくとも %2 になり、&apos;%4&apos; の空き容量 %3 を超えます。</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>圧縮ファイル &apos;%1&apos; を展開すると少なくとも %2 になり、&apos;%4&apos; の空き容量 %3 の 10 % 未満しか残りません。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>入力ファイル &apos;%1&apos; が存在しないか、ファイルではありません。</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>出力パスが空です。</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>入力ファイル &apos;%1&apos; を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>gzip ファイル &apos;%1&apos; を書き込み用に開けませんでした。</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>入力ファイル &apos;%1&apos; の読み取り中に失敗しました: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>gzip 出力 &apos;%1&apos; の書き込み中に失敗しました: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>gzip 出力 &apos;%1&apos; の書き込み中に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>gzip 出力 &apos;%1&apos; を確定できませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>gzip 出力 &apos;%1&apos; を確定できませんでした (zlib エラー %2)。</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>&apos;%1&apos; を gzip 出力で置き換えられませんでした: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>入力 gzip ファイル &apos;%1&apos; が存在しないか、ファイルではありません。</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>&apos;%1&apos; の展開はキャンセルされました。</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>gzip ファイル &apos;%1&apos; を読み取り用に開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>出力ファイル &apos;%1&apos; を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>展開した出力 &apos;%1&apos; の書き込み中に失敗しました: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; からの gzip データの読み取り中に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>&apos;%1&apos; の gzip 読み取りを確定できませんでした (zlib エラー %2)。</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>フィルターの表示/編集</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>フィルターの削除</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>非表示の行または列を表示</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>非表示の列を表示</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>非表示の行を表示</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>フィルターの編集 (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 は、インポートで読み取れる %2 を超えています。</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>開くファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel のインポート</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Excel のインポートはローカル ファイルからのみサポートされています。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel のインポートに失敗しました</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>フォルダーに保存</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>インポートしています...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>JSON をインポートしています...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>XML をインポートしています...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Excel をインポートしています...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%2 個中 %1 個目)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>これらのタブは同じファイルに書き込みます:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>上書きしない(&amp;N)</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>次のソースは JSON、XML、Excel ではないため、インポートできません:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>インポートしたファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Excel を読み取っています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>インポート - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>ここにファイルを
ドラッグ アンド ドロップします。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>インポート元</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>ローカル ファイル</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>テーブルのパラメーター</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析規格:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>ローカル ファイルを元のフォルダーに保存</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>インポートのオプション</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>インポート後にファイルを開く</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>元のファイル構造を維持</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>非表示の Excel シートを含める</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>インポートできるのは http と https のアドレスのみです。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL のインポートが大きすぎます</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>&quot;%1&quot; が上限の %2 を超えたため、URL のインポートを停止しました。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>サーバーから %1 秒間何も送信されなかったため、ダウンロードを停止しました。</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>ネットワーク エラーが発生しました:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワーク エラー</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>リモート サーバーが接続を拒否しました (サーバーが要求を受け付けていません)。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>応答全体を受信して処理する前に、リモート サーバーが接続を途中で閉じました。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>リモート ホスト名が見つかりませんでした (無効なホスト名)。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>リモート サーバーへの接続がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>操作は完了する前にキャンセルされました。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS ハンドシェイクに失敗したため、暗号化されたチャネルを確立できませんでした。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>ネットワークから切断されたため、接続が切れました。ただし、システムは別のアクセス ポイントへのローミングを開始しました。要求を再送信してください。接続が再確立され次第処理されます。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>ネットワークからの切断、またはネットワークの起動の失敗により、接続が切れました。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>プラットフォームのポリシーにより、バックグラウンドの要求は現在許可されていません。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>リダイレクトをたどる途中で上限に達しました。上限は既定で 50 に設定されています。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>リダイレクトをたどる途中で、ネットワーク アクセス API が暗号化されたプロトコル (https) から暗号化されていないプロトコル (http) へのリダイレクトを検出しました</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>プロキシ サーバーへの接続が拒否されました (プロキシ サーバーが要求を受け付けていません)。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>応答全体を受信して処理する前に、プロキシ サーバーが接続を途中で閉じました。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>プロキシ ホスト名が見つかりませんでした (無効なプロキシ ホスト名)。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>プロキシへの接続がタイムアウトしたか、送信した要求にプロキシが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>プロキシは要求に応じるために認証を必要としていますが、提供された資格情報 (ある場合) を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>リモート コンテンツへのアクセスが拒否されました (HTTP エラー 403 と同様)。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>リモート コンテンツに対して要求された操作は許可されていません。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>リモート コンテンツがサーバー上に見つかりませんでした (HTTP エラー 404 と同様)。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>リモート サーバーはコンテンツの提供に認証を必要としていますが、提供された資格情報 (ある場合) は受け付けられませんでした。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>要求を再送信する必要がありましたが、アップロード データを再度読み取れないなどの理由で失敗しました。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>リソースの現在の状態と競合するため、要求を完了できませんでした。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>要求されたリソースはサーバー上で利用できなくなりました。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>プロトコルが不明なため、ネットワーク アクセス API は要求に応じられません。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>要求された操作はこのプロトコルでは無効です。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>サーバーで予期しない状態が発生したため、要求を処理できませんでした。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>サーバーは要求の処理に必要な機能をサポートしていません。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>サーバーは現在、要求を処理できません。</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>ネットワークに関する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>プロキシに関する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>リモート コンテンツに関する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>プロトコルの異常が検出されました (解析エラー、無効または予期しない応答など)。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>サーバーの応答に関する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; に一致する選択肢はありません。</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># 記録できるコマンドはありませんでした。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>行 %1 は無効です。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>列 %1 は無効です。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>アクティブなテーブルがありません。</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>セルを入力してください。</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>無限範囲ではなく、1 つのセルを入力してください。</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>有効なセルを入力してください。</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>列を入力してください。</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>範囲ではなく、1 つの列を入力してください。</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>引用符で囲んだ列名を 1 つ使用してください。</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>列の文字か、引用符で囲んだ列名を入力してください。</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>列番号か、引用符で囲んだ列名を入力してください。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>1 つ以上の列を入力してください。</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>カンマの間に空の列があります。</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>列が選択されていません。</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>プラグインのランチャー クエリのデータが無効です。</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>プラグインのランチャー クエリが指定されていません。</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>有効なプラグインのランチャー クエリが指定されていません。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>このファイルにはバイナリ データが含まれているようです。</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

CSV として開くと、読み取れない内容が表示される場合があります。保存すると、元のファイルが変更または破損する可能性があります。

それでも開きますか?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>それでも開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>このファイルは %1 ファイルのようです。
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>インポートしますか?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>次のファイルはインポートできます。
インポートしますか?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>インポートしない(&amp;N)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>このファイルは [列の比較と照合] で開かれています。閉じると、そのウィンドウから削除されます。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>結合が完了しました。</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>ファイルの移動</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>ファイルが存在しません。先に保存してください。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>%1 にソース ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>その場所には既にファイルがあります。上書きしますか?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>上書きしない(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>ファイルを移動できませんでした:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>ストリーム編集モード</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>読み取り専用モード</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>編集モードには約 %1 MB が必要です。
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>使用できるメモリは %3 MB だけです。
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>別のモードで開きますか?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>ストリーム編集モード: 必要: %1 MB、残りのメモリ: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>読み取り専用モード: 必要: %1 MB、残りのメモリ: %2 MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 には約 %2 MB が必要です。
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>使用できるメモリは %1 MB だけです。
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>読み取り専用モードで開きますか?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>必要: %1 MB、残りのメモリ: %2 MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>どのモードでも開くのに十分なメモリがない可能性があります。
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>先にほかのファイルやアプリを閉じることをお勧めします。
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>編集モード: 必要: %1 MB、メモリ不足: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>ストリーム編集モード: 必要: %1 MB、メモリ不足: %2 MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>読み取り専用モード: 必要: %1 MB、メモリ不足: %2 MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>ストリーム編集モード(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>読み取り専用モード(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>編集モード(&amp;E)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>このファイルはもう存在しません:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>これは大きなファイルです。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>読み込みに時間がかかる場合があります。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>エクスポート ウィンドウを開きますか?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>読み込みに時間がかかり、大量の用紙を使う場合があります。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>印刷ウィンドウを開きますか?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>開かない(&amp;N)</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>フォルダー %1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>フォルダーの名前を変更できませんでした。

フォルダー: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>ファイルの名前を変更できませんでした。

ファイル: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
理由: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

ファイル: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>フォルダーが読み取り専用のため、ファイルを安全に置き換えられません。別の場所に保存してください。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 ファイル (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ ファイル (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>拡張子なし (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 は別のタブで開かれています。</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>上書き保存すると、そのタブは閉じられます。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置換(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 個のセルに改行が含まれています。</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 個のセルに改行が含まれています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>&lt;b&gt;区切り文字のみ&lt;/b&gt; として保存することはできません。&lt;br&gt;&lt;br&gt;%1 次のいずれかを選択できます:&lt;br&gt;&lt;br&gt;- 解析規格を変更する&lt;br&gt;- 改行を置換する&lt;br&gt;- 改行を削除する&lt;br&gt;- キャンセルする&lt;br&gt;&lt;br&gt;どうしますか?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>改行の置換後の文字:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>改行のカスタム置換文字:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>別の解析規格を選択してください:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>すべて引用符で囲む</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>必要な場合のみ引用符で囲む</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>このファイルは外部で変更されました。

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>再読み込みしますか?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>このファイルは外部で変更されましたが、 </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>保存されていない変更があります。

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>ファイルを再読み込みしますか? それとも外部での変更を無視しますか?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>再読み込みしない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>このファイルは別のプログラムによって削除または移動されました。

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>変更内容はまだ開いています。別のファイルに保存しますか?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>後で(&amp;L)</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>このストリーム編集ファイルは外部で変更されましたが、 </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>変更内容を別のファイルに保存しますか? それともファイルを再読み込みして変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>ストリーム編集ファイルが外部で変更されました。再読み込みしています...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>区切り文字のコマンド:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>エンコードのコマンド:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>フィルターのコマンド:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>テーブルのサイズのコマンド:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL フィルター</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>ランチャーのホストを使用できません。</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>ID が &quot;%1&quot; のプラグイン ランチャー クエリはありません。</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>セルの変更はキャンセルされました。</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>セルの値を適用しています...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動的に更新する。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>どうするか確認する。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>無視する (何もしない)。</translation>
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
        <translation>小数点はピリオド</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小数点はカンマ</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>カスタム ドメインの入力</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>ファイルが外部で変更されたときの動作:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日付の順序:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>数値の形式:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>ファイル処理モード:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>ランダム (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>時刻順 (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>UUID の種類を選択:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>フォントを選択:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>テキスト エディターのフォントを選択:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>地図のドメインを選択:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>検索エンジンのドメインを選択:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>%1 のような Web アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>カスタムの地図ドメインを入力:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>例: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; リソース/パラメーター キーの部分を含めることもできます。例: &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; スキーム部分 (&lt;b&gt;https://&lt;/b&gt;) と Web ホストのプレフィックス (&lt;b&gt;www.&lt;/b&gt;) は省略可能です。</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>カスタムの検索エンジン ドメインを入力:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; リソース/パラメーター キーの部分を含めることもできます。例: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;含めない場合は &lt;b&gt;/search?q=&lt;/b&gt; と見なされます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;スキーム部分 (&lt;b&gt;https://&lt;/b&gt;) と Web ホストのプレフィックス (&lt;b&gt;www.&lt;/b&gt;) は省略可能です。</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>ヘッダー行を含めますか?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>ヘッダーを含める</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>ヘッダーを除外</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>ヘッダー行をどのように扱いますか?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>ファイルに複数のヘッダー行があります。Markdown ではヘッダー行は 1 行だけです。</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>最後のヘッダー行のみを使用する</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>ヘッダーのないテーブルを作成する</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>例: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>例: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>例: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>例: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>例: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>ガイド:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• 例の日付/時刻は現在の %1 です</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• 年: &lt;b&gt;yy&lt;/b&gt; (20)、&lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• 月: &lt;b&gt;M&lt;/b&gt; (4)、&lt;b&gt;MM&lt;/b&gt; (04)、&lt;b&gt;MMM&lt;/b&gt; (Apr)、&lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• 日: &lt;b&gt;d&lt;/b&gt; (8)、&lt;b&gt;dd&lt;/b&gt; (08)、&lt;b&gt;ddd&lt;/b&gt; (Wed)、&lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• 時: &lt;b&gt;h&lt;/b&gt; (5)、&lt;b&gt;hh&lt;/b&gt; (05)、&lt;b&gt;H&lt;/b&gt; (5、24 時間制のみ)、&lt;b&gt;HH&lt;/b&gt; (05、24 時間制のみ)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• 分: &lt;b&gt;m&lt;/b&gt; (3)、&lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• 秒: &lt;b&gt;s&lt;/b&gt; (9)、&lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• 午前/午後: &lt;b&gt;AP&lt;/b&gt; または &lt;b&gt;A&lt;/b&gt; (AM)、&lt;b&gt;ap&lt;/b&gt; または &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;解析させたくないテキストは二重引用符で囲みます。エスケープ文字は \ です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 例: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動検出された形式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>例: 2020-04-10T08:57:02Z (T と Z は省略可、ミリ秒も使用可)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>変換元の形式を選択:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>自動検出された形式を使うには Enter キーを押します。</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>現在の日付形式を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• ミリ秒: &lt;b&gt;z&lt;/b&gt; または &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>変換先の形式を選択:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>カスタム形式を使うには Enter キーを押します。</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>例: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>新しい日付形式を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 秒の小数部: &lt;b&gt;z&lt;/b&gt; (3)、&lt;b&gt;zz&lt;/b&gt; (37)、&lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>例: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>例: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>現在の日付/時刻の形式を選択:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>日付/時刻の形式を入力:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>例: 42137.24 または 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>例: 42137,24 または 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(数値は現在、反対の形式であると見なします。)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>エクスポートするファイルを選択:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>現在のファイル</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>開いているすべてのファイル</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>エクスポート先の形式を選択:</translation>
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
        <translation>ファイルの保存先を選択:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>ファイルの保存先を選択:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>別のフォルダー</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>フォルダーに保存</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML ファイル (*.xml);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>未保存のファイルのエクスポート</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>エクスポートする前にファイルが閉じられました。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートはキャンセルされました。</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>これらのファイルは同じファイルにエクスポートされるため、何もエクスポートされませんでした:</translation>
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
        <translation>%1 -&gt; %2 失敗: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>次のエクスポートが正常に実行されました:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>エクスポート未完了</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>一部のエクスポートを実行できませんでした:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>エクスポートしたファイルをファイル システムで表示する。</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>区切り文字には 1 文字以上を指定できます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;区切り文字なしにするには Enter キーを押します。すべてのデータが列 0 に表示されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;タブには &lt;b&gt;\t&lt;/b&gt; または &lt;b&gt;tab&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;スペースにはスペース、&lt;b&gt;\s&lt;/b&gt; または &lt;b&gt;space&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>区切り文字の設定:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>エンコードの設定:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>改行コードの設定:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>解析オプションを選択:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>フォルダーを閉じる:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>ファイルへ移動:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>最近使ったファイルを開く:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>ファイル名の変更:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>ファイルの名前を変更できませんでした:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>フォルダー名の変更:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>移動先のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>その場所には既にフォルダーがあります。</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>複製するファイルの名前:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>元のファイルとは異なる名前を選択してください。</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>ファイルをコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>すべてのセルに同じテキスト。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>セルごとに異なるテキスト。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>例: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>標準 (大文字)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>例: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>中かっこ付き</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>例: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>中かっこ付き (大文字)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>例: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>末尾に追加するオプションを選択:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>先頭に追加するオプションを選択:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>末尾に次のテキストを追加:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>先頭に次のテキストを追加:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>テキストはスペースで区切ります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;スペースを含むテキストは二重引用符で囲みます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;二重引用符を含むテキストには、エスケープ文字として \ を使います (例: \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;数値の場合、最初の数値が初期値、2 番目の数値が間隔です。</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>末尾に次の連続データを追加:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>先頭に次の連続データを追加:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>選択したセルに連続データを入力:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>形式を選択:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• 0.0 から 1.0 にするには Enter キーを押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• 数値を 1 つ入力すると、0.0 からその数値までの範囲になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範囲: 最小値と最大値を &lt;b&gt;-&lt;/b&gt; で区切ります。例: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 個別の値: カンマまたはスペースで区切ります。例: &lt;b&gt;1.2,3.6,5&lt;/b&gt; または &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 複数の範囲を指定できます。例: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• 範囲と個別の値は混在できません。混在させると、個別の値は無視されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• 0 から 100 にするには Enter キーを押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• 数値を 1 つ入力すると、0 からその数値までの範囲になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範囲: 最小値と最大値を &lt;b&gt;-&lt;/b&gt; で区切ります。例: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 個別の値: カンマまたはスペースで区切ります。例: &lt;b&gt;1,3,5&lt;/b&gt; または &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 範囲と個別の値を混在できます。例: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 複数の範囲も指定できます。例: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• 数値は一様分布に従って決まります。</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>選択元の範囲または値を入力:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>最初の ID 番号:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>整数を指定してください。</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>合計桁数:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>0 から %1 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(行または列が選択されていません)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>パターン フィルター</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>%1 のフィルター パターン、ワイルドカード、比較、または正規表現を使います。</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>最後のヘッダー行の列名を使って SQL の WHERE 句を指定します。</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>保存済みフィルターの構文:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>フィルターの構文:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; または &lt;b&gt;G&lt;/b&gt; -&gt; 列 G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; または &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; last_name という名前の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; または &lt;b&gt;r25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; または &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;col8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; または &lt;b&gt;row25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>フィルターする列または行:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>フィルター文字列のいずれかに一致する%1のみを表示します。</translation>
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
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; はワイルドカード文字です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;abc*&lt;/b&gt; は &lt;b&gt;abcdef&lt;/b&gt; に一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; と &lt;b&gt;&amp;&lt;/b&gt; は OR 演算子と AND 演算子です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; は &lt;b&gt;def123abc&lt;/b&gt; や &lt;b&gt;ghi&lt;/b&gt; に一致しますが、&lt;b&gt;abc&lt;/b&gt; や &lt;b&gt;def&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) は条件を満たさない語句のみに一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;!*abc*&lt;/b&gt; は &lt;b&gt;def&lt;/b&gt; に一致しますが、&lt;b&gt;abcdef&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; と &lt;b&gt;&amp;gt;&lt;/b&gt; は「より小さい」と「より大きい」です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;&amp;lt;50&lt;/b&gt; は &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; と &lt;b&gt;&amp;gt;=&lt;/b&gt; は「以下」と「以上」です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;&amp;lt;=50&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 数値の後の &lt;b&gt;+&lt;/b&gt; と &lt;b&gt;-&lt;/b&gt; も「以上」と「以下」です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;50+&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;70&lt;/b&gt; に一致しますが、&lt;b&gt;30&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 2 つの数値の間の &lt;b&gt;-&lt;/b&gt; は、その 2 つの間 (両端を含む) の数値に一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;0-10&lt;/b&gt; は &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt;、&lt;b&gt;10&lt;/b&gt; に一致しますが、&lt;b&gt;12&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• パターンの先頭に付けるフラグ:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: 大文字と小文字を区別</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: 正規表現</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: セルの部分一致 (&apos;*&apos; で囲む必要はありません。)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;フラグは任意の順序で組み合わせられます。フラグの後にはスペースが必要です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;例: &lt;b&gt;/c Red&lt;/b&gt; または &lt;b&gt;/rp Cat&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 先頭の文字が &lt;b&gt;#&lt;/b&gt; の場合は正規表現を使い、上記の構文はすべて無視されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; はエスケープ文字です。上記の文字そのものに一致させるときに使います。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt;、&lt;b&gt;\#&lt;/b&gt;)。先頭の文字がスラッシュのときにスラッシュに一致させるには &lt;b&gt;\/&lt;/b&gt; を使います。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;注: &lt;b&gt;#&lt;/b&gt; をエスケープする必要があるのは先頭の文字の場合だけです。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;&lt;b&gt;/c&lt;/b&gt; を使わない限り、大文字と小文字は区別されません。&lt;b&gt;#&lt;/b&gt; の正規表現では大文字と小文字が区別されます。</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>%1 のフィルターの表示/編集:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>列または行:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>新しいフィルターを追加</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>フィルターの表示/編集:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>フィルターのクリア:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>WHERE 条件を入力してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 最後のヘッダー行の列名を使います。スペースを含む名前は &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt; のように引用符で囲みます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 使用できる構文: &lt;b&gt;=&lt;/b&gt;、&lt;b&gt;!=&lt;/b&gt;、&lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;lt;&lt;/b&gt;、&lt;b&gt;&amp;lt;=&lt;/b&gt;、&lt;b&gt;&amp;gt;&lt;/b&gt;、&lt;b&gt;&amp;gt;=&lt;/b&gt;、&lt;b&gt;AND&lt;/b&gt;、&lt;b&gt;OR&lt;/b&gt;、&lt;b&gt;NOT&lt;/b&gt;、&lt;b&gt;LIKE&lt;/b&gt;、&lt;b&gt;IN&lt;/b&gt;、&lt;b&gt;BETWEEN&lt;/b&gt;、&lt;b&gt;IS NULL&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 例: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;、&lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;、&lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;。</translation>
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
        <translation>クイック SQL フィルター:</translation>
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
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt;、&lt;b&gt;row1-5&lt;/b&gt; -&gt; 行 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; または &lt;b&gt;A&lt;/b&gt; -&gt; 列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 行 1-5、列 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt;、&lt;b&gt;column 8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt;、&lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 列 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 行 1-5、列 2-3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>非表示にする行/列:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>非表示にする列:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>非表示にする行:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 行 1、3、5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; 列 A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; 列 A、C、E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt;、&lt;b&gt;column 8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt;、&lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 列 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; または &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 列 1、3、5-7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(行が選択されていません)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(行の範囲のみを入力してください)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(列が選択されていません)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(列の範囲のみを入力してください)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(&quot;%1&quot; を読み取れませんでした)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 行 25、現在の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; または &lt;b&gt;8A&lt;/b&gt; -&gt; 行 8、列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;、&lt;b&gt;r25&lt;/b&gt;、&lt;b&gt;row25&lt;/b&gt; -&gt; 行 25、現在の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;col8&lt;/b&gt; -&gt; 列 8、現在の行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;、&lt;b&gt;25 8&lt;/b&gt;、&lt;b&gt;c8 25&lt;/b&gt; -&gt; 行 25、列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;、&lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;、&lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; 行 5、last_name という名前の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; または &lt;b&gt;row 7&lt;/b&gt; -&gt; 行 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; または &lt;b&gt;r7&lt;/b&gt; -&gt; 行 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; または &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; 行 5、last_name という名前の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; または &lt;b&gt;7-25&lt;/b&gt; -&gt; 行 7-25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; 列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; または &lt;b&gt;7A&lt;/b&gt; -&gt; セル A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; 列 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; 行 7-9、列 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; 行 3-7、列 B-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; 複数の範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt;、&lt;b&gt;A-cinf&lt;/b&gt; -&gt; 無限までの範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; 列 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; 行 7、列 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; 列 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; 行 7-9、列 3-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; r3c2-r7c5 と同じ</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; 複数の範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;、&lt;b&gt;5-inf&lt;/b&gt;、&lt;b&gt;c3-cinf&lt;/b&gt; -&gt; 無限までの範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; 現在のメイン セル</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; 行と列を末尾まで拡張</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; 行を末尾まで拡張</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; 列を末尾まで拡張</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• 位置の大文字と小文字は区別されません。列名には二重引用符または単一引用符を使います。m、inf、rinf、cinf は大文字でも小文字でも予約語です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• 複数の範囲はカンマで区切ります。二重引用符または単一引用符で囲んだ列名の中のカンマは使用できます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; または &lt;b&gt;a&lt;/b&gt; -&gt; 列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; または &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; 列の範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;、&lt;b&gt;c3-c7&lt;/b&gt;、&lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; 列の範囲</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; 名前で指定する複数の列</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(範囲が選択されていません)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>区切り記号を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• 複数の文字を含めることができます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• 区切り記号なしにするには Enter キーを押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• 改行には &lt;b&gt;\n&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• タブには &lt;b&gt;\t&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• 複数の文字にすることができます。</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>空のセルにも区切り記号を入れますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>選択範囲内の空のセルの位置にも区切り記号を残します。</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>連結した値を作るときに、選択範囲内の空のセルをスキップします。</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>インデックスと文字数を入力:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>インデックスを入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 先頭の 4 文字を残すには &lt;b&gt;4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 末尾の 4 文字以外を残すには &lt;b&gt;-4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 末尾の 4 文字を残すには &lt;b&gt;4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 先頭の 4 文字以外を残すには &lt;b&gt;-4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>数値はスペースで区切ります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;インデックス:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• 正の数は左からのインデックスです (最初の文字のインデックスは 0)。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• 負の数は右からのインデックスです (最後の文字のインデックスは -1)。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;文字数:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• 正の数はインデックスの右側の文字を残します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• 負の数はインデックスの左側の文字を残します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 例: &lt;b&gt;2 5&lt;/b&gt; と入力すると、&lt;b&gt;Lorem Ipsum&lt;/b&gt; は &lt;b&gt;rem I&lt;/b&gt; になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 例: &lt;b&gt;-5 3&lt;/b&gt; と入力すると、&lt;b&gt;Lorem Ipsum&lt;/b&gt; は &lt;b&gt;Ips&lt;/b&gt; になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 例: &lt;b&gt;7 -4&lt;/b&gt; と入力すると、&lt;b&gt;Lorem Ipsum&lt;/b&gt; は &lt;b&gt;em I&lt;/b&gt; になります。</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>有効なインデックスを 1 つ入力してください。</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>インデックスと文字数の 2 つの数値を入力してください。</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>セルの内容の複製先:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>1 から %1 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(現在のファイル)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>ファイルを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>データの参照元ファイルを選択:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>現在のファイルを使うには Enter キーを押します。</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>参照元のキー列を入力:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>選択した列を使うには、空欄のまま Enter キーを押します。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>参照元の値の列を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;キー列以外のすべての列を使うには * と入力します。</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>データの書き込み先ファイルを選択:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>書き込み先のキー列を入力:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>書き込み先の値の列を入力:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>キー列の次の列を使うには、空欄のまま Enter キーを押します。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>新しい列を挿入しますか? それとも既存の列を上書きしますか?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>新しい列を挿入する</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>既存の列を上書きする</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>キーが一致しないセルに入れる値を入力:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>空のままにするには、空欄のまま Enter キーを押します。</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>セルへ移動:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>セルまで選択:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>セルを移動:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;または、Shift キーを押しながら左クリックし、セルを別の位置へドラッグします。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>列の左へ移動:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>行の上へ移動:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>列へ移動:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>列の名前を入力:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>範囲を選択:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>選択した行の高さを設定</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>選択した列の幅を設定</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>行の高さが無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>列の幅が無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>既定の行の高さを設定</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>既定の列の幅を設定</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>テーブルの最小列数:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>テーブルの最小行数:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>予備の列数:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>予備の行数:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>テーブルのフォント サイズ (整数):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>テキスト エディターのフォント サイズ (整数):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小数点以下の桁数:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>ヘッダー列の数:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>ヘッダー行の数:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>最初の列のインデックス:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>正の数、負の数、0 のいずれも指定できます。</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>最初の行のインデックス:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>既定の列の幅を設定:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>既定の行の高さを設定:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>列の最大幅を設定:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>列の最大幅が無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最大幅を設定</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>行の最大の高さを設定:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>行の最大の高さが無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最大の高さを設定</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>列の最小幅を設定:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>列の最小幅が無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最小幅を設定</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>行の最小の高さを設定:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>行の最小の高さが無効です。1 から %1 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最小の高さを設定</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>選択した列の幅を設定:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>選択した行の高さを設定:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>保存済みフィルターはありません</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(確認)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>保存済みフィルターの適用</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>無効な SQL フィルター</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>この保存済みフィルターを実行する行または列を入力してください。</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>行または列を入力してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;空欄にすると、フィルターの実行時に位置を確認します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;例:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>保存済みフィルターの実行位置:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>保存済みフィルターの位置:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(実行時に位置を確認します)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>この保存済みフィルターを実行すると、フィルター文字列のいずれかに一致する行または列のみが表示されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; はワイルドカード文字です。例: &lt;b&gt;abc*&lt;/b&gt; は &lt;b&gt;abcdef&lt;/b&gt; に一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; と &lt;b&gt;&amp;&lt;/b&gt; は OR 演算子と AND 演算子です。例: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; は &lt;b&gt;def123abc&lt;/b&gt; や &lt;b&gt;ghi&lt;/b&gt; に一致しますが、&lt;b&gt;abc&lt;/b&gt; や &lt;b&gt;def&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) は条件を満たさない語句のみに一致します。例: &lt;b&gt;!*abc*&lt;/b&gt; は &lt;b&gt;def&lt;/b&gt; に一致しますが、&lt;b&gt;abcdef&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; と &lt;b&gt;&amp;gt;&lt;/b&gt; は「より小さい」と「より大きい」です。例: &lt;b&gt;&amp;lt;50&lt;/b&gt; は &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; と &lt;b&gt;&amp;gt;=&lt;/b&gt; は「以下」と「以上」です。例: &lt;b&gt;&amp;lt;=50&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 数値の後の &lt;b&gt;+&lt;/b&gt; と &lt;b&gt;-&lt;/b&gt; も「以上」と「以下」です。例: &lt;b&gt;50+&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;70&lt;/b&gt; に一致しますが、&lt;b&gt;30&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 2 つの数値の間の &lt;b&gt;-&lt;/b&gt; は、その 2 つの間 (両端を含む) の数値に一致します。例: &lt;b&gt;0-10&lt;/b&gt; は &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt;、&lt;b&gt;10&lt;/b&gt; に一致しますが、&lt;b&gt;12&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 先頭のフラグで一致のしかたを変えられます: &lt;b&gt;/c&lt;/b&gt; は大文字と小文字を区別、&lt;b&gt;/r&lt;/b&gt; は正規表現を使用、&lt;b&gt;/p&lt;/b&gt; はセル内のどこでも一致します。任意の順序で組み合わせられます。フラグの後には &lt;b&gt;/c Red&lt;/b&gt; や &lt;b&gt;/rp Cat&lt;/b&gt; のようにスペースが必要です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 先頭の文字が &lt;b&gt;#&lt;/b&gt; の場合は従来どおり正規表現を使い、上記の構文はすべて無視されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; はエスケープ文字です。上記の文字そのものに一致させるときに使います (例: &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt;、&lt;b&gt;\#&lt;/b&gt;)。先頭の文字がスラッシュのときにスラッシュに一致させるには &lt;b&gt;\/&lt;/b&gt; を使います。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;注: &lt;b&gt;#&lt;/b&gt; をエスケープする必要があるのは先頭の文字の場合だけです。&lt;b&gt;/&lt;/b&gt; をエスケープする必要があるのは、先頭の文字で、&lt;b&gt;/c Red&lt;/b&gt; のようにフラグとして読まれる場合だけです。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;&lt;b&gt;/c&lt;/b&gt; を使わない限り、大文字と小文字は区別されません。&lt;b&gt;#&lt;/b&gt; の正規表現では従来どおり大文字と小文字が区別されます。</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>保存済みフィルターのパターン:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>このフィルターを開いた対象のテーブルは閉じられています。</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>フィルターするテーブルを開いてください。</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>SQL フィルターを適用しています...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>フィルターを保存しました。</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>フィルターを %1 に適用しました。</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• 例: &lt;b&gt;,&lt;/b&gt;、&lt;b&gt;;&lt;/b&gt;、&lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• タブにするには Enter キーを押すか &lt;b&gt;\t&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>分割オプションを選択:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>区切り文字で分割</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>インデックスで分割</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>区切り文字を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• 区切り文字なしにするには Enter キーを押します。1 文字ずつ分割されます。</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• 数値はスペースで区切ります。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>インデックスを入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;例: &lt;b&gt;2 4 -3&lt;/b&gt; と入力すると、&lt;b&gt;Lorem Ipsum&lt;/b&gt; は &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt; になります。</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>有効なインデックスを入力してください。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>行数 (または列数 - 下の例を参照):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>列数 (または行数 - 下の例を参照):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; または &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 行</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(形状が定義されていません)</translation>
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
        <translation>%1 %2、%3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>解析形式を選択:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>形式を自動検出</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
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
        <translation>挿入しますか、上書きしますか?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>新しい列を挿入</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>既存のデータを上書き</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>貼り付け形式を選択:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>テーブル (空白セルをスキップ)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>プレーン テキスト (単一列)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>テーマを選択:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>既定のライト テーマ:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>既定のダーク テーマ:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>言語を選択:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>空のセルを確認しています...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>新規ファイル:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>新規フォルダー:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>その場所には既にファイルまたはフォルダーがあります。</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>開くファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>テーブル ファイル (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>ファイル %1 を削除しますか?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>削除しない(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>ファイルを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>アプリケーション データ フォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>アプリケーション データ フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>アプリケーション データ フォルダーを開けませんでした。</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>既存の Unicode ファイルの BOM ポリシー:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>既存の BOM の状態を維持</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>常に BOM を書き込む</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM を書き込まない</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM を書き込む</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM を書き込まない</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>ドッキング</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分離</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>新しい UTF-8 ファイルの BOM ポリシー:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>新しい UTF-16 および UTF-32 ファイルの BOM ポリシー:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>コンソール パネルの配置:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>データ分析パネルの配置:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>テキスト エディター パネルの配置:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>列の幅の自動調整の切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>行の高さの自動調整の切り替え</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>DAP を使用</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>PyCharm デバッグ サーバーを使用</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>デバッグの設定</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>デバッグの設定:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>選択したターミナル コマンドには構文がありません。</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>ターミナルを開けませんでした。</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>ターミナルは別のコマンドを実行中です。</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>%2 個のファイルで %1 件の置換を行いますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>置換しない</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>スクリプトの編集を準備しています...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>スクリプト操作のデータが無効です: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>アクティブなテーブルがありません。</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>アクティブなモデルがありません。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>スクリプトの実行</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>別のセル操作が既に実行中です。</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>スクリプトが開いていない元に戻すグループを終了しました。</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>プラグインの書き込みデータが無効です: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>スクリプト コマンドのデータが無効です。</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>スクリプト コマンドのデータにコマンド名がありません。</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>不明なスクリプト コマンド: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>ランチャーはキャンセルされました。</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>コマンドは完了しませんでした。</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>スクリプトの編集はキャンセルされました。</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>スクリプトの実行: 行/列のサイズ変更</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>スクリプトのフィルター操作のデータが無効です: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>スクリプトのフィルター操作は現在のテーブルの状態では無効です。</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>スクリプトの元に戻すグループが既にアクティブです。</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>%1 の値は true または false である必要があります。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>%1 の値は %2 以上の整数である必要があります。</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>%1 の値は整数である必要があります。</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>設定にアクセスできませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>スクリプトの設定のデータが無効です。</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>不明なスクリプトの設定: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>不明なスクリプトの設定の操作です。</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>不明なエンコードです。</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>不明な解析規格です。</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>不明な改行コードです。</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>不明な日付の順序です。</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>不明なファイル処理モードです。</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>不明な数値の形式です。</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>サポートされていないテーブルの設定です。</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>不明な BOM ポリシーです。</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>不明な言語です。</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>不明な更新の動作です。</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>不明な UUID の種類です。</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>不明なフォント: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>不明なテーマ: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>不明なパネルの配置です。</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>結合で結果を生成できませんでした。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合はキャンセルされました。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>結合でテーブルを生成できませんでした。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>結合の結果を開けませんでした。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>結合したテーブルを開いています...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>外部テキスト エディター &quot;%1&quot; を起動できませんでした。[外部テキスト エディター] の設定で別のものを選択してください。</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>マクロの記録を停止</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>マクロの記録</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>現在のマクロの記録を停止しますか?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>記録を続行</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>[マクロの記録を停止] コマンドは使用できません。</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>テキスト エディター</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>ファイル分析 - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>サイドバーを開く/閉じる (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>ファイルのプロパティを開く/閉じる (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>SQL クエリを実行しています...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>ストリーム編集</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>%1 SQL</source>
        <translation>SQL %1 件</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>フィルター: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>区切り文字: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>区切り文字 (読み込み、保存): %1、%2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>行列入れ替え済み</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>合計: -      平均: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>合計: ...    平均: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">選択: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">セル</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">セル</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">選択: %1 %2、%3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>選択: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>セルの長さ: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>記録しています...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>スクリプトの open_table 操作にファイル パスがありません。</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>set_values の entries 配列にはオブジェクトを含める必要があります。</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>サポートされていないスクリプト操作: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>&quot;%1&quot; スクリプト コマンドを作成できませんでした。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>&quot;%1&quot; スクリプト操作は現在のテーブルの状態では無効です。</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>スクリプトの sort_data のデータが無効です。</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>スクリプトの並べ替えのデータが無効です。</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>スクリプトの複製の方向が無効です。</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>スクリプトの改行コードの種類が無効です。</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>スクリプトのエンコードの種類が無効です。</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>スクリプトの解析規格が無効です。</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>スクリプトのサイズ変更操作のデータが無効です。</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>スクリプトの選択範囲のメイン セルが無効です。</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>スクリプトの選択範囲のメイン セルは 1 つのセルを示す必要があります。</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>スクリプトの選択範囲のメイン セルが選択範囲の外にあります。</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>スクリプトの範囲の内部エラーです。</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>スクリプト操作 &quot;%1&quot; の &quot;%2&quot; のデータが無効です。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>最近使ったファイルを開く(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>保存オプション</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>ファイルの場所の情報</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>データ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>複製(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>フィルター(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>表示/非表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>行列の入れ替え(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大文字/小文字(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数値(&amp;N)</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>複数セル(&amp;L)</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>文字列操作(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>テーブルのサイズ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>グリッドのサイズ(&amp;G)</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>グリッドの外観</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>行と列のラベル</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>ヘッダー(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>ペイン(&amp;P)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>ジャンプ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>環境設定(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>お問い合わせ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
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
        <translation>%1 セル</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 セル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>選択: %1、%2</translation>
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
        <translation>ファイルの結合 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>結合するファイル</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>結合のオプション</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>出力のプレビュー</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>結合の設定を始めるには、ファイルを 2 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>結合をキャンセルしています...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>列 (キー列にチェックを付けます)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>強調表示された列は、選択したファイルにあります。ファイル間で一致するレコードを識別する列にチェックを付けます。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>レコードの選択</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>結合結果に含めるキー付きレコードを指定します。キー列に 1 つ以上チェックを付けるまで無効です。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>和集合</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>選択したいずれかのファイルにキーがあるすべてのレコードを含めます。</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>積集合</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>選択したすべてのファイルにキーがあるレコードのみを含めます。</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>行の順序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>一覧のファイル順</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>列の競合</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>同じ名前の、キーではない列の扱い方を指定します。キー列に 1 つ以上チェックを付けるまで無効です。</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>すべての列を含める</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>各ソース列を残し、ファイルのラベルを付けて、重複する列名を区別します。</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>まとめる</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>同じ名前の列を 1 つの出力列に結合し、空でないテキストの値を連結します。</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>1 つを選ぶ</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>同じ名前の列を 1 つの出力列に結合し、選択した規則で空でない値を 1 つ採用します。</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>数値の特別な処理</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>競合する値がすべて数値の場合、テキストとして扱う代わりに、選択した数値計算でまとめます。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>ファイルのラベルを元の列名の前に付けます。</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>サフィックス</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>ファイルのラベルを元の列名の後に付けます。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>各ソース ファイルの名前を、重複する列のラベルとして使います。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>ソース ファイルの一覧での位置を、重複する列のラベルとして使います。</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>区切り:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>ファイルのラベルと元の列名の間に挿入するテキスト。</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>まとめた列で、空でない複数の値を連結するテキスト。</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>優先するファイル</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>選択したファイルに値があればその値を使い、なければ最初の空でない値を使います。</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>[1 つを選ぶ] の競合で優先するソース ファイル。</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>最初の空でない値</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>ファイル一覧の順で最初の空でない値を使います。</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>競合する値がすべて数値の場合に使う数値計算。</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>現在のファイルのパラメーター</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析規格:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>現在のファイルのプレビュー</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>現在のファイルのプレビュー - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (切り詰め)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> キーが重複する %1 行は除外されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>結合をプレビューするには、ファイルを 2 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>プレビュー エラー: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(プレビューではファイルが切り詰められているため、最終結果は異なる場合があります)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>プレビューを更新しました。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>結合するファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>結合しています...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>結合に失敗しました。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合はキャンセルされました。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>ファイルを結合しています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 はサポートされていないファイルの種類です。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 は既に一覧にあります。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 を追加しました</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>結合するファイルの選択</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>サポートされているファイル (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>結合するファイルの追加</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>開いているタブ、最近使ったファイル、サイドバーのフォルダーから選択します。</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 を移動しました</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>このファイルを削除</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>URL を開く</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ファイルの読み込みを準備しています...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>読み込んでいます...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>ファイルの保存を準備しています...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>保存しています...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>コマンド ランチャー</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>選択したセルをコピー</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>テーブル全体をコピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>総計</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>総計</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左側のヘッダー</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>上部のヘッダー</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>集計値</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>選択した列を追加</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データの更新</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>データのクリア</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>左と上を入れ替え</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準偏差</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>ピボットテーブルを計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>ピボットテーブルの計算が中断されました。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>テーブルを表示するには、データの一覧に項目を追加してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; ボタンを使います。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>選択した列を追加</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>集計値を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;また、集計値を 1 つ以上選択してください。</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot; は終わりのないリンクの連鎖です。</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>プラグインの ABI がこのアプリケーションと一致しません (必要なリビジョン %1)。プラグインを再ビルドまたは更新してください。</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>プラグインのマニフェストとバイナリの ABI リビジョンが一致しません。</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>プラグインは別のオペレーティング システム用にビルドされています。</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>プラグインにアプリケーションの CPU アーキテクチャ (%1) が含まれていません。</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>プラグインは互換性のない C++ ランタイム設定を使用しています。アプリケーションのツールチェーンで再ビルドしてください。</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>プラグインには互換性のない Qt ランタイムが必要です (%1、アプリケーションのランタイム %2)。</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>プラグインとアプリケーションのデバッグ/リリース モードが一致しません。</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>プラグインのメタデータにあるアプリケーションの最小バージョンが無効です。</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Zelbrix %1 以降が必要です。</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>大文字と小文字を区別 (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>正規表現 (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>単語単位で一致 (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>閉じる (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>次を置換</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>前を置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>一致は見つかりませんでした (0 件)。</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>1 件の一致が見つかりました:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>%n 件の一致が見つかりました:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>保存先のフォルダーを作成できませんでした: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>保存先のフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>既存のファイルを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>ソース ファイル &apos;%1&apos; を開けませんでした: %2。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>保存先のファイル &apos;%1&apos; を開けませんでした: %2。</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>ファイル &apos;%1&apos; を読み取れませんでした: %2。</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>ファイル &apos;%1&apos; に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>プラグインのインストールはキャンセルされました。</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>ソース フォルダーが存在しません: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>共有 Python フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>プラグインのアンインストール マーカーのフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>プラグインのアンインストール マーカーを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>プラグインを削除対象としてマークできませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>フォルダーを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>ファイルを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>パッケージを展開できませんでした: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>パッケージに manifest.json がありません。</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json が無効です。</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>manifest.json に plugin_id がありません。</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>manifest.json の plugin_id が無効です。</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>署名の検証に失敗しました: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>プラグイン ファイルをコピーできませんでした: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; に移動できませんでした。</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>共有 Python ファイルをインストールできませんでした: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>プラグインの構成フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>プラグイン ファイルはインストールされましたが、読み込めませんでした。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Python 依存パッケージに python 機能がありません。</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Python 依存パッケージに python ペイロードがありません。</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Python 依存関係のメタデータをインストールできませんでした: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>プラグイン パッケージではシンボリック リンクは使用できません: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>必要なプラグイン ライブラリがありません: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>必要なプラグイン ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>このセッションではプラグインは無効です。</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>プラグインの起動が中断されたため、スキップしました。もう一度試すには [再試行] を選択してください。</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>プラグインの起動の復元記録を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>プラグインは %1 プラグイン インターフェイスを実装していません。</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>プラグインのインスタンスを作成できませんでした。</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>プラグインのオブジェクトを %1 プラグイン インターフェイスに変換できませんでした。</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>&quot;%1&quot; という名前のプラグインは既に %2 から読み込まれています。</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>プラグインの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>プラグインが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>プラグインの起動の復元記録をクリアできませんでした。</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>プラグインを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>警告: Python 依存関係パッケージがインストールされるまで、このプラグインは実行できません。</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>無効: プラグインの署名またはファイル ハッシュの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>無効: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python 依存関係</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Python ベースのプラグインが使う、共有の組み込み Python ランタイムと Python サポート ファイルをインストールしました。</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>%1 のプラグイン システムを示すサンプル プラグインです。</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>%1 に Python ベースの数式を追加し、セル内で直接値を計算できるようにします。</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>%1 にランチャー クエリと元に戻すコマンドにアクセスできる Python ベースのスクリプトを追加します。</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>ターミナル コマンド</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>%1 に再利用できるターミナル コマンドを追加し、現在のテーブルのコンテキストからシェルのワークフローを起動できるようにします。</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>プラグインが見つかりません: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>共有 Python ファイルを削除できませんでした: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>プラグインの構成フォルダーを削除できませんでした: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>ハッシュ検証のためにファイルを開けません: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>ハッシュが一致しません: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>hashes.json に安全でないパスがあります: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>プラグイン パッケージにサポートされていないファイル システム エントリがあります: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>プラグイン パッケージに安全でないファイル パスがあります: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Python のバイトコード キャッシュ ファイルを削除できませんでした: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>署名されたファイルがプラグイン パッケージにありません: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>署名されていないファイルがプラグイン パッケージにあります: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>必要なプラグイン ライブラリが署名されていません: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json がありません。</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json が無効です。</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>signature.json に signature フィールドがありません。</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json がありません。</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Ed25519 署名の検証に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json が無効です。</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>hashes.json にファイルが記載されていません。</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>プラグインのマニフェストが無効です。</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>プラグインは Zelbrix プラグイン インターフェイスを実装していません。</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>プラグイン パッケージのルートに manifest.json がありません。</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>%1 秒間データが届きませんでした。</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>プラグインをインストールして管理します。読み込まれたプラグインの操作は [ツール] とユーティリティ パネルに表示されます。ファイルをドラッグ アンド ドロップするか、[ファイルからインストール] をクリックしてください。</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>ファイルからインストール...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>ファイルからプラグインをインストール</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>プラグインのダウンロード...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>%1 のカタログからプラグインをダウンロード</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>インストール済みのプラグイン</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (%2 を利用可能)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>バージョン %1 がインストールされています。バージョン %2 を利用できます。</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>ドキュメントを表示</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>ドキュメントは利用できません</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>このプラグインの読み込みを再試行</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>更新を利用可能</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>利用できる更新はありません</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 のアンインストール</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>アンインストールの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>プラグイン &quot;%1&quot; をアンインストールしますか?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>プラグイン パッケージの選択</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>プラグイン パッケージ (*.zbrx-plugin *.zbrx-dependency);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>テキスト エディター</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>スクリプト プラグイン</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>数式プラグイン</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>ターミナル コマンド</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>ターミナル コマンド プラグイン</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>%1 プラグイン</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot; はプラグインのフォルダーを示していません。</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>構成フォルダーが不明です。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; には既に別のバックアップがあります。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>フォルダー &quot;%1&quot; を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>環境設定 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボード ショートカット</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>ファイル拡張子のオプション</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>印刷 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>プレビューには %2 ページ中最初の %1 ページが表示されます。印刷はすべてのページに対して行われます。</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>PDF ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>フォルダーが存在し、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>印刷に失敗しました</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>印刷を開始できませんでした。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>プリンターの接続と設定を確認してください。</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>PDF の作成中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF が作成されました</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>PDF ファイルが正常に作成されました。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>ファイルを開きますか? それとも保存先のフォルダーを開きますか?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>PDF にエクスポートしています...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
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
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>印刷の向き:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>余白:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ファイルに出力 (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>部単位で印刷</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>出力ファイル:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>長辺とじ (縦)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短辺とじ (横)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>両面印刷:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>ページ範囲:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>例: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>現在のページ</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>選択した行</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択した列</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>選択範囲のみ:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV のオプション</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>ヘッダー:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>行ヘッダー</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>列ヘッダー</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>行ラベル</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>列ラベル</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>枠線:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>行の枠線</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>列の枠線</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>ページ中央:</translation>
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
        <translation>その他:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>ファイルのタイトル</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>行方向</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>列方向</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>ページの順序:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ドキュメント</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルの保存</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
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
        <translation>Python プロセスを開始できませんでした: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Python 3 をインストールするか PATH に追加してから、このタブを閉じてコンソールを再度起動してください。
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Python プロセスが終了しました。
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>すべての出力をコピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>コマンド履歴のクリア</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>コマンド履歴をコピー</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>出力をファイルに保存...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>出力の保存</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>テキスト ファイル (*.txt);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>出力を %1 に保存できません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(空のテーブル)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>列 A のファイルが選択されていません。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>A の列が選択されていません。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>列 B のファイルが選択されていません。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>B の列が選択されていません。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合はキャンセルされました。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>結合するファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>結合には 2 つ以上の有効なファイルが必要です。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>この結合の構成では行が生成されませんでした。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 を読み取れませんでした</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>結合の出力を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>結合の出力ファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>結合の出力ファイルを確定できませんでした: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>引用符で囲んだ列名が不完全です。</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>&quot;%1&quot; をセル、行、列として解析できませんでした。</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>範囲が不完全です。</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>引用符で囲んだ列名は、単独か 1 つの行番号と一緒に使用してください。</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>引用符で囲んだ列名 &quot;%1&quot; と一緒に行番号を使用してください。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>列名 &quot;%1&quot; が重複しています。</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>列名 &quot;%1&quot; が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>行 %1 は無効です。</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>その列は無効です。</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>列 %1 は無効です。</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>単独の無限トークンには有限の開始位置が必要です。</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>範囲には有限の開始位置が必要です。</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>行から列への範囲はサポートされていません。</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>その範囲はサポートされていません。</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>行の範囲と列の範囲を 1 つずつ使用してください。</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>アクティブなテーブルがありません。</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>範囲を入力してください。</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>カンマの間に空の範囲があります。</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>1 つのセル、行、列を使うか、それらの 2 つをスペースまたは &apos;-&apos; で区切って使用してください。</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>無効な範囲 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>セル %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>行 %1、列 %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>行 %1、列 %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>行 %1、列 %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>行 %1、列 %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>セルの変更はキャンセルされました。</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>set_cells のデータは配列である必要があります。</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>set_cells 配列にはオブジェクトを含める必要があります。</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>set_cells の各エントリには有効な row と col の値が必要です。</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>set_cells のデータに重複する座標を含めることはできません。</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>スクリプトの範囲の座標が無効です。</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>スクリプトのフィルターの種類が無効です。</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>スクリプトのフィルターには行または列の範囲が必要です。</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>範囲オブジェクトがありません。</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>スクリプトの範囲が無効です。</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>スクリプトの範囲がありません。</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>スクリプトの範囲の種類が無効です。</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>マクロの記録は既に実行中です。</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>マクロの記録は実行されていません。</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>構成ファイルを移行できませんでした: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>構成の移行</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>未完了の構成の移行が構成ファイルと一致しなくなりました。移行は %1 に退避され、ファイルはそのまま残されました。

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 これは %2 として退避され、プログラムはそのファイルの既定値で起動します。</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>構成の移行を完了できませんでした。元のファイルは保持されています。

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; という名前の項目は既に存在します。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>読み取れないファイル &quot;%1&quot; を退避できませんでした: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>アプリケーションの構成フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>読み取れないファイル &quot;%1&quot; は &quot;%2&quot; として保持されました。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>フォルダー &quot;%1&quot; を作成できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>SQL の WHERE 条件を入力してください。</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%2 文字目: %1 には引数が 1 つだけ必要です。</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%3 文字目: %1 には引数がちょうど %2 個必要です。</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%3 文字目: %1 には少なくとも %2 個の引数が必要です。</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%4 文字目: %1 には %2 から %3 個の引数が必要です。</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>条件が長すぎます: 項と演算子は最大 %1 個までです。</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>%2 文字目に予期しないトークン &apos;%1&apos; があります。</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>%1 文字目で条件の入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>%1 文字目: IS の後には NULL が必要です。</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>%1 文字目: BETWEEN 式には AND が必要です。</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>%1 文字目: IN の後には &apos;(&apos; が必要です。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>%1 文字目: IN リストの後には &apos;)&apos; が必要です。</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>%2 文字目: サポートされていない演算子 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>%2 文字目: サポートされていない関数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>%2 文字目: %1 の引数の後には &apos;)&apos; が必要です。</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>%1 文字目: &apos;)&apos; が必要です。</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>%2 文字目: 無効な数値 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>%1 文字目: 値、列名、または式が必要です。</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>列名 &apos;%1&apos; はあいまいです。一意のヘッダー名を使ってください。</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>不明な列 &apos;%1&apos; です。列名は最後のヘッダー行から取得されます。</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>%1 文字目: 文字列リテラルが閉じられていません。</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>%1 文字目: 引用符で囲んだ識別子が閉じられていません。</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>%2 文字目に予期しない文字 &apos;%1&apos; があります。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>ヒストグラムを
計算しています...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>タブ %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>復元スナップショットのヘッダーが大きすぎます。</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>復元の操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>復元スナップショットが破損しているか、サポートされていない形式です。</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>復元ファイルを完全に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>復元ファイル &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>復元ファイルを書き込み用にロックできませんでした: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>ファイルを置き換えられませんでした: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>ファイルを書き込み用に開けませんでした: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>復元ファイルを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>復元ファイルの一覧に無効な場所が含まれています。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>復元スナップショットに無効なファイルの場所が含まれています。</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>復元ファイルの一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>復元フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>復元スナップショットに無効なテーブル データが含まれています。</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>復元の操作を完了できませんでした。</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>復元の操作は既に実行中です。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>復元ウィンドウ</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>この未保存のドキュメントのコピーが見つかりません。復元できません。</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>復元ウィンドウの起動時の設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>復元したドキュメントを開けませんでした。</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>ドキュメントを復元しています...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>置き換える前に %1 を閉じてください。</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>復元スナップショットの自動保存</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>復元の操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>復元元を保持しています...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>ファイルは保存されましたが、その復元スナップショットを更新できませんでした。

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>復元ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>復元スナップショットを保存しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>元のデータを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>この復元スナップショットの作成後に元のデータが変更されました。復元ファイルは保持されています。</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>復元スナップショットに無効なテーブルのサイズが含まれています。</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>このファイルは未保存の変更がある状態で開かれています。復元の処理を適用する前に閉じてください。</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>復元ウィンドウ</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>復元スナップショットは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>スナップショットの時刻</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>チェックを付けたファイル:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>復元したバージョンのみを残します。最後に保存したファイルは削除します。</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>最後に保存したバージョンのみを残します。その復元スナップショットは削除します。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>両方のバージョンを残します。復元したバージョンに元の名前を使います。</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>最後に保存したバージョンの名前には &quot;before_recovery&quot; が付きます。</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>両方のバージョンを残します。最後に保存したバージョンに元の名前を使います。</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>復元したバージョンの名前には &quot;recovered&quot; が付きます。</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>開く:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>復元したファイル</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>最後に保存したファイル</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>チェックを付けた未保存のドキュメント:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>未保存のテーブルで開く。</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>破棄する。</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>該当する場合は起動時にこのウィンドウを表示する。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>元のファイルが見つかりません。復元データはまだ利用できます。</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(未保存のドキュメント)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix が正常に終了しなかったため、次の復元スナップショットが見つかりました。どのように処理しますか?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>これらのドキュメントの復元ファイルが削除されます。よろしいですか?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>これらのファイルの最後に保存したバージョンが削除され、復元したバージョンに置き換えられます。よろしいですか?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>これらのファイルには保留中のスナップショットが複数あります。復元したバージョンは別のファイルとして保存され、元のファイルは残されます。&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>保存済みのバージョンを置き換え</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>復元ファイルを削除</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>選択した %2 個の項目のうち %1 個に適用しました。</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>復元はキャンセルされました。</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>詳細を見るには、ファイル名の上にポインターを置いてください。</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>置き換える前に %1 を閉じてください。</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>復元のためにファイルを閉じることができませんでした。</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>保存先は既に存在します: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>最後に保存したファイルを保持できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>復元したファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>復元したファイルは保存されましたが、以前のバージョンを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>復元ファイルを削除しています...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>ファイルを復元しています...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot; は %2 MiB を超えています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>&quot;%1&quot; を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>一時フォルダーを利用できません。</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>一時フォルダー &apos;%1&apos; をロックできませんでした。</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>値を入力してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; は有効な整数ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; は有効な数値ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; は有効なセルの位置ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; は有効な範囲ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; は有効な列名ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; は有効な行番号ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; は有効な列の文字ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; は有効な列番号ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; は無効です。</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>カスタム クエリの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>検証エラー</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>値が必要な条件を満たしていません。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>無効な整数</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>無効な数値</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>スクリプト マネージャー</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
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
        <translation>自動調整しない</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>大文字と小文字を区別する</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>大文字と小文字を区別しない</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>検出する</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>検出しない</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>淡色表示</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>淡色表示しない</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>固定しない</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>強調表示</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>強調表示しない</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>無視しない</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>英字</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>保持する</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>保持しない</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>網掛け</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>網掛けしない</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>合わせない</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期する</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>同期しない</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>書き込まない</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析規格</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>改行コード</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM を書き込む</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>末尾の区切り文字付きで保存</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>保存時にテーブルの行列の入れ替えを無視</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>既存の Unicode ファイルの BOM ポリシー</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>新しい UTF-8 ファイルの BOM ポリシー</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>新しい UTF-16 および UTF-32 ファイルの BOM ポリシー</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>ファイルが外部で変更されたときの動作</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>外部テキスト エディター</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>編集ごとに保存</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>ファイル保存時に余分な行/列を削除</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>復元スナップショットの自動保存</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>編集時の自動候補</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>ファイル処理モード</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>ファイル更新時に並べ替えとフィルターを保持</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>セル エディター パネルでナビゲーション キーを処理</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>大文字と小文字を区別して並べ替え</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>数値の形式</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日付の順序</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID の種類</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>タブ バーを表示</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>ユーティリティ パネルを表示</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>テキスト エディター パネルを表示</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>データ分析パネルを表示</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>コンソール パネルを表示</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>セル エディター パネルを表示</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>サイドバーに開いているファイルを表示</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>サイドバーにフォルダーを表示</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>テキスト エディター パネルの配置</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>データ分析パネルの配置</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>コンソール パネルの配置</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>スクロール後に行に合わせる</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>スクロール後に列に合わせる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>空白文字を表示</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>セッション間でエディターの状態を保持</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>テーブルの最小行数</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>テーブルの最小列数</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>予備の行数</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>予備の列数</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>既定の行の高さ</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>既定の列の幅</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>行の高さの自動調整</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>列の幅の自動調整</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最小の高さ</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最小幅</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最大の高さ</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最大幅</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>1 行おきに網掛け</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>1 列おきに網掛け</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>選択したメイン セルの行を強調表示</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>選択したメイン セルの列を強調表示</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>データ領域外を淡色表示</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>列ラベルを表示</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>行ラベルを表示</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>最初の行のインデックス</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>最初の列のインデックス</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>列を文字で表す</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>ヘッダー行の数</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>ヘッダー列の数</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>ヘッダー行を強調表示</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>ヘッダー列を強調表示</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>ヘッダー行を固定</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>ヘッダー列を固定</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>ペインを同期</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>既定のライト テーマ</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>既定のダーク テーマ</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>テーブルのフォント</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>テーブルのフォント サイズ</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>テキスト エディターのフォント</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>テキスト エディターのフォント サイズ</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>検索エンジン</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>オンライン地図</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>更新の確認を有効にする</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>ファイルを開くときにインポートするファイルの種類を検出</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>自動調整の警告を表示しない</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>元に戻す履歴のメモリ上限 (MiB)</translation>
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
        <translation>BOM の状態を維持</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>常に書き込む</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>書き込まない</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>ストリーム編集モード</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>読み取り専用モード</translation>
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
        <translation>レコード区切り文字</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM を書き込む</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM を書き込まない</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>小数点はピリオド (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>小数点はカンマ (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>ドッキング</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分離</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動的に更新する。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>どうするか確認する。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>無視する (何もしない)。</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>ランダム (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>時刻順 (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>グローバル設定</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>グローバル設定はすべてのファイルにすぐに適用されます。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>既定のテーブル設定</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>既定のテーブル設定は、新しく開いたファイルにのみ適用されます。&lt;br&gt;現在のファイルの設定を変更するには、ファイルのプロパティ ペインを使ってください。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>既定の設定に戻す</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>すべての設定を既定値に戻しますか?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>既定に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>ショートカットの追加</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>ショートカットの編集</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>使用するショートカットを押してから、[保存] をクリックしてください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>代わりのショートカットを追加</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>クリックしてこのショートカットを記録</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>このショートカットを編集</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>このショートカットを削除</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>ショートカットをクリックして編集します。&quot;+&quot; ボタンで追加し、&quot;x&quot; で削除します。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>既定のショートカットに戻す</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>競合はありません</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>競合を表示中 (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>競合を表示 (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>ショートカットが競合しているコマンドのみを表示します。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>ショートカットの競合は見つかりませんでした。クリックするとショートカットの一覧全体に戻ります。</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>ショートカットの競合は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>有効なショートカットではありません: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>すべてのコマンドのショートカットを既定に戻しますか?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>既定に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>次のショートカットは複数のコマンドに割り当てられています。</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>解決しないままにすると、これらのショートカットはどのコマンドでも機能しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;それでも閉じますか? それとも残って修正しますか?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>残って修正(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>ほかのファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>上のファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>下のファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>ファイル システムでフォルダーを表示</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>フォルダーでターミナルを開く</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>サイドバーからフォルダーを削除</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>サイドバーを非表示</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開いているファイル</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>開いているファイルを非表示</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>開いているファイルを表示</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>フォルダーを非表示</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>フォルダーを表示</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>分割するソース テーブルがありません。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>出力フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>出力フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割で出力ファイルが生成されませんでした。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>分割ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>分割はキャンセルされました。</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(空白)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>数値以外</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>ファイルの分割 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>列の選択</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>列の名前を入力:</translation>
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
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>例: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>明示的に指定しない場合は 0 と見なされます。</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(かっこで囲む)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>均等分割</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>区切り</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>ファイルあたりの行数</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>ファイルあたりの列数</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>評価する列:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>グループ化の基準:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>先頭の文字</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>値が変わるたび</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>同じ値の項目をまとめる</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明示的に指定 (スペースまたはカンマで区切る)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>グループあたりの文字数</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>開始行 (スペースまたはカンマで区切る):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>選択した行を使用</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>開始列 (スペースまたはカンマで区切る):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>選択した列を使用</translation>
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
        <translation>規則</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等しい</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>含む</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>実行後の操作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>分割後にファイルを開く</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>行/列のインデックス</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>グループ別</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>行方向</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>列方向</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>追加するテキストの位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>サフィックス</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>区切り記号:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>ファイルのパラメーター</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>元のファイルのパラメーターを継承</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコード:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析規格:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>行の分割数</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>列の分割数</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>この方向</translation>
    </message>
    <message>
        <source> and </source>
        <translation> および </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>無効な分割設定</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>分割設定が無効です。続行すると %1 は分割されません。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 個</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>次のファイルは既に存在します:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;どうしますか?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>上書きする(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>番号を付ける(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>分割に失敗しました</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>利用できるソース テーブルがありません。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>分割を実行できません。</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割で出力ファイルが生成されませんでした。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>ファイルを分割しています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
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
        <translation>保存済みフィルター</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>保存済みフィルターの上書き</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>&quot;%1&quot; という名前のフィルターは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>フィルターの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>フィルターへ移動:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>保存済みフィルターはありません</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>新しい SQL フィルター</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL フィルターのコマンド:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>閉じる前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>フィルターを保存できませんでした。</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>フィルターを保存しました。</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>ファイルを再読み込みできませんでした。</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>新しいフィルター</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>すべてのフィルターを表示</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>フィルターの適用</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>フィルターの保存</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>新しい SQL クエリ</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL クエリのコマンド:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>クエリの実行</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>クエリの保存</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>クエリに挿入</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>ファイルを閉じる</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>テーブルと列</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>保存済みクエリ</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>新しいクエリ</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>すべてのクエリを表示</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>保存済みクエリの上書き</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>&quot;%1&quot; という名前のクエリは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>クエリを保存できませんでした。</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>クエリを保存しました。</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>クエリの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>クエリへ移動:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>保存済みクエリはありません</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>ファイルを再読み込みできませんでした。</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>閉じる前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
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
        <translation>テーブル &apos;%1&apos; には列がありません。</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Qt の SQLite ドライバーを利用できません。</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>クエリの結果が大きすぎます: 結果は最大 %1 行、%2 列、%3 セル、テキスト %4 MB までです。</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>エクスポートできる SELECT ステートメントは 1 つだけです。</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>SQL の SELECT クエリを入力してください。</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>エクスポートできるのは読み取り専用の SELECT クエリのみです。</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>エクスポートできるのは結果セットを返すクエリのみです。</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>クエリは列を返しませんでした。</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>クエリが使用できる %1 MB を超えるメモリを必要としたため、停止しました。</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>結果のテーブルを作成できませんでした。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>結果の列 &quot;%1&quot; には、エンコード %2 で表せない文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>そのコピーを作成できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>データ ポイントの数</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20 パーセンタイル</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40 パーセンタイル</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60 パーセンタイル</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80 パーセンタイル</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列のタイトル</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データの更新</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>データのない列を非表示</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択した列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>すべての列</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>選択したセル</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>列ごとの選択範囲</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>統計を計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>新しいテーブル</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>すべてのタブを表示</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>タブ バーを非表示</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>ほかのファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>左のファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>右のファイルをすべて閉じる</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>開いているタブはありません</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>行 %1、列 %2 のセルには、エンコード %3 で表せない文字が含まれています。エンコードは変更されませんでした。</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>行 %1、列 %2 のセルのテキストには、エンコード %3 で表せない文字が含まれています。セルは変更されませんでした。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>ファイル &apos;%1&apos; を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>一時ファイル &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>テーブルはまだ読み込み中です。</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>ファイル パスが指定されていません。</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>CSV データを gzip で圧縮できませんでした。</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>一時 gzip ファイルで保存先のファイルを置き換えられませんでした。</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>エンコードを変更しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>ファイルを保存しています...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>改行を含むセルを数えています...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>要求されたテーブルの範囲は無効です。</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>別のセル操作が既に実行中です。</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>テーブルのデータを集計しています...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>テーブルのデータを読み取っています...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>スクリプトのテーブル読み取りはキャンセルされました。</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>スクリプトのテーブル データを送信できませんでした。</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>合計: -      平均: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>合計: %1      平均: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>ページ範囲は %1 ページのどのページも選択していません。</translation>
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
        <translation>テーブルは最大 %1 行、%2 列までです。</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>行の高さを自動調整しています...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>列の幅を自動調整しています...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>このファイルには多数の行 (%1) と列 (%2) があります。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>行の高さの自動調整と列の幅の自動調整が有効なため、読み込みに時間がかかります。
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>これらを無効にしますか?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>このファイルには多数の行 (%1) があります。
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>行の高さの自動調整が有効なため、読み込みに時間がかかります。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>行の高さの自動調整を無効にしますか?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>このファイルには多数の列 (%1) があります。
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>列の幅の自動調整が有効なため、読み込みに時間がかかります。
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>列の幅の自動調整を無効にしますか?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>自動調整を無効にする(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>自動調整を維持する(&amp;K)</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピーしています...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>テーブルは読み取り専用です: 編集するには [ファイル処理モードを設定] でモードを変更してください。</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>非表示の行と列 (再び表示されます)</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>テーブルは %1 で読み込み直されましたが、%2 は保持されませんでした。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> および </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>[保存しない] を選ぶと、変更は破棄されファイルが再読み込みされます。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>セルにランダムな整数を入力しています...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>セルにランダムな小数を入力しています...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>セルに UUID を入力しています...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>セルに連続データを入力しています...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>ID 列の追加</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>フィルターを更新しています...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>置換しています...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>列のサイズ変更</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>行のサイズ変更</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>選択したセルを横方向に連結し、行の残りを左へ移動</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>選択したセルを横方向に分割し、行の残りを右へ移動</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>選択したハイパーリンクを開く</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>有効なリンクが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 個のリンクを開きますか?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>&quot;%1&quot; スキームのリンクを開きますか?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>このリンクは自動的には開かれない URL スキームを使用しています。開くと別のアプリケーションが起動する場合があります。この CSV の内容を信頼できる場合にのみ続行してください。</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>選択したメール アドレスにメールを送信</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>有効なメール アドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

ファイル: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
理由: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>このファイルには保存されていない変更があります。

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>先にファイルを保存しますか? 変更を破棄しますか? それともキャンセルしますか?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>セルの編集を適用しています...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>貼り付けています...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>選択したセルの内容をテーブルとして解析</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>列の幅の自動調整の切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>行の高さの自動調整の切り替え</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最大幅を設定</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>自動調整の列の最小幅を設定</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最大の高さを設定</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>自動調整の行の最小の高さを設定</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>選択した列の幅を設定</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>選択した行の高さを設定</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>既定の行の高さを設定</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>既定の列の幅を設定</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>行/列のサイズ変更</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>セルの内容を複製しています...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>重複する行を検索しています...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>重複する列を検索しています...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>セルの内容を削除しています...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>大文字に変換しています...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>小文字に変換しています...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>単語の先頭を大文字に変換しています...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>アッパー キャメル ケースに変換しています...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>ローワー キャメル ケースに変換しています...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>アッパー スネーク ケースに変換しています...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>ローワー スネーク ケースに変換しています...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>頭字語に変換しています...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>日付/時刻の形式を変換しています...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>数値の形式を変換しています...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>セルの左側の部分を残しています...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>セルの中間の部分を残しています...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>セルの右側の部分を残しています...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>先頭のゼロを削除しています...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>小数点以下の桁数を設定しています...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>セルをゼロで埋めています...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>セルの空白を削除しています...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>セルの先頭に追加しています...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>セルの末尾に追加しています...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>セルに入力しています...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>メイン セルの内容をコピーしています...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>ターミナル コマンド</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>プロセスを開始できませんでした</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>プロセスがクラッシュしました</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>プロセスがタイムアウトしました</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>ターミナル セッションは終了しました。再開するには、コンテキスト メニューの [新しいターミナル セッションを開始] を使ってください。
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>このターミナルでは対話型の %1 REPL はサポートされていません。代わりに引数またはモジュールを指定してインタープリターを実行してください。
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: そのようなファイルまたはフォルダーはありません
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>すべての出力をコピー</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>最後のコマンドと出力をコピー</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>コマンド履歴をコピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>コマンド履歴のクリア</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>実行中のコマンドを強制終了</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>新しいターミナル セッションを開始</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>現在のファイルのフォルダーへ移動</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>出力の保存...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>作業フォルダーを開く</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>作業フォルダーのパスをコピー</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>ターミナル出力の保存</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>テキスト ファイル (*.txt);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>ターミナル出力を %1 に保存できません。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>作業フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>現在のファイルのフォルダーを利用できません。
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>フォルダーが存在しません: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>作業フォルダーは既に %1 に設定されています
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>作業フォルダーを %1 に変更しました
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>テキスト エディター パネルをメイン ウィンドウに戻す</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>テキスト エディター パネルをウィンドウで開く</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL クエリ</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL フィルター</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>テキスト エディター パネルを閉じる</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>結果はありません</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 件を置換</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 件の一致</numerusform>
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
        <translation>テキスト エディター</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>ハーベスト ムーン</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>ビンテージ ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized ダーク</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized ライト</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>レトロ グリーン</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>グレースケール ダーク</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>グレースケール ライト</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>漆黒</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>サイバーパンク</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>ラディアント レッド</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>ナイトフォール ブルー</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>カインド オブ ブルー</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>ビンテージ ライト</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>ベルベット パープル</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>ファイルを復元</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>チュートリアルを閉じる</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>チュートリアル - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>フィルターを適用しています...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>フィルターを元に戻しています...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>セルの内容を複製しています...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>セルの内容を移動しています...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>セルの操作をキャンセルしています...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>セルの操作を元に戻しています...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>列を複製しています...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>列の複製を元に戻しています...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>行を複製しています...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>行の複製を元に戻しています...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>行を挿入しています...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>列を挿入しています...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>行の挿入を元に戻しています...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>列の挿入を元に戻しています...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>貼り付けています...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>貼り付けをキャンセルしています...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>貼り付けを元に戻しています...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>フィルターで除外されたデータと非表示のデータを削除しています...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>フィルターで除外されたデータと非表示のデータの削除を元に戻しています...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>列を削除しています...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>列の削除を元に戻しています...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>行を削除しています...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>行の削除を元に戻しています...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>改行の置換</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>並べ替えています...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>並べ替えを元に戻しています...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>並べ替えをキャンセルしています...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>並べ替えの解除をキャンセルしています...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>セルを分割しています...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>セルを連結しています...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>元に戻す履歴がメモリの上限に達しました: 古い操作は元に戻せなくなりました。</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データの更新</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>空のセルを除外</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>選択した列</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>選択した値を含める</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>選択した値を除外</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>フィルターの削除</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>一意の値を計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>一意の値を並べ替えています...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>選択した値でフィルターするには、結果が 1 列である必要があります。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピーしています...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動検出された形式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 形式</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 形式 (日付のみ)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix エポック時間 (秒)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix エポック時間 (ミリ秒)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 形式</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>この操作に必要なメモリが不足しています: %1 個のセルに約 %2 MB が必要ですが、空きは %3 MB です。</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>テキスト エディターを選択してください。</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>実行可能ファイル (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>すべてのファイル (*)</translation>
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
        <translation>ISO 8859-1 (西ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (中央ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (南ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (北ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (ラテン/キリル)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (ラテン/アラビア語)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (ラテン/ギリシャ語)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (ラテン/ヘブライ語)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (トルコ語)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (北欧)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (バルト)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (ケルト)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (南東ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (中央ヨーロッパ言語)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (キリル)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (西ヨーロッパ言語、ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (ギリシャ語)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (トルコ語)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (ヘブライ語)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (アラビア語)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (バルト言語)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (ベトナム語)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (韓国語)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (韓国語)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (日本語)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (日本語)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (日本語)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (中国語)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (中国語)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (中国語)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ウクライナ語)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (ロシア語)</translation>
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
        <translation>レコード区切り文字</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>区切り文字のみ</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>すべて引用符で囲む</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>必要な場合のみ引用符で囲む</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII 区切り値</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>ストリーム編集モード</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>プレビュー モード</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>読み取り専用モード</translation>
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
        <translation>(プラットフォーム)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>無効な規格</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM の状態を維持</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>常に BOM を書き込む</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM を書き込まない</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>既存の BOM の状態を維持</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM を書き込む</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM を書き込まない</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(セルが選択されていません)</translation>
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
        <translation>セル %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>行 %1、列 %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>列 %1</translation>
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
        <translation>小数点はピリオド</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小数点はカンマ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>中国語 (繁体字)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>ドッキング</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分離</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>ランダム (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>時刻順 (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>フィルター マネージャー</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>エントリ &apos;%1&apos; を読み取れませんでした</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>アーカイブ &apos;%1&apos; を開けませんでした: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>ZIP パスが空です。</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>アーカイブするファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>アーカイブ フォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>基準フォルダー &apos;%1&apos; は存在しません。</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>ZIP の進行状況コールバックを登録できませんでした</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>ZIP の作成はキャンセルされました。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>ファイル &apos;%1&apos; が存在しないか、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>ファイル &apos;%1&apos; は baseDir &apos;%2&apos; の中にありません。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>ファイル &apos;%1&apos; から空のアーカイブ パスが生成されました。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>ファイル &apos;%1&apos; は安全でないアーカイブ パス &apos;%2&apos; に対応付けられます。</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; が重複しています。</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>ソース ファイル &apos;%1&apos; を開けませんでした</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>アーカイブ エントリ &apos;%1&apos; を追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>アーカイブを確定できませんでした</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>アーカイブ &apos;%1&apos; が存在しないか、ファイルではありません。</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>出力フォルダーが空です。</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>出力フォルダー &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>アーカイブ エントリを列挙できませんでした</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>アーカイブには %1 個のエントリがあり、上限の %2 個を超えています。</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>アーカイブの展開はキャンセルされました。</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>インデックス %1 のエントリの情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>インデックス %1 のアーカイブ エントリには名前がありません。</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>安全でない絶対パスのエントリ &apos;%1&apos; をブロックしました。</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>パス トラバーサルのエントリ &apos;%1&apos; をブロックしました。</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>出力フォルダーの外に出るエントリ &apos;%1&apos; をブロックしました。</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; は %2 バイトで、ファイルあたりの展開上限 %3 を超えています。</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>アーカイブの展開は合計サイズの上限 %1 を超えます。</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の親フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>エントリ &apos;%1&apos; を開けませんでした</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>出力ファイル &apos;%1&apos; を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; はファイルあたりの展開上限 %2 を超えています。</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>アーカイブの展開は合計サイズの上限 %1 を超えています。</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>展開したファイル &apos;%1&apos; を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>アーカイブを閉じることができませんでした</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>インデックス %1 のエントリを読み取れませんでした</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry には書き込み先のバッファーが必要です。</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>アーカイブ エントリの名前が空です。</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>安全でないアーカイブ エントリ パス &apos;%1&apos; をブロックしました。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; はフォルダーです。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; は %2 バイトで、読み取り上限 %3 を超えています。</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>アーカイブ エントリ &apos;%1&apos; は読み取り上限 %2 を超えています。</translation>
    </message>
</context>
</TS>
