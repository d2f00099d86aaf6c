<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>감사의 말:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>버전 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. 라이브러리 파일이 포함되어 있습니다. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>소스 코드</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>알 수 없는 이유</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>이 파일은 일부만 불러왔으므로 같은 이름으로 저장하면 파일이 해당 부분만 남게 잘립니다. 다른 이름으로 저장하십시오.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>저장이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>파일을 완전히 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>파일을 완전히 읽을 수 없어서 표를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>임시 저장 파일로 원본 파일을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>이 파일을 불러올 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>파일을 완전히 읽을 수 없습니다(%2바이트 중 %1바이트)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>파일의 행 수가 표에 담을 수 있는 수(%1)보다 많습니다.</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>파일의 한 행에 표에 담을 수 있는 것보다 많은 셀이 있습니다.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>%1 행의 길이는 %2입니다. 4GiB를 넘는 행은 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>%1~%2 행의 길이는 합쳐서 %3입니다. 연속된 1024개 행이 4GiB를 넘으면 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>이 시스템에서는 %1 인코딩을 사용할 수 없으므로 해당 인코딩으로 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>파일을 완전히 읽을 수 없습니다(%2바이트 중 %1바이트).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>파일을 완전히 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>복구 기준 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>파일 경로를 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>파일을 불러올 수 없습니다. %1 행에 셀이 %2개 있으며, %3 × %4 셀의 표에는 약 %5의 메모리가 필요합니다.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>파일을 불러올 수 없습니다. 셀 %1개의 위치에 약 %2의 메모리가 필요하지만 사용 가능한 메모리는 약 %3입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>파일을 연 후에 파일이 변경되거나 제거되어서 해당 파일로 표를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>파일을 읽는 동안 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>읽기 전용으로 연 표는 파일의 인코딩으로만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>표를 불러온 파일이 디스크에서 변경되어 표를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>표를 불러온 파일에서 셀을 읽을 수 없어서 표를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>저장된 파일을 다시 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>파일을 불러오는 동안 파일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>텍스트 편집기 명령:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>파일로 이동:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>&quot;%1&quot; 파일이 제거되었습니다.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>이 파일이 외부에서 변경되었지만 저장하지 않은 변경 내용이 있습니다.

파일을 다시 불러오시겠습니까, 아니면 외부 변경 내용을 무시하시겠습니까?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>이 파일이 외부에서 변경되었습니다.

다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>다시 불러오지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>무시(&amp;I)</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>외부에서 파일이 변경될 때의 동작:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>자동으로 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>어떻게 할지 묻습니다.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>무시합니다(아무것도 하지 않음).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>열 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>외부 텍스트 편집기를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>천 단위 구분 기호</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>터미널 열기</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>창 구성을 읽지 못했습니다: %1
파일은 그대로 두므로 이번 실행에서 창 레이아웃, 최근 파일 및 폴더에 대한 변경 내용은 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>플러그인 설치 실패</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>플러그인을 설치하지 못했습니다.
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>플러그인을 설치하는 중...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>플러그인 설치</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>플러그인 제거 실패</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>&quot;%1&quot; 플러그인을 제거하지 못했습니다.

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>플러그인 로드 실패</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>환경 설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>환경 설정을 다음 파일에 저장할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>환경 설정이 저장되지 않음</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>편집기 세션</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>편집기 세션을 완전히 복원하지 못했습니다. 창은 최대 %1개, 분할 창마다 탭은 최대 %2개까지 다시 열립니다.
제외된 창: %3
제외된 탭: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>편집기 세션을 복원하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>플러그인 명령</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>이 바로 가기 키가 다음 명령과 충돌합니다:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>해결하지 않으면 충돌하는 어떤 명령에서도 이 바로 가기 키가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>돌아가서 편집(&amp;G)</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>바로 가기 키에서 편집(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>그래도 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>버전 %1을(를) 다운로드할 수 있습니다.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>새로운 주 버전입니다. 다음 부분이 크게 개선되었습니다:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- 성능
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- 데이터 분석
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- 편집 기능
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- 모양
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- 더 나은 사용 경험을 위한 여러 작은 개선 사항
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>자세한 내용을 보려면 다운로드 단추를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>시작할 때 이 버전에 대해 다시 알리지 않습니다.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>현재 사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>업데이트 확인 - 네트워크 오류</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>파일의 디렉터리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix에서 명령 프롬프트를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>변경 내역 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>근처에 점이 없습니다.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>근처에 플롯이 없습니다.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>구간: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>구간 없음.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>조각 없음.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>축을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X 눈금 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X 눈금선 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y 눈금 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y 눈금선 켜기/끄기</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>범례 표시</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>차트를 다시 그리는 중...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>선택한 열 추가</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>데이터 지우기</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>가로(X) 축</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>세로(Y) 축</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>차트 종류</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>분산형</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>꺾은선형 차트</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>막대형 차트</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>원형 차트</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>일반 옵션</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>범례 표시</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>X 제목:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>X 최소값:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>X 최대값:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Y 제목:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Y 최소값:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Y 최대값:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>X 재설정</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Y 재설정</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>X 눈금</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X 눈금선</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Y 눈금</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y 눈금선</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>수식 및 R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>데이터 요소 표시</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>데이터 요소가 너무 많아 효율적으로 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>구간 너비:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>구간 수:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>누적 히스토그램</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Y 변수 누적</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>조각 옆에 레이블 표시</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>값 표시</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>백분율 표시</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>크기순 정렬</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>분산형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>막대</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>%1 차트를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>%1 차트를 파일로 저장 - %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/인쇄</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>테마 색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>사용자 지정:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>텍스트 및 선</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>배경의 반대색</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>배경색 선택</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>텍스트 색 선택</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>값:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>크기</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>압축:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>무손실</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>품질(손실)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>여러 해상도 포함</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>확장 가능(고정 크기 없음)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>고정 크기</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>텍스트 렌더링</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>텍스트로 유지</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>경로로 변환</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> 소수 자릿수</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>좌표 정밀도:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG 파일 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP 파일 (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>TIFF 파일 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP 파일 (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>ICO 파일 (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG 파일 (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>차트 저장</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 저장</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>차트를 &quot;%1&quot;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>차트를 &quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>차트가 없습니다.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>%1 x %2 이미지에 필요한 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>차트 내보내기</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>%1에서 내보냄</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>인쇄 오류</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>인쇄를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>X축 데이터 세트가 필요합니다.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>차트를 업데이트하는 중...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>히스토그램을 계산하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>차트 렌더링이 중단되었습니다.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1에는 숫자 또는 날짜/시간 X축 데이터가 필요합니다.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>분산형 차트</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>꺾은선형 차트</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1에는 숫자가 아닌 X축 데이터가 필요합니다.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>원형 차트</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>막대형 차트</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>차트를 만들려면 데이터 세트를 추가하십시오.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>분산형</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>꺾은선형 차트</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>막대형 차트</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>원형 차트</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>차트</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>인덱스</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>필드 수</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>비어 있지 않은 필드 수</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>빈 필드 수</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>비어 있지 않은 필드 비율</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>최소 필드 길이</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>최대 필드 길이</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 형식</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>열 제목</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>전체 표</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>모든 열</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>분석을 계산하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>선택한 파일 없음</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>실행기</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장명:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 표준:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>머리글 행:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>열 선택</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>지원되는 파일 (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>미리 보기 - %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (%2개 행 중 %1개 표시)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>%1 열의 파일 선택</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>열린 탭, 최근 항목 또는 사이드바 폴더에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>열 이름 입력:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>이 값만 선택합니다(마우스 오른쪽 단추를 클릭해도 같음).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>%1 열: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>열 도구</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>패턴 필터</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 필터</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>열 분석</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>고유 값</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>값 목록</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>처음 %L1개 행의 값입니다. 그 아래의 값은 계속 표시됩니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 취소</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>명령줄이 너무 길어서 실행 중인 Zelbrix 인스턴스에 전달할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>명령줄을 실행 중인 Zelbrix 인스턴스에 전달할 수 없습니다.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>버전을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>네이티브 플러그인 종속성과 ABI를 검증한 다음 끝냅니다.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>플러그인을 불러오지 않고 시작합니다.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>패키지된 TLS 런타임을 검증하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>창 너비를 설정합니다.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>창 높이를 설정합니다.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y 또는 +X+Y를 설정합니다.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>창의 x 위치를 설정합니다.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>창의 y 위치를 설정합니다.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>열 때 사용할 구분 기호를 지정합니다. tab, space, semicolon, none 또는 문자 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>열 때 사용할 인코딩을 지정합니다.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>구문 분석 표준을 지정합니다.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>열기 모드: edit, stream-edit 또는 read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>셀로 이동 구문을 사용하여 셀로 이동합니다.</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>나머지 인수를 경로로 처리합니다.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>사용법: zelbrix [options] [files-or-folders]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>TLS 지원: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>TLS 백엔드: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>TLS 라이브러리 빌드 버전: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>TLS 라이브러리 런타임 버전: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>TLS 런타임 검증 실패: 작동하는 TLS 백엔드를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT는 쓰기 가능한 절대 디렉터리를 가리켜야 합니다: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>다른 이름으로 파일 저장</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>보이는 데이터를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>모든 파일 저장</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>파일 닫기</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>모든 파일 닫기</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>폴더 닫기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>JSON, XML 또는 Excel에서 가져오기</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>JSON, XML 또는 Excel로 내보내기</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF로 내보내기</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>다른 매개 변수로 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>파일 저장 매개 변수 설정</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>파일 경로를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>폴더 경로를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>파일 이름을 클립보드에 복사</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>파일 분할</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>파일 복제</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>파일 이동</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>파일 시스템에서 파일 표시</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>파일의 디렉터리에서 외부 터미널 열기</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>텍스트 편집기에서 파일 열기</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>복구 창 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>셀 잘라내기</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>셀 복사</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>머리글과 함께 셀 복사</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>셀을 Markdown으로 복사</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>셀을 HTML로 복사</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>셀 붙여넣기</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>셀 붙여넣기(특수)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>선택한 셀 편집</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>편집 중지</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>자동 제안</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>셀 내용을 위로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>셀 내용을 아래로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>셀 내용을 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>셀 내용을 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>행을 위로 이동</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>행을 아래로 이동</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>열을 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>열을 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>셀 내용을 다음 위치로 이동 ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>행을 지정한 행 바로 위로 이동 ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>열을 지정한 열의 왼쪽으로 이동 ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>위에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>왼쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>아래에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>오른쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>위에 여러 행 삽입</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>왼쪽에 여러 열 삽입</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>셀 삽입, 행의 나머지를 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>셀 삽입, 열의 나머지를 아래로 이동</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>셀 내용 지우기</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>행 삭제</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>열 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>중복 행 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>중복 열 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>중복 행 삭제(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>중복 열 삭제(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>빈 행 삭제</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>빈 열 삭제</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>빈 행 삭제(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>빈 열 삭제(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>선택한 셀 삭제, 행의 나머지를 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>선택한 셀 삭제, 열의 나머지를 위로 이동</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>선택한 셀과 해당 행의 나머지 삭제</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>선택한 셀과 해당 열의 나머지 삭제</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>필터링으로 제외된 데이터와 숨겨진 데이터 모두 삭제</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>셀 내용을 다음 위치로 복제 ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>선택한 셀 내용을 위로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>선택한 셀 내용을 아래로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>선택한 셀 내용을 왼쪽으로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>선택한 셀 내용을 오른쪽으로 복제</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>행 복제</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>열 복제</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>행을 여러 번 복제</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>열을 여러 번 복제</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>선택한 열 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>선택한 열 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>선택한 행 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>선택한 행 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>선택한 셀을 가로로 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>선택한 셀을 가로로 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>선택한 셀을 세로로 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>선택한 셀을 세로로 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>필터 추가</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>정규식으로 필터 추가</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>새 SQL 필터</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>필터 보기/편집</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>저장된 필터 적용</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>선택한 열에 빠른 필터</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>빠른 SQL 필터</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>선택한 열 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>정규식으로 선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>정규식으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>개별 필터 제거</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>모든 필터 제거</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>필터 새로 고침</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>선택한 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>선택한 열 숨기기</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>선택한 행 외에 모두 숨기기</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>선택한 열 외에 모두 숨기기</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>빈 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>빈 열 숨기기</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>숨겨진 행 모두 표시</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>숨겨진 열 모두 표시</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>선택 영역의 숨겨진 행 표시</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>선택 영역의 숨겨진 열 표시</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>빈 행 표시</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>빈 열 표시</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>표 전치</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>선택한 셀 전치</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>소문자</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>단어 첫 글자 대문자</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>대문자 카멜 표기</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>소문자 카멜 표기</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>대문자 스네이크 표기</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>소문자 스네이크 표기</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>약어로 변환</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>정수 앞을 0으로 채우기</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>숫자 형식 변환</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>앞의 0 제거</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>선택한 셀을 임의의 정수로 채우기</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>선택한 셀을 임의의 소수(부동 소수점)로 채우기</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>소수 자릿수 설정</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>날짜/시간 형식 변환</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>선택한 셀을 현재 날짜/시간 스탬프(지금)로 채우기</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>주 셀의 내용을 선택한 모든 셀에 복사</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>선택한 셀을 계열로 채우기</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>선택한 셀을 행 방향으로 재구성</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>선택한 셀을 열 방향으로 재구성</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>선택한 셀을 가로로 합치기</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>선택한 셀을 세로로 합치기</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>선택한 셀을 가로로 합치기, 행의 나머지를 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>선택한 셀을 가로로 나누기</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>선택한 셀을 세로로 나누기</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>선택한 셀을 가로로 나누기, 행의 나머지를 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>선택한 셀의 왼쪽 부분만 유지</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>선택한 셀의 가운데 부분만 유지</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>선택한 셀의 오른쪽 부분만 유지</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>셀 내용 앞에 추가</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>셀 내용 뒤에 추가</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>선택한 셀 공백 제거</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>선택한 셀을 UUID/GUID로 채우기</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>불필요한 행과 열 삭제</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID 열 추가 또는 업데이트</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>선택한 셀 내용을 표로 구문 분석</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>새 SQL 쿼리</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>범위 선택</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>주 셀부터 다음 위치까지 선택 ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>위로 선택</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>아래로 선택</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>왼쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>오른쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>블록 단위로 위로 선택</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>블록 단위로 아래로 선택</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>블록 단위로 왼쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>블록 단위로 오른쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>열의 맨 위까지 선택(머리글 제외)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>열의 맨 아래까지 선택</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>행의 시작까지 왼쪽으로 선택(머리글 제외)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>행의 끝까지 오른쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>열 전체 선택</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>열 전체 선택(머리글 제외)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>행 전체 선택</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>행 전체 선택(머리글 제외)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>표 전체 선택</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>선택 영역을 위로 이동</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>선택 영역을 아래로 이동</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>선택 영역을 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>선택 영역을 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>선택 영역을 블록 단위로 위로 이동</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>선택 영역을 블록 단위로 아래로 이동</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>선택 영역을 블록 단위로 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>선택 영역을 블록 단위로 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>행 기준으로 선택 영역 반전(머리글 제외)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>열 기준으로 선택 영역 반전(머리글 제외)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>중복 행 선택</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>중복 열 선택</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>중복 행 선택(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>중복 열 선택(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>다음 일치 항목을 선택 영역에 추가</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>모든 일치 항목 선택</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>열려 있는 모든 파일에서 찾기/바꾸기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>다음 일치 항목 찾기</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>이전 일치 항목 찾기</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>모든 일치 항목 찾기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>다음 일치 항목 바꾸기</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>이전 일치 항목 바꾸기</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>모든 일치 항목 바꾸기</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>파일 속성 표시</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>필터 관리자 표시</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>선택한 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>선택한 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>머리글 행을 선택한 행까지로 설정</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>머리글 열을 선택한 열까지로 설정</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>머리글을 선택한 셀까지로 설정</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>머리글 행 제거</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>머리글 열 제거</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>모든 머리글 제거</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>머리글 행 및 열 고정 켜기/끄기</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>위에 새 분할 창 추가</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>아래에 새 분할 창 추가</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>왼쪽에 새 분할 창 추가</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>오른쪽에 새 분할 창 추가</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>현재 파일을 위쪽 분할 창으로 보내기</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>현재 파일을 아래쪽 분할 창으로 보내기</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>현재 파일을 왼쪽 분할 창으로 보내기</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>현재 파일을 오른쪽 분할 창으로 보내기</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>현재 분할 창 제거</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>단일 분할 창 표시</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>분할 창 2열 표시</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>분할 창 3열 표시</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>분할 창 4열 표시</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>분할 창 2행 표시</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>분할 창 3행 표시</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>위쪽 분할 창으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>아래쪽 분할 창으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>왼쪽 분할 창으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>오른쪽 분할 창으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>분할 창 1로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>분할 창 2로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>분할 창 3으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>분할 창 4로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>분할 창 5로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>분할 창 6으로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>분할 창 7로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>분할 창 8로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>분할 창 9로 이동</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>분할 창 10으로 이동</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>명령 실행기</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>파일 분석 창 열기</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>통계 - 선택한 열</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>통계 - 모든 열</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>통계 - 선택한 셀</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>통계 - 선택한 셀(열별)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>열 분석 - 선택한 열</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>열 분석 - 모든 열</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>고유 값 - 선택한 열</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>피벗 테이블 - 선택한 열</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>분산형 차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>꺾은선형 차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>히스토그램 차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>막대형 차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>원형 차트 - 선택한 열</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>열 조회</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>열 비교 및 조정</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>이름으로 열 이동</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>셀로 이동</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>파일로 이동</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>오른쪽 탭으로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>왼쪽 탭으로 전환</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>한 화면 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>한 화면 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>한 화면 왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>한 화면 오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>맨 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>맨 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>맨 왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>맨 오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>한 화면 위로 이동</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>한 화면 아래로 이동</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>한 화면 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>한 화면 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>맨 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>맨 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>선택한 하이퍼링크 열기</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>선택한 전자 메일 주소로 전자 메일 보내기</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>선택한 용어 웹 검색</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>선택한 장소를 지도에서 웹 검색</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>설정 편집</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>바로 가기 키 편집</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>파일 확장명 옵션 편집</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>플러그인 관리</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>환경 설정 파일 폴더 열기</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>응용 프로그램 데이터 폴더 열기</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>버그 신고</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>설문 조사 참여</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>일반 의견/질문</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>자습서 열기</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>자습서를 기본값으로 복원</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>변경 내역 보기</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>현재 파일을 제외한 모든 파일 닫기</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>탭 1로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>탭 2로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>탭 3으로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>탭 4로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>탭 5로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>탭 6으로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>탭 7로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>탭 8로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>탭 9로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>탭 10으로 전환</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>구분 기호를 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>인코딩을 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>구문 분석 표준을 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>파일 저장 구분 기호 설정</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>파일 저장 줄 끝 문자 설정</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>파일 저장 인코딩 설정</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>파일 저장 구문 분석 표준 설정</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>BOM 쓰기 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>후행 구분 기호 포함 저장 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>저장 시 표 전치 무시 켜기/끄기</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>기존 유니코드 파일의 BOM 정책 설정</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>새 UTF-8 파일의 BOM 정책 설정</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>새 UTF-16 및 UTF-32 파일의 BOM 정책 설정</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>외부에서 파일이 변경될 때의 동작 설정</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>외부 텍스트 편집기 설정</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>편집할 때마다 저장 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>파일 저장 시 불필요한 행/열 삭제 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>복구 스냅샷 자동 저장 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>편집 시 자동 제안 켜기/끄기</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>파일 처리 모드 설정</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>파일 새로 고침 시 정렬 및 필터 유지 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>셀 편집기 패널에서 탐색 키 입력 사용 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>대소문자 구분 정렬 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>숫자 형식 설정</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>날짜 순서 설정</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>UUID 유형 설정</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>탭 표시줄 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>사이드바 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>유틸리티 패널 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>텍스트 편집기 패널 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>데이터 분석 패널 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>콘솔 패널 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>셀 편집기 패널 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>사이드바 열린 파일 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>사이드바 폴더 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>텍스트 편집기 패널 위치 설정</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>데이터 분석 패널 위치 설정</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>콘솔 패널 위치 설정</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>스크롤 후 행에 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>스크롤 후 열에 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>공백 문자 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>세션 간 편집기 상태 유지 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>표의 최소 행 수 설정</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>표의 최소 열 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>여유 행 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>여유 열 수 설정</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>기본 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>기본 열 너비 설정</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최소 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최소 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비 설정</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>한 행 걸러 음영 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>한 열 걸러 음영 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>주 선택 셀의 행 강조 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>주 선택 셀의 열 강조 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>데이터 영역 바깥 흐리게 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>열 레이블 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>행 레이블 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>첫 행 번호 설정</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>첫 열 번호 설정</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>열을 문자로 표시 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>머리글 행 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>머리글 열 수 설정</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>머리글 행 강조 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>머리글 열 강조 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>머리글 행 고정 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>머리글 열 고정 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>분할 창 동기화 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>테마 설정</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>기본 밝은 테마 설정</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>기본 어두운 테마 설정</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>표 글꼴 설정</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>표 글꼴 크기 설정</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>텍스트 편집기 글꼴 설정</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>텍스트 편집기 글꼴 크기 설정</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>검색 엔진 설정</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>온라인 지도 설정</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>업데이트 확인 사용 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>파일을 열 때 가져온 파일 형식 감지 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>자동 맞춤 경고 표시 안 함 켜기/끄기</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>줄을 위로 이동</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>외부 텍스트 편집기에서 열기</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>줄을 아래로 이동</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>아래에 줄 삽입</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>현재 줄 선택</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>위에 줄 삽입</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>줄 삭제</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>줄 끝까지 삭제</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>단어 선택</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>줄 복제</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>모든 단어 선택</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>아래 줄과 합치기</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>줄 주석 처리</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>줄 들여쓰기</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>줄 내어쓰기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>새 필터</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>필터로 이동</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>새 쿼리</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>쿼리로 이동</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>파일/다시 불러오기</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>파일/저장 옵션</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>파일/파일 위치 정보</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>데이터/이동</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>데이터/삽입</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>데이터/삭제</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>데이터/복제</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>데이터/정렬</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>데이터/필터</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>데이터/숨기기/표시</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>데이터/전치</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>데이터/대소문자</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>데이터/숫자</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>데이터/날짜 및 시간</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>데이터/여러 셀</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>데이터/문자열 조작</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>보기/그리드 크기</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>보기/머리글</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>보기/분할 창</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>보기/표 크기</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>보기/그리드 모양</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>보기/행 및 열 레이블</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>보기/테마</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>보기/글꼴</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>SQL 필터 편집기</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>SQL 쿼리 편집기</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>열 비교 및 조정 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>A열</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>B열</translation>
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
        <translation>비교 옵션</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>대소문자 구분</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>공백 제거</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>누락된 열 추가</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>행 삭제</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>셀 선택</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>B에 셀 추가</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>B에 없는 A의 열 추가</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>B로 열 병합</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>A의 행 삭제</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>B의 행 삭제</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>A의 셀 선택</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>B의 셀 선택</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>A 열을 B로 병합</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>B 열을 A로 병합</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>대상 파일에 없는 열 추가</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>A에 셀 추가</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>A에 없는 B의 열 추가</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>A로 열 병합</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>마지막 변경 실행 취소</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>모든 변경 실행 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>A와 B 모두에 대해 파일과 열을 선택하십시오.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>열을 비교하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>비교가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>A에만 있음(%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A와 B 모두에 있음(%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B에만 있음(%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>비교가 완료되었습니다. 고유 값 %1개를 찾았습니다.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>A에만 있음(0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>A와 B 모두에 있음(0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>B에만 있음(0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>%1 열의 파일을 불러오는 중...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>%2 열의 %1을(를) 불러오는 중...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>불러오기가 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>파일을 완전히 쓸 수 없습니다(디스크가 가득 찼을 수 있음)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>콘솔 시작</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>콘솔 패널을 주 창으로 되돌리기</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>콘솔 패널을 별도 창으로 열기</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>콘솔 없음</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>콘솔 패널 닫기</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>%1 열에 머리글이 없어서 해당 셀을 &apos;%1&apos; 아래에 썼습니다.</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>다른 열의 경로가 그 아래로 이어지므로 &apos;%1&apos; 열을 &apos;%2&apos;(으)로 썼습니다.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>열 머리글 &apos;%1...&apos;의 수준이 %2개를 넘습니다.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>JSON을 내보내는 중...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>XML을 내보내는 중...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>이 원본은 표로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>이 JSON 원본을 가져오려면 약 %1의 메모리가 필요하며, 사용 가능한 %2보다 많습니다.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>JSON 원본을 구문 분석할 수 없습니다.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>JSON 원본의 중첩 수준이 가져오기에서 읽을 수 있는 최대치인 %1 수준보다 깊습니다.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>원본으로 만들어지는 표가 너무 커서 가져올 수 없습니다(%1행, %2열).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>가져온 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>XML 원본을 구문 분석할 수 없습니다: %1(%2줄, %3열).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>XML 원본의 한 요소에 특성이 %1개 있으며, 가져오기에서 만드는 열 %2개보다 많습니다(%3줄).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>XML 원본의 한 요소에 %2자 안에 특성이 %1개 있으며, 이 길이의 태그에서 가져오기가 읽는 %3개보다 많습니다(%4줄).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>XML 원본의 중첩 수준이 가져오기에서 읽을 수 있는 최대치인 %1 수준보다 깊습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>이 원본을 가져올 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>이 통합 문서를 읽을 메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>%1행 %2열의 셀에 %3 인코딩으로 나타낼 수 없는 문자가 있습니다.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>데이터 분석 패널 닫기</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>열 분석</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>고유 값</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>피벗 테이블</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>데이터 분석 패널을 주 창으로 되돌리기</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>데이터 분석 패널을 별도 창으로 열기</translation>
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
        <translation>쉼표 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>세미콜론 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>파이프 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>단위 구분 문자</translation>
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
        <translation>플러그인 카탈로그에 플러그인이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>플러그인 카탈로그 JSON이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>플러그인 카탈로그 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>호환되지 않는 플러그인 ABI</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>%1 %2 필요</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>다운로드 URL 없음</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>SHA-256 없음</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>이미 설치됨</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>설치된 버전 %1이(가) 더 최신임</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>%1에서 업데이트</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>버전 %1이(가) 이미 설치되어 있습니다. 다시 다운로드하여 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>플러그인 다운로드</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>%1 플러그인 카탈로그에서 다운로드하여 설치할 플러그인을 선택하십시오.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>플러그인 검색</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>다운로드 및 설치</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>플러그인 카탈로그를 불러오는 중...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>플러그인 카탈로그를 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>https 주소만 허용됩니다.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>카탈로그 요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>플러그인 카탈로그가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>플러그인 카탈로그를 불러오지 못했습니다. HTTP 상태 %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>플러그인 1개를 사용할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>플러그인 %1개를 사용할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>현재 이 플랫폼에서 사용할 수 있는 플러그인이 없습니다.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
기능: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>다운로드 및 설치(%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>임시 다운로드 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>선택한 플러그인을 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>%1 다운로드 중(%3개 중 %2번째)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>다운로드가 완료되었습니다. 선택한 플러그인을 설치하는 중...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>%1의 다운로드 URL이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>다운로드 파일을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>%1의 다운로드 크기가 카탈로그와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>다운로드 파일을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>%1을(를) 다운로드하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>%1을(를) 다운로드하지 못했습니다. HTTP 상태 %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>%1의 SHA-256 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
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
        <translation>&apos;%1&apos;을(를) 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>내보낼 시트가 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>출력 파일 경로가 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>내보낼 올바른 시트가 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>출력 폴더 &apos;%1&apos;을(를) 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Excel 내보내기용 임시 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel 내보내기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>시트 %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Excel 내보내기 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>파일 및 탭</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>현재 CSV 파일 미리 보기</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Excel 파일 옵션</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>날짜 자동 감지</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>%1개 행 또는 %2개 열을 넘는 파일을 내보내는 방식을 지정합니다.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>큰 파일 처리:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>별도 탭</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>저장 파일 경로:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>저장 파일 이름:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>저장 파일 경로 선택</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>현재 CSV 파일 미리 보기 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (잘림)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Excel 내보내기</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>내보내기 전에 탭 이름이 있는 파일을 하나 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>내보내기 전에 저장 파일 경로와 파일 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>다음 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Excel 내보내기 실패</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Excel 내보내기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Excel 내보내기에 실패했습니다.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Excel 내보내기에 성공했습니다. 파일 시스템에서 파일을 표시하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>표시(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>파일 표시</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>파일을 내보냈지만 파일 시스템을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>날짜 자동 감지를 사용하면 큰 파일의 Excel 내보내기가 훨씬 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>이 내보내기에는 약 %1개의 셀이 있습니다. 가장 큰 파일의 행 수는 %2개입니다. 날짜 감지를 사용한 채로 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>날짜 감지 끄기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Excel을 내보내는 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Excel 내보내기가 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Excel 파일 &apos;%1&apos;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>&apos;%1&apos;은(는) 지원되는 OpenXML Excel 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;은(는) 올바른 OpenXML Excel 통합 문서가 아닙니다. &apos;%2&apos;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>시트 %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>통합 문서 메타데이터를 구문 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>통합 문서에 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>통합 문서 관계를 구문 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>통합 문서의 공유 텍스트가 가져오기에서 읽는 양보다 많습니다(최대 %L1개 텍스트, 총 %L2자).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>공유 문자열을 구문 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>통합 문서 스타일을 구문 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>통합 문서의 압축을 풀면 %1을(를) 넘으므로 %2 크기의 파일에서 가져오기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>통합 문서 대상이 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>통합 문서 &apos;%1&apos;에 셀이 너무 많아 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>워크시트 &apos;%1&apos;에 통합 문서 관계가 없습니다.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>시트 &apos;%1&apos;이(가) 너무 커서 가져올 수 없습니다(%2행, %3열).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>워크시트 &apos;%1&apos;이(가) 시트 한계를 벗어난 셀을 참조합니다(%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>워크시트 &apos;%1&apos;을(를) 구문 분석하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1(로컬 파일)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>시트:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1(숨김)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - 포함되지 않음</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>파일 경로:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>파일 미리 보기:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>네트워크 오류가 발생했습니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>&lt;b&gt;다운로드&lt;/b&gt; 단추를 클릭하여 다운로드 페이지를 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>데이터 분석</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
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
        <translation>파일 확장명 매개 변수</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>아래에서 여러 파일 확장명의 매개 변수를 설정하십시오.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>기본 매개 변수 복원</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장명</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>줄 끝 문자</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>구문 분석 표준</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>JSON, XML 또는 Excel이 아닙니다. 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1(로컬 파일)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(저장할 수 없습니다. 파일 형식이 올바르지 않습니다.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>폴더 경로:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>파일 크기(행x열):</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>파일 처리 모드:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>머리글 행:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>머리글 열:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>자동 맞춤:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>최소 크기(px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>최대 크기(px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>첫 번호:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>숫자 형식:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>날짜 순서:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 끝 문자:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 표준:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>스트림 편집 모드</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>읽기 전용 모드</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>점 소수 구분</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>쉼표 소수 구분</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>월 일 연도</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>일 월 연도</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>연도 월 일</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(해당 없음)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1바이트</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>불러오기 매개 변수</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>저장 매개 변수</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1행 x %L2열</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>기존 파일에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>유니코드 파일에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>BOM이 있습니다.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>BOM이 없습니다.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>유니코드에만 적용됩니다.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(저장 안 됨)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1열</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>탭 이름</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Excel 내보내기에서 파일 제거</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 필터</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(묻기)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1 행</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(숨김)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>저장된 필터</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>저장된 필터를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>잘못된 SQL 필터</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>%1-%2행</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>%1-%2열</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>현재 필터</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>숨겨진 행 및 열</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>모든 필터 제거</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>필터 새로 고침</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>필터 추가</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>저장된 필터 추가</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>모든 범위 표시(숨긴 범위 목록 지우기)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>선택한 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>선택한 열 숨기기</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>숨길 범위 추가</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>위치 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>패턴 %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>대소문자 구분(alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>정규식(alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>단어 단위로 일치(alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>셀 전체 일치(alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>선택한 셀에서만 일치(alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>일치 항목 강조(alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>바꾸기 미리 보기(alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>모두 찾기</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>다음 바꾸기</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>이전 바꾸기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>닫기(esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;과(와) 일치하는 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>일치하는 항목이 0개입니다.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>파일 1개에서 일치 항목 1개를 찾았습니다:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>파일 1개에서 일치 항목 %1개를 찾았습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>파일 %2개에서 일치 항목 %1개를 찾았습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>일치 항목 %1개를 찾았습니다:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>일치 항목 %1개를 찾았습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>목록에 없는 일치 항목이 1개 더 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>목록에 없는 일치 항목이 %1개 더 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 일치 항목 1개</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - 일치 항목 %1개</numerusform>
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
        <translation>수식 관리자</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>수식</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>압축 파일 &apos;%1&apos;이(가) 불완전합니다(데이터 중간에 끝남).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>압축 파일 &apos;%1&apos;의 압축을 풀면 최소 %2이(가) 되며, &apos;%4&apos;의 여유 공간 %3보다 큽니다.</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>압축 파일 &apos;%1&apos;의 압축을 풀면 최소 %2이(가) 되며, &apos;%4&apos;의 여유 공간 %3 중 10 % 미만이 남게 됩니다.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>입력 파일 &apos;%1&apos;이(가) 없거나 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>출력 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>입력 파일 &apos;%1&apos;을(를) 열지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>쓰기용으로 gzip 파일 &apos;%1&apos;을(를) 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>입력 파일 &apos;%1&apos;을(를) 읽는 중에 실패했습니다: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>gzip 출력 &apos;%1&apos;을(를) 쓰는 중에 실패했습니다: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>gzip 출력 &apos;%1&apos;을(를) 쓰는 중에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>gzip 출력 &apos;%1&apos;을(를) 마무리하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>gzip 출력 &apos;%1&apos;을(를) 마무리하지 못했습니다(zlib 오류 %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>&apos;%1&apos;을(를) gzip 출력으로 바꾸지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>입력 gzip 파일 &apos;%1&apos;이(가) 없거나 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>&apos;%1&apos;의 압축 풀기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>읽기용으로 gzip 파일 &apos;%1&apos;을(를) 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>출력 파일 &apos;%1&apos;을(를) 열지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>압축을 푼 출력 &apos;%1&apos;을(를) 쓰는 중에 실패했습니다: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;에서 gzip 데이터를 읽는 중에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>&apos;%1&apos;의 gzip 읽기를 마무리하지 못했습니다(zlib 오류 %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>필터 보기/편집</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>필터 제거</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>숨겨진 행 또는 열 표시</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>숨겨진 열 표시</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>숨겨진 행 표시</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>필터 편집(%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1은(는) 가져오기에서 읽을 수 있는 %2보다 큽니다.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>열 파일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Excel 가져오기</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Excel 가져오기는 로컬 파일에서만 지원됩니다.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Excel 가져오기 실패</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>가져오는 중...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>JSON을 가져오는 중...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>XML을 가져오는 중...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Excel을 가져오는 중...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%2개 중 %1번째)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>다음 탭은 같은 파일에 쓰게 됩니다:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>다음 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>다음 파일이 이미 있습니다. 모두 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>덮어쓰지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>다음 원본은 JSON, XML 또는 Excel이 아니어서 가져올 수 없습니다:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>가져온 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Excel을 읽는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>가져오기 - %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>파일을 여기에
끌어다 놓으십시오.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>가져올 원본</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>표 매개 변수</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장명:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 끝 문자:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 표준:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>로컬 파일을 원래 디렉터리에 저장</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>가져오기 옵션</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>가져온 후 파일 열기</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>원래 파일 구조 유지</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>숨겨진 Excel 시트 포함</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>http 및 https 주소만 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드하는 중...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>URL 가져오기가 너무 큼</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>&quot;%1&quot;이(가) %2 한도를 넘어서 URL 가져오기를 중지했습니다.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>서버에서 %1초 동안 아무것도 보내지 않아 다운로드를 중지했습니다.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>네트워크 오류가 발생했습니다:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>원격 서버가 연결을 거부했습니다(서버가 요청을 받지 않음).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>전체 응답을 받아 처리하기 전에 원격 서버가 연결을 일찍 닫았습니다.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>원격 호스트 이름을 찾을 수 없습니다(잘못된 호스트 이름).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>원격 서버 연결 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>작업이 끝나기 전에 취소되었습니다.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 핸드셰이크에 실패하여 암호화된 채널을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>네트워크 연결이 끊겨 연결이 중단되었습니다. 그러나 시스템이 다른 액세스 지점으로 로밍을 시작했습니다. 요청을 다시 보내야 하며 연결이 다시 설정되는 즉시 처리됩니다.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>네트워크 연결이 끊겼거나 네트워크를 시작하지 못해 연결이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>플랫폼 정책에 따라 현재 백그라운드 요청이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>리디렉션을 따라가는 중에 최대 한도에 도달했습니다. 한도는 기본적으로 50으로 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>리디렉션을 따라가는 중에 네트워크 액세스 API가 암호화된 프로토콜(https)에서 암호화되지 않은 프로토콜(http)로의 리디렉션을 감지했습니다</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>프록시 서버가 연결을 거부했습니다(프록시 서버가 요청을 받지 않음).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>전체 응답을 받아 처리하기 전에 프록시 서버가 연결을 일찍 닫았습니다.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>프록시 호스트 이름을 찾을 수 없습니다(잘못된 프록시 호스트 이름).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>프록시 연결 시간이 초과되었거나 프록시가 보낸 요청에 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>프록시에서 요청을 처리하려면 인증이 필요하지만 제공된 자격 증명(있는 경우)을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>원격 콘텐츠에 대한 액세스가 거부되었습니다(HTTP 오류 403과 유사).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>원격 콘텐츠에 대해 요청한 작업이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>서버에서 원격 콘텐츠를 찾을 수 없습니다(HTTP 오류 404와 유사).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>원격 서버에서 콘텐츠를 제공하려면 인증이 필요하지만 제공된 자격 증명(있는 경우)을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>요청을 다시 보내야 했지만 업로드 데이터를 다시 읽을 수 없는 등의 이유로 실패했습니다.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>리소스의 현재 상태와 충돌하여 요청을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>요청한 리소스를 서버에서 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>프로토콜을 알 수 없어 네트워크 액세스 API에서 요청을 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>이 프로토콜에서는 요청한 작업이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>서버에 예기치 않은 상황이 발생하여 요청을 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>서버가 요청을 처리하는 데 필요한 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>서버가 지금은 요청을 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>네트워크와 관련된 알 수 없는 오류가 감지되었습니다.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>프록시와 관련된 알 수 없는 오류가 감지되었습니다.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>원격 콘텐츠와 관련된 알 수 없는 오류가 감지되었습니다.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>프로토콜 오류가 감지되었습니다(구문 분석 오류, 잘못되었거나 예기치 않은 응답 등).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>서버 응답과 관련된 알 수 없는 오류가 감지되었습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;과(와) 일치하는 선택 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># 기록할 수 있는 명령이 캡처되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>%1 행이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>%1 열이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>활성 표가 없습니다.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>셀을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>무한 범위가 아닌 셀 하나를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>올바른 셀을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>열을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>범위가 아닌 열 하나를 입력하십시오.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>따옴표로 묶은 열 이름 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>열 문자 또는 따옴표로 묶은 열 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>열 번호 또는 따옴표로 묶은 열 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>열을 하나 이상 입력하십시오.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>쉼표 사이에 빈 열이 있습니다.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>선택한 열이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>플러그인 실행기 쿼리 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>플러그인 실행기 쿼리가 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>올바른 플러그인 실행기 쿼리가 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>이 파일에는 이진 데이터가 들어 있는 것 같습니다.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

CSV로 열면 읽을 수 없는 내용이 표시될 수 있습니다. 저장하면 원본 파일이 변경되거나 손상될 수 있습니다.

그래도 여시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>그래도 열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>%1 파일인 것 같습니다.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>가져오시겠습니까?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>다음 파일을 가져올 수 있습니다.
가져오시겠습니까?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>가져오지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>이 파일은 열 비교 및 조정에서 열려 있습니다. 파일을 닫으면 해당 창에서 제거됩니다.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>저장 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>병합이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>파일 이동</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>파일이 없습니다. 먼저 저장하십시오.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>%1에서 원본 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>해당 위치에 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>덮어쓰지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>파일을 이동할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>스트림 편집 모드</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>읽기 전용 모드</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>편집 모드에는 약 %1MB가 필요합니다.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>사용 가능한 메모리는 %3MB뿐입니다.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>다른 모드로 여시겠습니까?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>스트림 편집 모드: 필요: %1MB. 남는 메모리: %2MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>읽기 전용 모드: 필요: %1MB. 남는 메모리: %2MB</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1에는 약 %2MB가 필요합니다.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>사용 가능한 메모리는 %1MB뿐입니다.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>읽기 전용 모드로 여시겠습니까?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>필요: %1MB. 남는 메모리: %2MB</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>어떤 모드로도 열기에 메모리가 부족할 수 있습니다.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>먼저 다른 파일이나 앱을 닫는 것이 좋습니다.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>편집 모드: 필요: %1MB. 메모리 초과: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>스트림 편집 모드: 필요: %1MB. 메모리 초과: %2MB
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>읽기 전용 모드: 필요: %1MB. 메모리 초과: %2MB</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>스트림 편집 모드(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>읽기 전용 모드(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>편집 모드(&amp;E)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>이 파일은 더 이상 존재하지 않습니다.
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>큰 파일입니다.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>불러오는 데 시간이 걸릴 수 있습니다.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>내보내기 창을 여시겠습니까?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>불러오는 데 시간이 걸리고 용지가 많이 사용될 수 있습니다.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>인쇄 창을 여시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>열지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1이(가) 이미 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>%1 폴더는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>폴더 이름을 바꿀 수 없습니다.

폴더: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>파일 이름을 바꿀 수 없습니다.

파일: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
이유: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

파일: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>폴더가 읽기 전용이어서 파일을 안전하게 바꿀 수 없습니다. 다른 위치에 저장하십시오.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 파일 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 파일 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>확장명 없음 (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1이(가) 다른 탭에서 열려 있습니다.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>이 파일에 덮어쓰면 해당 탭이 닫힙니다.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>셀 1개에 줄 바꿈이 들어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>셀 %1개에 줄 바꿈이 들어 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>&lt;b&gt;구분 기호만&lt;/b&gt;으로 저장할 수 없습니다.&lt;br&gt;&lt;br&gt;%1 다음 중 하나를 선택할 수 있습니다.&lt;br&gt;&lt;br&gt;- 구문 분석 표준 변경&lt;br&gt;- 줄 바꿈 바꾸기&lt;br&gt;- 줄 바꿈 제거&lt;br&gt;- 취소&lt;br&gt;&lt;br&gt;어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>줄 바꿈을 다음으로 바꾸기:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>사용자 지정 줄 바꿈 대체 문자:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>다른 구문 분석 표준 선택:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>모두 따옴표로 묶기</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>최소 따옴표</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>이 파일이 외부에서 변경되었습니다.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>이 파일이 외부에서 변경되었지만 </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>저장하지 않은 변경 내용이 있습니다.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>파일을 다시 불러오시겠습니까, 아니면 외부 변경 내용을 무시하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>다시 불러오지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>무시(&amp;I)</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>이 파일이 다른 프로그램에 의해 삭제되었거나 이동되었습니다.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>변경 내용은 아직 열려 있습니다. 다른 파일에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>나중에(&amp;L)</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>이 스트림 편집 파일이 외부에서 변경되었지만 </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>변경 내용을 다른 파일에 저장하시겠습니까, 아니면 파일을 다시 불러오고 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>스트림 편집 파일이 외부에서 변경되었습니다. 다시 불러오는 중...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>구분 기호 명령:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>인코딩 명령:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>필터 명령:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>표 크기 명령:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 필터</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1 행</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>실행기 호스트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>ID가 &quot;%1&quot;인 플러그인 실행기 쿼리가 없습니다.</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>셀 변경이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>셀 값을 적용하는 중...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>자동으로 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>어떻게 할지 묻습니다.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>무시합니다(아무것도 하지 않음).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>월 일 연도</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>일 월 연도</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>연도 월 일</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>점 소수 구분</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>쉼표 소수 구분</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>사용자 지정 도메인 입력</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>외부에서 파일이 변경될 때의 동작:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>날짜 순서:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>숫자 형식:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>파일 처리 모드:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>임의(v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>시간 순서(v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>UUID 유형 선택:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>글꼴 선택:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>텍스트 편집기 글꼴 선택:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>지도 도메인 선택:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>검색 엔진 도메인 선택:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>%1과(와) 같은 웹 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>사용자 지정 지도 도메인 입력:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>예: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 리소스/매개 변수 키 부분을 포함할 수 있습니다. 예: &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; 스키마 부분(&lt;b&gt;https://&lt;/b&gt;)과 웹 호스트 접두사(&lt;b&gt;www.&lt;/b&gt;)는 선택적으로 포함할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>사용자 지정 검색 엔진 도메인 입력:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>예:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; 리소스/매개 변수 키 부분을 포함할 수 있습니다. 예: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;포함하지 않으면 &lt;b&gt;/search?q=&lt;/b&gt;로 간주됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;스키마 부분(&lt;b&gt;https://&lt;/b&gt;)과 웹 호스트 접두사(&lt;b&gt;www.&lt;/b&gt;)는 선택적으로 포함할 수 있습니다.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>머리글 행을 포함하시겠습니까?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>머리글 포함</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>머리글 제외</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>머리글 행을 어떻게 처리하시겠습니까?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>파일에 머리글 행이 여러 개 있습니다. Markdown에서는 머리글 행을 하나만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>마지막 머리글 행만 사용</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>머리글 없는 표 만들기</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>예: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>예: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>예: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>예: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>사용자 지정 형식</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>예: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>안내:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• 예제 날짜/시간은 현재 시각인 %1입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• 연도: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• 월: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• 일: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• 시: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24시간제 전용), &lt;b&gt;HH&lt;/b&gt; (05, 24시간제 전용)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• 분: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• 초: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• 오전/오후: &lt;b&gt;AP&lt;/b&gt; 또는 &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; 또는 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;구문 분석하지 않을 텍스트는 큰따옴표로 묶으십시오. 이스케이프 문자는 \입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 예: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>자동 감지된 형식</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>예: 2020-04-10T08:57:02Z (T와 Z는 선택 사항, 밀리초 허용)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>변환할 원래 형식 선택:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>자동 감지된 형식을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>현재 날짜 형식 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 밀리초: &lt;b&gt;z&lt;/b&gt; 또는 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>변환할 대상 형식 선택:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>사용자 지정 형식을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>예: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>새 날짜 형식 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• 소수 초: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>예: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>예: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>현재 날짜/시간 형식 선택:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>날짜/시간 형식 입력:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>예: 42137.24 또는 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>예: 42137,24 또는 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(숫자가 현재 반대 형식이라고 가정합니다.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>내보낼 파일 선택:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>현재 파일</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>열려 있는 모든 파일</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>내보낼 형식 선택:</translation>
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
        <translation>파일을 저장할 위치 선택:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>파일을 저장할 위치 선택:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>원래 폴더</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>원래 폴더</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>JSON 파일 (*.json);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>XML 파일 (*.xml);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>저장하지 않은 파일 내보내기</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>다음 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>다음 파일이 이미 있습니다. 모두 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>내보내기 전에 파일이 닫혔습니다.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>내보내기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>다음 파일은 같은 파일로 내보내지므로 아무것도 내보내지 않았습니다:</translation>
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
        <translation>%1 -&gt; %2 실패: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>다음 내보내기를 완료했습니다:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>내보내기 미완료</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>일부 내보내기를 수행하지 못했습니다:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>내보낸 파일을 파일 시스템에서 표시합니다.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>구분 기호는 하나 이상의 문자일 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;구분 기호를 사용하지 않으려면 Enter 키를 누르십시오. 모든 데이터가 0열에 표시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;탭을 사용하려면 &lt;b&gt;\t&lt;/b&gt; 또는 &lt;b&gt;tab&lt;/b&gt;을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;공백을 사용하려면 공백 문자나 &lt;b&gt;\s&lt;/b&gt; 또는 &lt;b&gt;space&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>구분 기호 설정:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>인코딩 설정:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>줄 끝 문자 설정:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>구문 분석 옵션 선택:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>폴더 닫기:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>파일로 이동:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>최근 파일 열기:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>파일 이름 바꾸기:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>파일 이름을 바꿀 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>폴더 이름 바꾸기:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>해당 위치에 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>복제 파일 이름:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>원본과 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>파일을 복사할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>모든 셀에 같은 텍스트.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>셀마다 다른 텍스트.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>예: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>표준(대문자)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>예: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>중괄호</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>예: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>중괄호(대문자)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>예: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>뒤에 추가 옵션 선택:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>앞에 추가 옵션 선택:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>다음 텍스트를 뒤에 추가:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>다음 텍스트를 앞에 추가:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>텍스트는 공백으로 구분하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;공백이 포함된 텍스트는 큰따옴표로 묶으십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;큰따옴표가 포함된 텍스트는 이스케이프 문자로 \를 사용하십시오(예: \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;숫자의 경우 첫 번째 숫자는 첫 값이고 두 번째 숫자는 간격입니다.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>다음 계열을 뒤에 추가:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>다음 계열을 앞에 추가:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>선택한 셀을 계열로 채우기:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>형식 선택:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• 0.0~1.0을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• 숫자 하나를 입력하면 0.0부터 그 숫자까지의 범위가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 범위: 최솟값과 최댓값을 &lt;b&gt;-&lt;/b&gt;로 구분합니다. 예: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 개별 값: 쉼표나 공백으로 구분합니다. 예: &lt;b&gt;1.2,3.6,5&lt;/b&gt; 또는 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 범위를 여러 개 지정할 수 있습니다. 예: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• 범위와 개별 값을 섞을 수 없습니다. 섞으면 개별 값은 무시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• 0~100을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• 숫자 하나를 입력하면 0부터 그 숫자까지의 범위가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 범위: 최솟값과 최댓값을 &lt;b&gt;-&lt;/b&gt;로 구분합니다. 예: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 개별 값: 쉼표나 공백으로 구분합니다. 예: &lt;b&gt;1,3,5&lt;/b&gt; 또는 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 범위와 개별 값을 섞을 수 있습니다. 예: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• 범위를 여러 개 지정할 수도 있습니다. 예: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• 숫자는 균등 분포에 따라 결정됩니다.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>선택할 범위 또는 값 입력:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>첫 ID 번호:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>정수여야 합니다.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>전체 자릿수:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>0에서 %1 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(선택한 행 또는 열 없음)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>패턴 필터</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>%1 필터 패턴, 와일드카드, 비교 또는 정규식을 사용하십시오.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>마지막 머리글 행의 열 이름으로 SQL WHERE 절을 사용하십시오.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>저장된 필터 구문:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>필터 구문:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 또는 &lt;b&gt;G&lt;/b&gt; -&gt; G열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; 또는 &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; 이름이 last_name인 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 또는 &lt;b&gt;r25&lt;/b&gt; -&gt; 25행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; 또는 &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 또는 &lt;b&gt;row25&lt;/b&gt; -&gt; 25행</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>필터링할 열 또는 행:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>필터 문자열 중 하나와 일치하는 %1만 표시합니다.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt;는 와일드카드 문자입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;abc*&lt;/b&gt;는 &lt;b&gt;abcdef&lt;/b&gt;와 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt;와 &lt;b&gt;&amp;&lt;/b&gt;는 OR 및 AND 연산자입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt;는 &lt;b&gt;def123abc&lt;/b&gt; 또는 &lt;b&gt;ghi&lt;/b&gt;와 일치하지만 &lt;b&gt;abc&lt;/b&gt; 또는 &lt;b&gt;def&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;(NOT)는 조건을 충족하지 않는 구문만 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;!*abc*&lt;/b&gt;는 &lt;b&gt;def&lt;/b&gt;와 일치하지만 &lt;b&gt;abcdef&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt;와 &lt;b&gt;&amp;gt;&lt;/b&gt;는 LESS THAN(미만) 및 GREATER THAN(초과)입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;&amp;lt;50&lt;/b&gt;은 &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt;와 &lt;b&gt;&amp;gt;=&lt;/b&gt;는 LESS THAN OR EQUAL(이하) 및 GREATER THAN OR EQUAL(이상)입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;&amp;lt;=50&lt;/b&gt;은 &lt;b&gt;50&lt;/b&gt; 및 &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 숫자 뒤의 &lt;b&gt;+&lt;/b&gt;와 &lt;b&gt;-&lt;/b&gt;도 LESS THAN OR EQUAL(이하) 및 GREATER THAN OR EQUAL(이상)입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;50+&lt;/b&gt;는 &lt;b&gt;50&lt;/b&gt; 및 &lt;b&gt;70&lt;/b&gt;과 일치하지만 &lt;b&gt;30&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 두 숫자 사이의 &lt;b&gt;-&lt;/b&gt;는 두 숫자 사이(BETWEEN, 경계 포함)의 숫자와 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;0-10&lt;/b&gt;은 &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, &lt;b&gt;10&lt;/b&gt;과 일치하지만 &lt;b&gt;12&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• 패턴 시작 부분의 접두사 플래그:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: 대소문자 구분</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: 정규식</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: 셀 부분 일치(&apos;*&apos;로 둘러쌀 필요 없음)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;플래그는 순서에 관계없이 조합할 수 있습니다. 플래그 뒤에는 공백이 있어야 합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;예: &lt;b&gt;/c Red&lt;/b&gt; 또는 &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 첫 문자가 &lt;b&gt;#&lt;/b&gt;이면 정규식을 사용하며 위의 구문은 모두 무시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt;는 이스케이프 문자입니다. 위의 문자와 일치시키려면 사용하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; 또는 &lt;b&gt;\#&lt;/b&gt;). 첫 문자가 슬래시일 때 슬래시와 일치시키려면 &lt;b&gt;\/&lt;/b&gt;를 사용하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;참고: &lt;b&gt;#&lt;/b&gt;은 첫 문자일 때만 이스케이프하면 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;&lt;b&gt;/c&lt;/b&gt;를 사용하지 않으면 대소문자를 구분하지 않고 일치시킵니다. &lt;b&gt;#&lt;/b&gt; 정규식은 대소문자를 구분합니다.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>%1의 필터 보기/편집:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25행</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>열 또는 행:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>새 필터 추가</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>필터 보기/편집:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>필터 지우기:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>WHERE 조건을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 마지막 머리글 행의 열 이름을 사용하십시오. 공백이 있는 이름은 &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;처럼 따옴표로 묶으십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 지원되는 구문: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 예: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>빠른 SQL 필터:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>행 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>행 </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>열 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>열 </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; 또는 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 1-5행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 또는 &lt;b&gt;A&lt;/b&gt; -&gt; A열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 1-5행, A-C열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; 또는 &lt;b&gt;column 8&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; 또는 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 3-9열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 1-5행, 2-3열</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>숨길 행/열:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>숨길 열:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>숨길 행:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 1, 3, 5-7행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; A-E열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; A, C, E-G열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; 또는 &lt;b&gt;column 8&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; 또는 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 3-9열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 또는 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 1, 3, 5-7열</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(선택한 행 없음)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(행 범위만 입력하십시오)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(선택한 열 없음)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(열 범위만 입력하십시오)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(&quot;%1&quot;을(를) 읽을 수 없음)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25행, 현재 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 또는 &lt;b&gt;8A&lt;/b&gt; -&gt; 8행, A열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 또는 &lt;b&gt;r25&lt;/b&gt; 또는 &lt;b&gt;row25&lt;/b&gt; -&gt; 25행, 현재 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 8열, 현재 행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; 또는 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 25행, 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; 또는 &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; 5행, 이름이 last_name인 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 또는 &lt;b&gt;row 7&lt;/b&gt; -&gt; 7행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; 또는 &lt;b&gt;r7&lt;/b&gt; -&gt; 7행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; 또는 &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; 5행, 이름이 last_name인 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; 또는 &lt;b&gt;7-25&lt;/b&gt; -&gt; 7-25행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; A열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; 또는 &lt;b&gt;7A&lt;/b&gt; -&gt; A7 셀</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; A-C열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; 7-9행, A-C열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; 3-7행, B-E열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; 여러 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; 또는 &lt;b&gt;A-cinf&lt;/b&gt; -&gt; 무한 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; 3열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; 7행, 3열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; 3-5열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; 7-9행, 3-5열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; r3c2-r7c5와 같음</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; 여러 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; 또는 &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; 무한 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; 현재 주 셀</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; 행과 열을 끝까지 확장</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; 행을 끝까지 확장</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; 열을 끝까지 확장</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• 위치는 대소문자를 구분하지 않습니다. 열 이름에는 큰따옴표나 작은따옴표를 사용하십시오. m, inf, rinf, cinf는 대소문자와 관계없이 예약어입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• 여러 범위는 쉼표로 구분하십시오. 큰따옴표나 작은따옴표로 묶은 열 이름 안의 쉼표는 허용됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; 또는 &lt;b&gt;a&lt;/b&gt; -&gt; A열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; 또는 &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; 열 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; 또는 &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; 열 범위</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; 이름으로 여러 열 지정</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(선택한 범위 없음)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>구분 문자 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• 여러 문자를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• 구분 문자를 사용하지 않으려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• 줄 바꿈은 &lt;b&gt;\n&lt;/b&gt;을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 탭은 &lt;b&gt;\t&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• 여러 문자일 수 있습니다.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>빈 셀에도 구분 문자를 넣으시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>선택한 빈 셀이 있는 곳에도 구분 문자를 유지합니다.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>합친 값을 만들 때 선택한 빈 셀을 건너뜁니다.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>인덱스와 문자 수 입력:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>인덱스 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 처음 4자를 유지하려면 &lt;b&gt;4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 마지막 4자를 제외한 모두를 유지하려면 &lt;b&gt;-4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 마지막 4자를 유지하려면 &lt;b&gt;4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 처음 4자를 제외한 모두를 유지하려면 &lt;b&gt;-4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>숫자는 공백으로 구분하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;인덱스:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• 양수는 왼쪽부터의 인덱스입니다(첫 문자의 인덱스는 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• 음수는 오른쪽부터의 인덱스입니다(마지막 문자의 인덱스는 -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;문자 수:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• 양수는 인덱스 오른쪽의 문자를 유지합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• 음수는 인덱스 왼쪽의 문자를 유지합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 예: &lt;b&gt;2 5&lt;/b&gt; 입력 -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt;이 &lt;b&gt;rem I&lt;/b&gt;가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 예: &lt;b&gt;-5 3&lt;/b&gt; 입력 -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt;이 &lt;b&gt;Ips&lt;/b&gt;가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 예: &lt;b&gt;7 -4&lt;/b&gt; 입력 -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt;이 &lt;b&gt;em I&lt;/b&gt;가 됩니다.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>올바른 인덱스 하나를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>인덱스와 문자 수, 두 숫자를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>셀 내용을 복제할 위치:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>열 수:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>행 수:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>열 수:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>1에서 %1 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(현재 파일)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>파일을 열 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>데이터를 조회할 파일 선택:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>현재 파일을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>원본 키 열 입력:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>선택한 열을 사용하려면 비워 두고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>원본 값 열 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;키 열을 제외한 모든 열을 사용하려면 *를 입력하십시오.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>데이터를 쓸 파일 선택:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>대상 키 열 입력:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>대상 값 열 입력:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>키 열 다음의 첫 번째 열을 사용하려면 비워 두고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>새 열을 삽입하시겠습니까, 아니면 기존 열을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>새 열 삽입</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>기존 열 덮어쓰기</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>키가 일치하지 않는 셀의 값 입력:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>비워 두려면 입력하지 않고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>셀로 이동:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>선택할 끝 셀:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>이동할 셀:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;또는 Shift+왼쪽 클릭으로 셀을 다른 위치로 끌어 놓을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>다음 열의 왼쪽으로 이동:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>다음 행의 위로 이동:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>열로 이동:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>열 이름 입력:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>범위 선택:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>%1에서 %2 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>선택한 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>선택한 열 너비 설정</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>행 높이가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>열 너비가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>기본 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>기본 열 너비 설정</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>표의 최소 열 수:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>표의 최소 행 수:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>여유 열 수:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>여유 행 수:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>표 글꼴 크기(정수):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>텍스트 편집기 글꼴 크기(정수):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>소수 자릿수:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>머리글 열 수:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>머리글 행 수:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>첫 열 번호:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>양수, 음수 또는 0일 수 있습니다.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>첫 행 번호:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>기본 열 너비 설정:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>기본 행 높이 설정:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>최대 열 너비 설정:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>최대 열 너비가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>최대 행 높이 설정:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>최대 행 높이가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>최소 열 너비 설정:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>최소 열 너비가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최소 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>최소 행 높이 설정:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>최소 행 높이가 올바르지 않습니다. 1에서 %1 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최소 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>선택한 열 너비 설정:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>선택한 행 높이 설정:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>저장된 필터 없음</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(묻기)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>저장된 필터 적용</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>잘못된 SQL 필터</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>이 저장된 필터를 실행할 행 또는 열을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>행 또는 열을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;필터를 실행할 때 위치를 물으려면 비워 두십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;예:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>저장된 필터 실행 위치:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>저장된 필터 위치:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(실행할 때 위치를 묻습니다)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>이 저장된 필터를 실행하면 필터 문자열 중 하나와 일치하는 행 또는 열만 표시합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt;는 와일드카드 문자입니다. 예: &lt;b&gt;abc*&lt;/b&gt;는 &lt;b&gt;abcdef&lt;/b&gt;와 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt;와 &lt;b&gt;&amp;&lt;/b&gt;는 OR 및 AND 연산자입니다. 예: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt;는 &lt;b&gt;def123abc&lt;/b&gt; 또는 &lt;b&gt;ghi&lt;/b&gt;와 일치하지만 &lt;b&gt;abc&lt;/b&gt; 또는 &lt;b&gt;def&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;(NOT)는 조건을 충족하지 않는 구문만 일치합니다. 예: &lt;b&gt;!*abc*&lt;/b&gt;는 &lt;b&gt;def&lt;/b&gt;와 일치하지만 &lt;b&gt;abcdef&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt;와 &lt;b&gt;&amp;gt;&lt;/b&gt;는 LESS THAN(미만) 및 GREATER THAN(초과)입니다. 예: &lt;b&gt;&amp;lt;50&lt;/b&gt;은 &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt;와 &lt;b&gt;&amp;gt;=&lt;/b&gt;는 LESS THAN OR EQUAL(이하) 및 GREATER THAN OR EQUAL(이상)입니다. 예: &lt;b&gt;&amp;lt;=50&lt;/b&gt;은 &lt;b&gt;50&lt;/b&gt; 및 &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 숫자 뒤의 &lt;b&gt;+&lt;/b&gt;와 &lt;b&gt;-&lt;/b&gt;도 LESS THAN OR EQUAL(이하) 및 GREATER THAN OR EQUAL(이상)입니다. 예: &lt;b&gt;50+&lt;/b&gt;는 &lt;b&gt;50&lt;/b&gt; 및 &lt;b&gt;70&lt;/b&gt;과 일치하지만 &lt;b&gt;30&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 두 숫자 사이의 &lt;b&gt;-&lt;/b&gt;는 두 숫자 사이(BETWEEN, 경계 포함)의 숫자와 일치합니다. 예: &lt;b&gt;0-10&lt;/b&gt;은 &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, &lt;b&gt;10&lt;/b&gt;과 일치하지만 &lt;b&gt;12&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• 접두사 플래그로 일치 방식을 바꿀 수 있습니다. &lt;b&gt;/c&lt;/b&gt;는 대소문자를 구분하고, &lt;b&gt;/r&lt;/b&gt;은 정규식을 사용하며, &lt;b&gt;/p&lt;/b&gt;는 셀의 어느 위치에서나 일치합니다. 순서에 관계없이 조합할 수 있습니다. 플래그 뒤에는 &lt;b&gt;/c Red&lt;/b&gt; 또는 &lt;b&gt;/rp Cat&lt;/b&gt;처럼 공백이 있어야 합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 첫 문자가 &lt;b&gt;#&lt;/b&gt;이면 이전처럼 정규식을 사용하며 위의 구문은 모두 무시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt;는 이스케이프 문자입니다. 위의 문자와 일치시키려면 사용하십시오(예: &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; 또는 &lt;b&gt;\#&lt;/b&gt;). 첫 문자가 슬래시일 때 슬래시와 일치시키려면 &lt;b&gt;\/&lt;/b&gt;를 사용하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;참고: &lt;b&gt;#&lt;/b&gt;은 첫 문자일 때만 이스케이프하면 됩니다. &lt;b&gt;/&lt;/b&gt;는 첫 문자이면서 &lt;b&gt;/c Red&lt;/b&gt;처럼 플래그로 읽힐 경우에만 이스케이프하면 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;&lt;b&gt;/c&lt;/b&gt;를 사용하지 않으면 대소문자를 구분하지 않고 일치시킵니다. &lt;b&gt;#&lt;/b&gt; 정규식은 이전처럼 대소문자를 구분합니다.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>저장된 필터 패턴:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>이 필터를 연 대상 표가 닫혔습니다.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>필터링할 표를 여십시오.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>SQL 필터를 적용하는 중...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>필터를 저장했습니다.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>%1에 필터를 적용했습니다.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• 예: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; 또는 &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• 탭을 사용하려면 Enter 키를 누르거나 &lt;b&gt;\t&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>분할 옵션 선택:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>구분 기호로 분할</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>인덱스로 분할</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>구분 기호 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• 구분 기호를 사용하지 않으려면 Enter 키를 누르십시오. 문자마다 분리됩니다.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• 숫자는 공백으로 구분하십시오.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>인덱스 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;예: &lt;b&gt;2 4 -3&lt;/b&gt; 입력 -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt;이 &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;이 됩니다.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>올바른 인덱스를 하나 이상 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>행 수(또는 열 수 - 아래 예 참조):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>열 수(또는 행 수 - 아래 예 참조):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 또는 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8행</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(모양이 정의되지 않음)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>구문 분석 형식 선택:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>형식 자동 감지</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>구분 기호</translation>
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
        <translation>삽입하시겠습니까, 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>새 열 삽입</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>기존 데이터 덮어쓰기</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>붙여넣기 형식 선택:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>표(빈 셀 건너뛰기)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>일반 텍스트(단일 열)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>테마 선택:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>기본 밝은 테마:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>기본 어두운 테마:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>빈 셀을 확인하는 중...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>새 파일:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>새 폴더:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>해당 위치에 파일 또는 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>열 파일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>표 파일 (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>%1 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>삭제 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>파일을 삭제할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>찾는 중...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>응용 프로그램 데이터 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>응용 프로그램 데이터 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>응용 프로그램 데이터 폴더를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>기존 유니코드 파일의 BOM 정책:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>기존 BOM 상태 유지</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>항상 BOM 쓰기</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM 쓰지 않음</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM 쓰기</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM 쓰지 않음</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>도킹</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>분리</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>새 UTF-8 파일의 BOM 정책:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>새 UTF-16 및 UTF-32 파일의 BOM 정책:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>콘솔 패널 위치:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>데이터 분석 패널 위치:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>텍스트 편집기 패널 위치:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>DAP 사용</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>PyCharm 디버그 서버 사용</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>디버깅 설정</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>디버그 설정:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>선택한 터미널 명령에 구문이 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>터미널을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>터미널에서 다른 명령을 실행하고 있습니다.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>파일 %2개에서 %1개 항목을 바꾸시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>바꾸지 않음</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>스크립트 편집을 준비하는 중...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>스크립트 작업 페이로드가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>활성 표가 없습니다.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>활성 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>스크립트 실행</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>다른 셀 작업이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>스크립트가 열려 있지 않은 실행 취소 그룹을 종료했습니다.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>플러그인 쓰기 페이로드가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>스크립트 명령 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>스크립트 명령 페이로드에 명령 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>알 수 없는 스크립트 명령: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>실행기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>명령이 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>스크립트 편집이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>스크립트 실행: 행/열 크기 조정</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>스크립트 필터 작업 페이로드가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>스크립트 필터 작업이 현재 표 상태에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>스크립트 실행 취소 그룹이 이미 활성 상태입니다.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>%1의 값은 true 또는 false여야 합니다.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>%1의 값은 %2 이상의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>%1의 값은 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>설정에 액세스하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>스크립트 설정 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>알 수 없는 스크립트 설정: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>알 수 없는 스크립트 설정 작업입니다.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>알 수 없는 인코딩입니다.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>알 수 없는 구문 분석 표준입니다.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>알 수 없는 줄 끝 문자입니다.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>알 수 없는 날짜 순서입니다.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>알 수 없는 파일 처리 모드입니다.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>알 수 없는 숫자 형식입니다.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>지원되지 않는 표 설정입니다.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>알 수 없는 BOM 정책입니다.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>알 수 없는 언어입니다.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>알 수 없는 새로 고침 동작입니다.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>알 수 없는 UUID 유형입니다.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>알 수 없는 글꼴: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>알 수 없는 테마: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>알 수 없는 패널 위치입니다.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>병합 결과를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>병합으로 표를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>병합 결과를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>병합된 표를 여는 중...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>외부 텍스트 편집기 &quot;%1&quot;을(를) 시작할 수 없습니다. &quot;외부 텍스트 편집기&quot; 설정에서 다른 편집기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>매크로 기록 중지</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>매크로 기록</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>현재 매크로 기록을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>기록 중지</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>기록 계속</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>매크로 기록 중지 명령을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>파일 분석 - %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>사이드바 열기 또는 닫기(%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>파일 속성 열기 또는 닫기(%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>SQL 쿼리를 실행하는 중...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>스트림 편집</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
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
        <translation>필터: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>구분 기호: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>구분 기호(불러오기, 저장): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>전치됨</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>합계: -      평균: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>합계: ...    평균: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">선택: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">셀</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">셀</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">선택: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>선택: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>셀 길이: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>기록 중...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>스크립트 open_table 작업에 filepath가 없습니다.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>set_values entries 배열에는 개체가 들어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>지원되지 않는 스크립트 작업: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>&quot;%1&quot; 스크립트 명령을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>&quot;%1&quot; 스크립트 작업이 현재 표 상태에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>스크립트 sort_data 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>스크립트 sort 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>스크립트 복제 방향이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>스크립트 줄 끝 문자 유형이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>스크립트 인코딩 유형이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>스크립트 구문 분석 표준이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>스크립트 크기 조정 작업 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>스크립트 선택 영역의 주 셀이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>스크립트 선택 영역의 주 셀은 셀 하나를 가리켜야 합니다.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>스크립트 선택 영역의 주 셀이 선택 영역 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>내부 스크립트 범위 오류입니다.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>스크립트 작업 &quot;%1&quot;의 &quot;%2&quot; 페이로드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>저장 옵션</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>파일 위치 정보</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>데이터(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>복제(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>정렬(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>필터(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>숨기기/표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>전치(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>대소문자(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>숫자(&amp;N)</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>여러 셀(&amp;L)</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>문자열 조작(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>찾기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>표 크기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>그리드 크기(&amp;G)</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>그리드 모양</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>행 및 열 레이블</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>머리글(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>분할 창(&amp;P)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>이동(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>환경 설정(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>문의하기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1행</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1행</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1열</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1열</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>셀 %1개</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>셀 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>선택: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>선택: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>파일 병합 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>병합할 파일</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>병합 옵션</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>출력 미리 보기</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>병합 구성을 시작하려면 파일을 두 개 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>병합을 취소하는 중...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>열(키 열 선택)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>강조 표시된 열은 선택한 파일에 있는 열입니다. 파일 간에 일치하는 레코드를 식별하는 열을 선택하십시오.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>레코드 선택</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>병합 결과에 나타날 키 레코드를 지정합니다. 키 열을 하나 이상 선택해야 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>합집합</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>선택한 파일 중 하나에라도 키가 있는 모든 레코드를 포함합니다.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>교집합</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>선택한 모든 파일에 키가 있는 레코드만 포함합니다.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>행 순서</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>나열된 파일 순서</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>열 충돌</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>이름이 같은 키가 아닌 열을 처리하는 방식을 지정합니다. 키 열을 하나 이상 선택해야 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>모든 열 포함</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>원본 열을 모두 유지하고 파일 레이블을 추가하여 중복된 열 이름을 구분합니다.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>결합</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>이름이 같은 열을 하나의 출력 열로 병합하고 비어 있지 않은 텍스트 값을 연결합니다.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>하나 선택</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>이름이 같은 열을 하나의 출력 열로 병합하고 선택한 규칙에 따라 비어 있지 않은 값 하나를 사용합니다.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>숫자 특수 처리</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>충돌하는 값이 모두 숫자이면 텍스트 처리 대신 선택한 숫자 계산으로 결합합니다.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>원래 열 이름 앞에 파일 레이블을 붙입니다.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>원래 열 이름 뒤에 파일 레이블을 붙입니다.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>각 원본 파일 이름을 중복 열의 레이블로 사용합니다.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>원본 파일의 목록 위치를 중복 열의 레이블로 사용합니다.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>구분 문자:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>파일 레이블과 원래 열 이름 사이에 삽입되는 텍스트입니다.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>결합된 열에서 비어 있지 않은 여러 값을 연결하는 데 사용되는 텍스트입니다.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>우선 파일</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>선택한 파일에 값이 있으면 그 값을 사용하고, 없으면 첫 번째로 비어 있지 않은 값을 사용합니다.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>하나 선택 충돌에 사용할 우선 원본 파일입니다.</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>첫 번째 비어 있지 않은 값</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>파일 목록 순서에서 첫 번째로 비어 있지 않은 값을 사용합니다.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>충돌하는 값이 모두 숫자일 때 사용할 숫자 계산입니다.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>현재 파일 매개 변수</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장명:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 표준:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>머리글 행:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>현재 파일 미리 보기</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>현재 파일 미리 보기 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (잘림)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> 키가 반복된 행 %1개를 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>병합을 미리 보려면 파일을 두 개 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>미리 보기 오류: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(미리 보기를 위해 파일을 잘랐으므로 최종 결과는 다를 수 있습니다)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>미리 보기를 업데이트했습니다.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>병합할 파일을 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>병합하는 중...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>병합에 실패했습니다.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>파일을 병합하는 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>실행기</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1은(는) 지원되는 파일 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1은(는) 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 추가됨</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>병합할 파일 선택</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>지원되는 파일 (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>병합할 파일 추가</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>열린 탭, 최근 항목 또는 사이드바 폴더에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 이동됨</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 제거됨</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>이 파일 제거</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>URL 열기</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>파일을 불러올 준비를 하는 중...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>불러오는 중...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>파일을 저장할 준비를 하는 중...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>저장하는 중...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>명령 실행기</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>분산</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>선택한 셀 복사</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>전체 표 복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>총합계</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>총합계</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>왼쪽 머리글</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>위쪽 머리글</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>선택한 열 추가</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>데이터 지우기</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>왼쪽과 위쪽 바꾸기</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>분산</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>표준 편차</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>피벗 테이블을 계산하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>피벗 테이블 계산이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>표를 보려면 데이터 목록을 채우십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; 단추를 사용하십시오.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>선택한 열 추가</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>측정값을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;또한 측정값을 하나 이상 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot;은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>파일 이름을 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>&quot;%1&quot;은(는) 끝나지 않는 링크의 연쇄입니다.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>플러그인 ABI가 이 응용 프로그램과 일치하지 않습니다(필요한 리비전 %1). 플러그인을 다시 빌드하거나 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>플러그인 매니페스트와 바이너리의 ABI 리비전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>플러그인이 다른 운영 체제용으로 빌드되었습니다.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>플러그인에 응용 프로그램의 CPU 아키텍처(%1)가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>플러그인이 호환되지 않는 C++ 런타임 설정을 사용합니다. 응용 프로그램의 도구 체인으로 다시 빌드하십시오.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>플러그인에 호환되지 않는 Qt 런타임이 필요합니다(%1, 응용 프로그램 런타임 %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>플러그인과 응용 프로그램의 디버그/릴리스 모드가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>플러그인 메타데이터의 최소 응용 프로그램 버전이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Zelbrix %1 이상이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>대소문자 구분(alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>정규식(alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>단어 단위로 일치(alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>닫기(esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>모두 찾기</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>다음 바꾸기</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>이전 바꾸기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>일치하는 항목이 0개입니다.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>일치 항목 1개를 찾았습니다:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>일치 항목 %n개를 찾았습니다:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>대상 디렉터리를 만들지 못했습니다: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>대상 디렉터리를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>기존 파일을 제거하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>원본 파일 &apos;%1&apos;을(를) 열지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>대상 파일 &apos;%1&apos;을(를) 열지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; 파일을 읽지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; 파일을 쓰지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>플러그인 설치가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>원본 디렉터리가 없습니다: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>공유 Python 디렉터리를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>플러그인 제거 표시 디렉터리를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>플러그인 제거 표시를 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>플러그인을 제거 대상으로 표시하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>디렉터리를 제거하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>파일을 제거하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>임시 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>패키지 압축을 풀지 못했습니다: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>패키지에 manifest.json이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>manifest.json이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>manifest.json에 plugin_id가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>manifest.json의 plugin_id가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>서명 검증에 실패했습니다: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>플러그인 파일을 복사하지 못했습니다: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;을(를) &apos;%2&apos;(으)로 이동하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>공유 Python 파일을 설치하지 못했습니다: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>플러그인 구성 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>플러그인 파일을 설치했지만 로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>Python 종속성 패키지에 python 기능이 없습니다.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>Python 종속성 패키지에 python 페이로드가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Python 종속성 메타데이터를 설치하지 못했습니다: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>플러그인 패키지에는 심볼릭 링크를 사용할 수 없습니다: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>필요한 플러그인 라이브러리가 없습니다: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>필요한 플러그인 라이브러리를 로드할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>이 세션에서는 플러그인을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>플러그인 시작이 중단된 후 건너뛰었습니다. 다시 시도하려면 [다시 시도]를 선택하십시오.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>플러그인 시작 복구 기록을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>플러그인이 %1 플러그인 인터페이스를 구현하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>플러그인 인스턴스를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>플러그인 개체를 %1 플러그인 인터페이스로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>이름이 &quot;%1&quot;인 플러그인이 이미 %2에서 로드되었습니다.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>플러그인 초기화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>플러그인을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>플러그인 시작 복구 기록을 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>플러그인을 로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>경고: Python 종속성 패키지를 설치해야 이 플러그인을 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>사용 안 함: 플러그인 서명 또는 파일 해시 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>사용 안 함: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python 종속성</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Python 기반 플러그인에서 사용하는 공유 내장 Python 런타임과 Python 지원 파일을 설치했습니다.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>예제</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>%1 플러그인 시스템을 보여 주는 예제 플러그인입니다.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>%1에 Python 기반 수식을 추가하여 셀에서 바로 값을 계산할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>%1에 실행기 쿼리와 실행 취소 명령 액세스를 갖춘 Python 기반 스크립트를 추가합니다.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>터미널 명령</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>%1에 재사용 가능한 터미널 명령을 추가하여 현재 표의 컨텍스트에서 셸 작업을 실행할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>플러그인을 찾을 수 없습니다: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>공유 Python 파일을 제거하지 못했습니다: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>플러그인 구성 디렉터리를 제거하지 못했습니다: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>해시 검증을 위해 파일을 열 수 없습니다: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>해시가 일치하지 않습니다: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>hashes.json에 안전하지 않은 경로가 있습니다: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>플러그인 패키지에 지원되지 않는 파일 시스템 항목이 있습니다: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>플러그인 패키지에 안전하지 않은 파일 경로가 있습니다: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Python 바이트코드 캐시 파일을 제거하지 못했습니다: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>서명된 파일이 플러그인 패키지에 없습니다: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>서명되지 않은 파일이 플러그인 패키지에 있습니다: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>필요한 플러그인 라이브러리가 서명되지 않았습니다: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>signature.json이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>signature.json이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>signature.json에 signature 필드가 없습니다.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>hashes.json이 없습니다.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Ed25519 서명 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>hashes.json이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>hashes.json에 나열된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>플러그인 매니페스트가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>플러그인이 Zelbrix 플러그인 인터페이스를 구현하지 않습니다.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>플러그인 패키지 루트에 manifest.json이 없습니다.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>%1초 동안 데이터가 수신되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>플러그인을 설치하고 관리합니다. 로드된 플러그인의 작업은 도구 메뉴와 유틸리티 패널에 나타납니다. 파일을 끌어다 놓거나 [파일에서 설치]를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>파일에서 설치...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>파일에서 플러그인 설치</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>플러그인 다운로드...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>%1 카탈로그에서 플러그인 다운로드</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>설치된 플러그인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1(%2 사용 가능)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>버전 %1이(가) 설치되어 있습니다. 버전 %2을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>설명서 보기</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>설명서를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>이 플러그인 다시 로드</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>제거 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 플러그인을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>플러그인 패키지 선택</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>플러그인 패키지 (*.zbrx-plugin *.zbrx-dependency);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>스크립트 플러그인</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>수식 플러그인</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>터미널 명령</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>터미널 명령 플러그인</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>%1 플러그인</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>&quot;%1&quot;은(는) 플러그인 폴더를 가리키지 않습니다.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>구성 폴더를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 다른 백업이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>&quot;%1&quot; 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>환경 설정 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>파일 확장명 옵션</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>인쇄 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>미리 보기에는 %2페이지 중 처음 %1페이지가 표시되며, 모든 페이지가 인쇄됩니다.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>PDF 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>디렉터리가 있는지, 그리고 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>인쇄를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>프린터 연결과 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>PDF를 만드는 중에 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF 생성됨</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>PDF 파일을 만들었습니다.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>파일을 여시겠습니까, 아니면 파일이 있는 폴더를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>PDF로 내보내는 중...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>인쇄하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>레터</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>리갈</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>용지 크기:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>여백:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>파일로 인쇄(PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>한 부씩 인쇄</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>출력 파일:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>매수:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>긴 쪽(세로)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>짧은 쪽(가로)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>양면:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>인쇄 범위</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>페이지 범위:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>예: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>현재 페이지</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>선택한 행</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>선택 영역만:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 옵션</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>머리글:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>행 머리글</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>열 머리글</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>레이블:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>행 레이블</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>열 레이블</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>눈금선:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>행 눈금선</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>열 눈금선</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>페이지 가운데 맞춤:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>기타:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>파일 제목</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>페이지 순서:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF 파일 저장</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 파일 (*.pdf);;모든 파일 (*)</translation>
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
        <translation>Python 프로세스를 시작하지 못했습니다: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Python 3을 설치하거나 PATH에 추가한 다음 이 탭을 닫고 콘솔을 다시 시작하십시오.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Python 프로세스가 종료되었습니다.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>모든 출력 복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>명령 기록 지우기</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>명령 기록 복사</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>출력을 파일로 저장...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>출력 저장</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>출력을 %1에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(빈 표)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>A열의 파일을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>A의 열을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>B열의 파일을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>B의 열을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>병합할 파일을 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>병합하려면 올바른 파일이 두 개 이상 있어야 합니다.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>이 병합 구성으로 만들어진 행이 없습니다.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>병합 출력을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>병합 출력 파일을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>병합 출력 파일을 마무리하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>따옴표로 묶은 열 이름이 불완전합니다.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>&quot;%1&quot;을(를) 셀, 행 또는 열로 구문 분석할 수 없습니다.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>범위가 불완전합니다.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>따옴표로 묶은 열 이름을 단독으로 쓰거나 행 번호 하나와 함께 쓰십시오.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>따옴표로 묶은 열 이름 &quot;%1&quot;과(와) 함께 행 번호를 쓰십시오.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>열 이름 &quot;%1&quot;이(가) 중복되었습니다.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>열 이름 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>%1 행이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>해당 열이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>%1 열이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>무한 토큰만 단독으로 쓰려면 유한한 시작이 필요합니다.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>범위에는 유한한 시작이 필요합니다.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>행에서 열로 이어지는 범위는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>해당 범위는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>행 범위 하나와 열 범위 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>활성 표가 없습니다.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>범위를 입력하십시오.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>쉼표 사이에 빈 범위가 있습니다.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>셀, 행 또는 열 하나를 쓰거나, 공백이나 &apos;-&apos;로 구분하여 두 개를 쓰십시오.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>잘못된 범위 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>%1%2 셀</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>셀 변경이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>set_cells 페이로드는 배열이어야 합니다.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>set_cells 배열에는 개체가 들어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>각 set_cells 항목에는 올바른 row 및 col 값이 있어야 합니다.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>set_cells 페이로드에 중복된 좌표가 있으면 안 됩니다.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>스크립트 범위 좌표가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>스크립트 필터 유형이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>스크립트 필터에는 행 또는 열 범위가 필요합니다.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>범위 개체가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>스크립트 범위가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>스크립트 범위가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>스크립트 범위 유형이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>매크로를 이미 기록하고 있습니다.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>진행 중인 매크로 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>구성 파일을 마이그레이션할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>구성 마이그레이션</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>완료되지 않은 구성 마이그레이션이 더 이상 구성 파일과 일치하지 않습니다. 이 마이그레이션은 %1에 따로 보관했으며 파일은 그대로 두었습니다.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 이 파일은 %2(으)로 따로 보관했으며, 프로그램은 해당 파일의 기본값으로 시작합니다.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>구성 마이그레이션을 완료할 수 없습니다. 원래 파일은 보존되었습니다.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>이름이 &quot;%1&quot;인 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>읽을 수 없는 파일 &quot;%1&quot;을(를) 따로 보관할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>응용 프로그램 구성 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>읽을 수 없는 파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>&quot;%1&quot; 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot;은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>SQL WHERE 조건을 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1에는 정확히 인수 하나가 필요합니다(%2번째 문자).</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1에는 정확히 인수 %2개가 필요합니다(%3번째 문자).</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1에는 인수가 %2개 이상 필요합니다(%3번째 문자).</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1에는 인수가 %2~%3개 필요합니다(%4번째 문자).</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>조건이 너무 깁니다. 항과 연산자는 최대 %1개까지 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>예기치 않은 토큰 &apos;%1&apos;(%2번째 문자).</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>조건의 중첩이 너무 깊습니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>IS 뒤에 NULL이 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>BETWEEN 식에 AND가 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>IN 뒤에 &apos;(&apos;가 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>IN 목록 뒤에 &apos;)&apos;가 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>지원되지 않는 연산자 &apos;%1&apos;(%2번째 문자).</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>지원되지 않는 함수 &apos;%1&apos;(%2번째 문자).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>%1 인수 뒤에 &apos;)&apos;가 필요합니다(%2번째 문자).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>&apos;)&apos;가 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>잘못된 숫자 &apos;%1&apos;(%2번째 문자).</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>값, 열 이름 또는 식이 필요합니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>열 이름 &apos;%1&apos;이(가) 모호합니다. 고유한 머리글 이름을 사용하십시오.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>알 수 없는 열 &apos;%1&apos;. 열 이름은 마지막 머리글 행에서 가져옵니다.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>문자열 리터럴이 끝나지 않았습니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>따옴표로 묶은 식별자가 끝나지 않았습니다(%1번째 문자).</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>예기치 않은 문자 &apos;%1&apos;(%2번째 문자).</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>히스토그램
계산 중...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>탭 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>복구 스냅샷 헤더가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>복구 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>복구 스냅샷이 손상되었거나 지원되지 않는 형식을 사용합니다.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>복구 파일을 완전히 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>복구 파일 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>쓰기용으로 복구 파일을 잠글 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>파일을 바꿀 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>쓰기용으로 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>복구 파일을 삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>복구 파일 목록에 잘못된 위치가 있습니다.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>복구 스냅샷에 잘못된 파일 위치가 있습니다.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>복구 파일 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>복구 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>복구 스냅샷에 잘못된 표 데이터가 있습니다.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>복구 작업을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>복구 작업이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>복구 창</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>저장하지 않은 이 문서의 사본이 없습니다. 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>복구 창 시작 환경 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>복구된 문서를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>문서를 복구하는 중...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>바꾸기 전에 %1을(를) 닫으십시오.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>복구 스냅샷 자동 저장</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>복구 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>복구 원본을 보존하는 중...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>파일을 저장했지만 복구 스냅샷을 업데이트할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>복구 파일을 이동하는 중...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>복구 스냅샷을 저장하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>원본 데이터를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>이 복구 스냅샷을 만든 후 원본 데이터가 변경되었습니다. 복구 파일은 보존되었습니다.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>복구 스냅샷의 표 크기가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>이 파일은 저장하지 않은 변경 내용이 있는 채로 열려 있습니다. 복구 방법을 적용하기 전에 파일을 닫으십시오.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>복구 창</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>복구 스냅샷이 없습니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>스냅샷 시간</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>선택한 파일의 경우:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>복구된 버전만 유지합니다. 마지막으로 저장된 파일은 삭제합니다.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>마지막으로 저장된 버전만 유지합니다. 해당 복구 스냅샷은 삭제합니다.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>두 버전을 모두 유지합니다. 복구된 버전에 원래 이름을 사용합니다.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>마지막으로 저장된 버전의 이름 뒤에 &quot;before_recovery&quot;가 붙습니다.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>두 버전을 모두 유지합니다. 마지막으로 저장된 버전에 원래 이름을 사용합니다.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>복구된 버전의 이름 뒤에 &quot;recovered&quot;가 붙습니다.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>열기:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>복구된 파일</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>마지막으로 저장된 파일</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>선택한 저장하지 않은 문서의 경우:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>저장하지 않은 표로 엽니다.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>삭제합니다.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>해당하는 경우 시작할 때 이 창을 표시합니다.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>원본 파일이 없습니다. 복구 데이터는 아직 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(저장하지 않은 문서)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 선택</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix가 비정상적으로 종료되어 다음 복구 스냅샷이 발견되었습니다. 어떻게 처리하시겠습니까?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>이 문서들의 복구 파일이 삭제됩니다. 계속하시겠습니까?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>이 파일들의 마지막으로 저장된 버전을 삭제하고 복구된 버전으로 바꿉니다. 계속하시겠습니까?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>이 파일들에는 보류 중인 스냅샷이 여러 개 있습니다. 복구된 버전은 별도의 파일로 저장되고 원본은 유지됩니다.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>저장된 버전 바꾸기</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>복구 파일 삭제</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>선택한 항목 %2개 중 %1개에 적용했습니다.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>복구가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>자세한 내용을 보려면 파일 이름 위에 마우스를 올려 놓으십시오.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>바꾸기 전에 %1을(를) 닫으십시오.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>복구를 위해 파일을 닫을 수 없습니다.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>대상이 이미 있습니다: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>마지막으로 저장된 파일을 보존할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>복구된 파일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>복구된 파일을 저장했지만 이전 버전을 삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>복구 파일을 삭제하는 중...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>파일을 복구하는 중...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>&quot;%1&quot;이(가) %2MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>임시 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>임시 폴더 &apos;%1&apos;을(를) 잠글 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>값을 입력하십시오.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos;은(는) 올바른 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos;은(는) 올바른 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos;은(는) 올바른 셀 위치가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos;은(는) 올바른 범위가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos;은(는) 올바른 열 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos;은(는) 올바른 행 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos;은(는) 올바른 열 문자가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos;은(는) 올바른 열 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos;은(는) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>사용자 지정 쿼리 유효성 검사기가 실패했습니다.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>유효성 검사 오류</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>값이 필요한 조건을 충족하지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>잘못된 정수</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>잘못된 숫자</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>스크립트 관리자</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>자동 맞춤</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>자동 맞춤 안 함</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>대소문자 구분</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>대소문자 구분 안 함</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>감지 안 함</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>흐리게 안 함</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>고정 안 됨</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>강조됨</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>강조 안 됨</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>무시 안 함</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>유지됨</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>유지 안 됨</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>음영</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>음영 없음</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>표시됨</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>맞춤 안 함</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>표시 안 함</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>표시함</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>동기화 안 함</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>쓰지 않음</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>구문 분석 표준</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>줄 끝 문자</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM 쓰기</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>후행 구분 기호 포함 저장</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>저장 시 표 전치 무시</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>기존 유니코드 파일의 BOM 정책</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>새 UTF-8 파일의 BOM 정책</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>새 UTF-16 및 UTF-32 파일의 BOM 정책</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>외부에서 파일이 변경될 때의 동작</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>외부 텍스트 편집기</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>편집할 때마다 저장</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>파일 저장 시 불필요한 행/열 삭제</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>복구 스냅샷 자동 저장</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>편집 시 자동 제안</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>파일 처리 모드</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>파일 새로 고침 시 정렬 및 필터 유지</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>셀 편집기 패널에서 탐색 키 입력 사용</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>대소문자 구분 정렬</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>숫자 형식</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>날짜 순서</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>UUID 유형</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>탭 표시줄 표시</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>사이드바 표시</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>유틸리티 패널 표시</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>텍스트 편집기 패널 표시</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>데이터 분석 패널 표시</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>콘솔 패널 표시</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>셀 편집기 패널 표시</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>사이드바 열린 파일 표시</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>사이드바 폴더 표시</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>텍스트 편집기 패널 위치</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>데이터 분석 패널 위치</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>콘솔 패널 위치</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>스크롤 후 행에 맞춤</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>스크롤 후 열에 맞춤</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>공백 문자 표시</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>세션 간 편집기 상태 유지</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>표의 최소 행 수</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>표의 최소 열 수</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>여유 행 수</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>여유 열 수</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>기본 행 높이</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>기본 열 너비</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최소 행 높이</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최소 열 너비</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>한 행 걸러 음영</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>한 열 걸러 음영</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>주 선택 셀의 행 강조</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>주 선택 셀의 열 강조</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>데이터 영역 바깥 흐리게</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>열 레이블 표시</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>행 레이블 표시</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>첫 행 번호</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>첫 열 번호</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>열을 문자로 표시</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>머리글 행 수</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>머리글 열 수</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>머리글 행 강조</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>머리글 열 강조</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>머리글 행 고정</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>머리글 열 고정</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>분할 창 동기화</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>기본 밝은 테마</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>기본 어두운 테마</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>표 글꼴</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>표 글꼴 크기</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>텍스트 편집기 글꼴</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>텍스트 편집기 글꼴 크기</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>검색 엔진</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>온라인 지도</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>업데이트 확인 사용</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>파일을 열 때 가져온 파일 형식 감지</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>자동 맞춤 경고 표시 안 함</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>실행 취소 기록 메모리 한도(MiB)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>월 일 연도</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>일 월 연도</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>연도 월 일</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM 상태 유지</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>항상 쓰기</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>쓰지 않음</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>스트림 편집 모드</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>읽기 전용 모드</translation>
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
        <translation>레코드 구분 문자</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM 쓰기</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM 쓰지 않음</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>점 소수 구분 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>쉼표 소수 구분 (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>도킹</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>분리</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>자동으로 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>어떻게 할지 묻습니다.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>무시합니다(아무것도 하지 않음).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>임의(v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>시간 순서(v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>전역 설정</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>전역 설정은 모든 파일에 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>기본 표 설정</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>기본 표 설정은 새로 연 파일에만 적용됩니다.&lt;br&gt;현재 파일의 설정을 변경하려면 파일 속성 창을 사용하십시오.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>기본 설정 복원</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>모든 설정의 기본값을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>바로 가기 키 추가</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>바로 가기 키 편집</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>원하는 바로 가기 키를 누른 다음 [저장]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>대체 바로 가기 키 추가</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>클릭하여 이 바로 가기 키 기록</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>이 바로 가기 키 편집</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>이 바로 가기 키 삭제</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>바로 가기 키를 클릭하여 편집합니다. &quot;+&quot; 단추로 추가하고 &quot;x&quot;로 삭제합니다.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>기본 바로 가기 키 복원</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>충돌 없음</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>충돌 표시 중(%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>충돌 표시(%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>바로 가기 키가 충돌하는 명령만 표시합니다.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>바로 가기 키 충돌이 없습니다. 전체 바로 가기 키 목록으로 돌아가려면 클릭하십시오.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>바로 가기 키 충돌이 없습니다.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>올바른 바로 가기 키가 아닙니다: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>모든 명령의 기본 바로 가기 키를 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>다음 바로 가기 키가 여러 명령에 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>해결하지 않으면 이 바로 가기 키는 어떤 명령에서도 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;그래도 닫으시겠습니까, 아니면 남아서 수정하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>남아서 수정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>다른 파일 모두 닫기</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>위의 파일 모두 닫기</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>아래의 파일 모두 닫기</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>파일 시스템에서 폴더 표시</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>폴더에서 터미널 열기</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>사이드바에서 폴더 제거</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>열린 파일</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>열린 파일 숨기기</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>열린 파일 표시</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>폴더 숨기기</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>폴더 표시</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>분할할 원본 표가 없습니다.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>출력 폴더를 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>출력 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>분할로 만들어진 출력 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>분할 파일을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>분할이 취소되었습니다.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(빈 값)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>숫자 아님</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>파일 분할 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>열 선택</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>열 이름 입력:</translation>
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
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>예: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>명시적으로 나열하지 않으면 0으로 간주합니다.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(괄호로 묶기)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>균등 분할</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>구분 행/열</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>파일 수</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>파일당 행 수</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>파일당 열 수</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>평가할 열:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>그룹화 기준:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>첫 글자</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>숫자 값</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>값이 바뀔 때마다</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>값이 같은 항목 결합</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>직접 정의(공백 또는 쉼표로 구분)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>그룹당 글자 수</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>분할 수</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>시작 행(공백 또는 쉼표로 구분):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>선택한 행 사용</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>시작 열(공백 또는 쉼표로 구분):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>선택한 열 사용</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>빈 행</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>대소문자 구분</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>후속 작업</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>분할 후 파일 열기</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>번호 매기기</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>행/열 인덱스 기준</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>그룹 기준</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>추가 텍스트 위치</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>구분 문자:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>파일 매개 변수</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>원본 파일 매개 변수 상속</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 끝 문자:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 표준:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>행 분할 수</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>열 분할 수</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>이 방향</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>잘못된 분할 설정</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>분할 설정이 올바르지 않습니다. 계속하면 %1에 대해 분할이 이루어지지 않습니다.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 외 %1개</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>다음 파일이 이미 있습니다:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>모두 덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>번호 붙이기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>분할 실패</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>사용할 수 있는 원본 표가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>분할을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>분할로 만들어진 출력 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>파일을 분할하는 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>저장된 필터</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>저장된 필터 덮어쓰기</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>이름이 &quot;%1&quot;인 필터가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>필터 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>필터로 이동:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>저장된 필터 없음</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>새 SQL 필터</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>SQL 필터 명령:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장하지 않은 변경 내용</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>닫기 전에 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>필터를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>필터를 저장했습니다.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>파일을 다시 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>새 필터</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>모든 필터 표시</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>필터 적용</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>필터 저장</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>새 SQL 쿼리</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>SQL 쿼리 명령:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>쿼리 실행</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>쿼리 저장</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>쿼리에 삽입</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>파일 닫기</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>표 및 열</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>저장된 쿼리</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>새 쿼리</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>모든 쿼리 표시</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>저장된 쿼리 덮어쓰기</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>이름이 &quot;%1&quot;인 쿼리가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>쿼리를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>쿼리를 저장했습니다.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>쿼리 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>쿼리로 이동:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>저장된 쿼리 없음</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>파일을 다시 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장하지 않은 변경 내용</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>닫기 전에 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>&apos;%1&apos; 표에 열이 없습니다.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Qt SQLite 드라이버를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>쿼리 결과가 너무 큽니다. 결과는 최대 %1개 행, %2개 열, %3개 셀, %4MB의 텍스트까지 가능합니다.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>SELECT 문은 하나만 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>SQL SELECT 쿼리를 입력하십시오.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>읽기 전용 SELECT 쿼리만 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>결과 집합을 반환하는 쿼리만 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>쿼리가 열을 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>쿼리에 사용 가능한 %1MB보다 많은 메모리가 필요하여 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>결과 표를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>결과의 &quot;%1&quot; 열에 %2 인코딩으로 나타낼 수 없는 문자가 있습니다.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>사본을 만들 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>데이터 요소 수</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>분산</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20번째 백분위수</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40번째 백분위수</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60번째 백분위수</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80번째 백분위수</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>열 제목</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>데이터가 없는 열 숨기기</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>전체 표</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>모든 열</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>선택한 셀</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>열별 선택 영역</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>통계를 계산하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>새 표</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>모든 탭 표시</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>탭 표시줄 숨기기</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>다른 파일 모두 닫기</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>왼쪽 파일 모두 닫기</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>오른쪽 파일 모두 닫기</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>열린 탭 없음</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>%1행 %2열의 셀에 %3 인코딩으로 나타낼 수 없는 문자가 있습니다. 인코딩을 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>%1행 %2열의 셀에 넣을 텍스트에 %3 인코딩으로 나타낼 수 없는 문자가 있습니다. 셀을 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>&apos;%1&apos; 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>임시 파일 &apos;%1&apos;을(를) 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>표를 아직 불러오는 중입니다.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>파일 경로를 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>CSV 데이터를 gzip으로 압축할 수 없습니다.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>임시 gzip 파일로 대상 파일을 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>인코딩을 변경하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>파일을 저장하는 중...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>줄 바꿈이 있는 셀을 세는 중...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>요청한 표 범위가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>다른 셀 작업이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>표 데이터를 요약하는 중...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>표 데이터를 읽는 중...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>스크립트 표 읽기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>스크립트 표 데이터를 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>합계: -      평균: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>합계: %1      평균: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>페이지 범위가 %1페이지 중 어떤 페이지도 선택하지 않습니다.</translation>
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
        <translation>표에는 최대 %1개 행과 %2개 열이 있을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>행 높이를 자동으로 맞추는 중...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>열 너비를 자동으로 맞추는 중...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>이 파일에는 행(%1개)과 열(%2개)이 많습니다.
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>행 높이 자동 맞춤과 열 너비 자동 맞춤이 사용 중이므로 불러오는 데 시간이 걸립니다.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>이 기능을 사용하지 않도록 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>이 파일에는 행(%1개)이 많습니다.
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>행 높이 자동 맞춤이 사용 중이므로 불러오는 데 시간이 걸립니다.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>행 높이 자동 맞춤을 사용하지 않도록 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>이 파일에는 열(%1개)이 많습니다.
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>열 너비 자동 맞춤이 사용 중이므로 불러오는 데 시간이 걸립니다.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>열 너비 자동 맞춤을 사용하지 않도록 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>자동 맞춤 사용 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>자동 맞춤 유지(&amp;K)</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>복사하는 중...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>표가 읽기 전용입니다. 편집하려면 &quot;파일 처리 모드 설정&quot;으로 모드를 변경하십시오.</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>숨겨진 행과 열(다시 표시됨)</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>표를 %2 없이 %1(으)로 다시 읽었습니다.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>[저장 안 함]을 선택하면 변경 내용을 버리고 파일을 다시 불러옵니다.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>저장 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>셀을 임의의 정수로 채우는 중...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>셀을 임의의 소수로 채우는 중...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>셀을 UUID로 채우는 중...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>셀을 계열로 채우는 중...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>ID 열 추가</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>필터를 업데이트하는 중...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>찾는 중...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>바꾸는 중...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>열 크기 조정</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>행 크기 조정</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>선택한 셀을 가로로 합치기, 행의 나머지를 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>선택한 셀을 가로로 나누기, 행의 나머지를 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>선택한 하이퍼링크 열기</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>올바른 링크가 없습니다.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>링크 %1개를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>&quot;%1&quot; 스키마를 사용하는 링크를 여시겠습니까?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>이 링크는 자동으로 열리지 않는 URL 스키마를 사용합니다. 링크를 열면 다른 응용 프로그램이 실행될 수 있습니다. 이 CSV 내용을 신뢰하는 경우에만 계속하십시오.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>선택한 전자 메일 주소로 전자 메일 보내기</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>올바른 전자 메일 주소가 없습니다.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

파일: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
이유: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>이 파일에 저장하지 않은 변경 내용이 있습니다.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>먼저 파일을 저장하시겠습니까, 변경 내용을 버리시겠습니까, 아니면 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>버리기(&amp;D)</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>셀 편집 내용을 적용하는 중...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>붙여넣는 중...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>선택한 셀 내용을 표로 구문 분석</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤 켜기/끄기</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최소 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최소 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>선택한 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>선택한 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>기본 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>기본 열 너비 설정</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>행/열 크기 조정</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>셀 내용을 복제하는 중...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>중복 행을 찾는 중...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>중복 열을 찾는 중...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>셀 내용을 삭제하는 중...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>대문자로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>소문자로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>단어 첫 글자를 대문자로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>대문자 카멜 표기로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>소문자 카멜 표기로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>대문자 스네이크 표기로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>소문자 스네이크 표기로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>약어로 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>날짜/시간 형식을 변환하는 중...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>숫자 형식을 변환하는 중...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>셀의 왼쪽 부분을 유지하는 중...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>셀의 가운데 부분을 유지하는 중...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>셀의 오른쪽 부분을 유지하는 중...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>앞의 0을 제거하는 중...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>소수 자릿수를 설정하는 중...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>셀 앞을 0으로 채우는 중...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>셀 공백을 제거하는 중...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>셀 앞에 추가하는 중...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>셀 뒤에 추가하는 중...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>셀을 채우는 중...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>주 셀 내용을 복사하는 중...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>터미널 명령</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>프로세스를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>프로세스가 비정상 종료되었습니다</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>프로세스 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>터미널 세션이 닫혔습니다. 다시 시작하려면 상황에 맞는 메뉴에서 [새 터미널 세션 시작]을 사용하십시오.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>이 터미널에서는 대화형 %1 REPL이 지원되지 않습니다. 대신 인수나 모듈을 지정하여 인터프리터를 실행하십시오.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: 해당 파일이나 디렉터리가 없습니다
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>모든 출력 복사</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>마지막 명령 + 출력 복사</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>명령 기록 복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>명령 기록 지우기</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>실행 중인 명령 종료</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>새 터미널 세션 시작</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>현재 파일의 디렉터리로 이동</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>출력 저장...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>작업 디렉터리 열기</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>작업 디렉터리 경로 복사</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>터미널 출력 저장</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>터미널 출력을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>디렉터리를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>작업 디렉터리 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>현재 파일의 디렉터리를 사용할 수 없습니다.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>디렉터리가 없습니다: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>작업 디렉터리가 이미 %1(으)로 설정되어 있습니다.
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>작업 디렉터리를 %1(으)로 변경했습니다.
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>텍스트 편집기 패널을 주 창으로 되돌리기</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>텍스트 편집기 패널을 별도 창으로 열기</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL 쿼리</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL 필터</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>텍스트 편집기 패널 닫기</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1개 바꿈</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>일치 항목 %1개</numerusform>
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
        <translation>텍스트 편집기</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>수확의 달</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>빈티지 어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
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
        <translation>레트로 녹색</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>회색조 어둡게</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>회색조 밝게</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>완전한 검정</translation>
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
        <translation>선명한 빨강</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>해 질 녘 파랑</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>푸른 기운</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>빈티지 밝게</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>벨벳 보라</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>파일 복원</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>자습서 닫기</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>자습서 - %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>필터를 적용하는 중...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>필터를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>셀 내용을 복제하는 중...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>셀 내용을 이동하는 중...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>셀 작업을 취소하는 중...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>셀 작업을 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>열을 복제하는 중...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>열 복제를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>행을 복제하는 중...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>행 복제를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>행을 삽입하는 중...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>열을 삽입하는 중...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>행 삽입을 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>열 삽입을 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>붙여넣는 중...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>붙여넣기를 취소하는 중...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>붙여넣기를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>필터링된/숨겨진 데이터를 삭제하는 중...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>필터링된/숨겨진 데이터 삭제를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>열을 삭제하는 중...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>열 삭제를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>행을 삭제하는 중...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>행 삭제를 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>줄 바꿈 바꾸기</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>정렬하는 중...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>정렬을 실행 취소하는 중...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>정렬을 취소하는 중...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>정렬 해제를 취소하는 중...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>셀을 나누는 중...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>셀을 합치는 중...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>실행 취소 기록이 메모리 한도에 도달했습니다. 이전 단계는 더 이상 실행 취소할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>빈 셀 제외</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>전체 표</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>선택한 값 포함</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>선택한 값 제외</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>필터 제거</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>고유 값을 계산하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>고유 값을 정렬하는 중...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>선택한 값으로 필터링하려면 결과가 열 하나여야 합니다.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>복사하는 중...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>자동 감지된 형식</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>사용자 지정 형식</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 형식</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 형식(날짜만)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix Epoch 시간(초)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix Epoch 시간(밀리초)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 형식</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>이 작업에 필요한 메모리가 부족합니다. 셀 %1개에 약 %2MB가 필요하지만 사용 가능한 메모리는 %3MB입니다.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>텍스트 편집기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>실행 파일 (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>모든 파일(*)</translation>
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
        <translation>ISO 8859-1 (서유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (중앙 유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (남유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (북유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (라틴/키릴 자모)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (라틴/아랍어)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (라틴/그리스어)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (라틴/히브리어)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (터키어)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (북유럽 언어)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (발트어)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (켈트어)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (남동 유럽어)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (중앙 유럽어)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (키릴 자모)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (서유럽어, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (그리스어)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (터키어)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (히브리어)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (아랍어)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (발트어)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (베트남어)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (한국어)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (한국어)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (일본어)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (일본어)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (일본어)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (중국어)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (중국어)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (중국어)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (우크라이나어)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (러시아어)</translation>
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
        <translation>레코드 구분 문자</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>구분 기호만</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>모두 따옴표로 묶기</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>최소 따옴표</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII 구분 값</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>스트림 편집 모드</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>미리 보기 모드</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>읽기 전용 모드</translation>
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
        <translation>(플랫폼)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>잘못된 표준</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>잘못됨</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>BOM 상태 유지</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>항상 BOM 쓰기</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>BOM 쓰지 않음</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>기존 BOM 상태 유지</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>BOM 쓰기</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>BOM 쓰지 않음</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(선택한 셀 없음)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 열</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1 행</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>%1%2 셀</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>월 일 연도</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>일 월 연도</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>연도 월 일</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>점 소수 구분</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>쉼표 소수 구분</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>브라질 포르투갈어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>도킹</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>분리</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>묻기</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>임의(v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>시간 순서(v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>필터 관리자</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>&apos;%1&apos; 항목을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; 아카이브를 열지 못했습니다: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>ZIP 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>보관할 파일이 제공되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>아카이브 디렉터리 &apos;%1&apos;을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>기준 디렉터리 &apos;%1&apos;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>ZIP 진행률 콜백을 등록하지 못했습니다</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>ZIP 만들기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>&apos;%1&apos; 파일이 없거나 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 파일이 baseDir &apos;%2&apos; 안에 있지 않습니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>&apos;%1&apos; 파일에서 빈 아카이브 경로가 만들어졌습니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 파일이 안전하지 않은 아카이브 경로 &apos;%2&apos;에 대응됩니다.</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>중복된 아카이브 항목 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>원본 파일 &apos;%1&apos;을(를) 열지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>아카이브 항목 &apos;%1&apos;을(를) 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>아카이브를 마무리하지 못했습니다</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>아카이브 &apos;%1&apos;이(가) 없거나 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>출력 디렉터리가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>출력 디렉터리 &apos;%1&apos;을(를) 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>아카이브 항목을 열거하지 못했습니다</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>아카이브의 항목 수가 %1개로, 항목 한도 %2개를 넘습니다.</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>아카이브 압축 풀기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>인덱스 %1의 항목 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>인덱스 %1의 아카이브 항목에 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>안전하지 않은 절대 항목 경로 &apos;%1&apos;을(를) 차단했습니다.</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>경로 순회 항목 &apos;%1&apos;을(를) 차단했습니다.</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>출력 디렉터리를 벗어나는 항목 &apos;%1&apos;을(를) 차단했습니다.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>아카이브 항목 &apos;%1&apos;의 크기가 %2바이트로, 파일당 압축 풀기 한도 %3을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>아카이브 압축을 풀면 전체 크기 한도 %1을(를) 넘게 됩니다.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;의 상위 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 항목을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>출력 파일 &apos;%1&apos;을(를) 열지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>아카이브 항목 &apos;%1&apos;이(가) 파일당 압축 풀기 한도 %2을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>아카이브 압축 풀기가 전체 크기 한도 %1을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>압축을 푼 파일 &apos;%1&apos;을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>아카이브를 닫지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>인덱스 %1의 항목을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry에는 대상 버퍼가 필요합니다.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>아카이브 항목 이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>안전하지 않은 아카이브 항목 경로 &apos;%1&apos;을(를) 차단했습니다.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>아카이브 항목 &apos;%1&apos;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>아카이브 항목 &apos;%1&apos;은(는) 디렉터리입니다.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>아카이브 항목 &apos;%1&apos;의 크기가 %2바이트로, 읽기 한도 %3을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>아카이브 항목 &apos;%1&apos;이(가) 읽기 한도 %2을(를) 넘습니다.</translation>
    </message>
</context>
</TS>
