<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Благодарности:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Версия %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Файлы библиотеки прилагаются. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Исходный код здесь</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>неизвестная причина</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Этот файл загружен лишь частично, поэтому сохранение под тем же именем сократило бы файл до этой части. Сохраните его под другим именем.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Сохранение отменено.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не удалось записать файл полностью.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Не удалось прочитать файл полностью, поэтому таблица не сохранена.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Временный файл сохранения не удалось подставить вместо исходного файла.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Недостаточно памяти для загрузки этого файла.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Не удалось прочитать файл полностью (%1 из %2 байт)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>В файле больше строк, чем может вместить таблица (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>В строке файла больше ячеек, чем может вместить таблица.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Длина строки %1 составляет %2; строку длиннее 4 ГиБ загрузить нельзя.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Общая длина строк с %1 по %2 составляет %3; 1024 строки подряд общей длиной более 4 ГиБ загрузить нельзя.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>Кодировка %1 недоступна в этой системе, поэтому файл нельзя прочитать в ней.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Не удалось прочитать файл полностью (%1 из %2 байт).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Не удалось прочитать файл полностью.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Не удалось записать базовую копию для восстановления.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Путь к файлу не указан.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Файл нельзя загрузить: в строке %1 ячеек: %2, а таблице размером %3 × %4 ячеек нужно около %5 памяти.</translation>
    </message>
    <message numerus="yes">
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>
            <numerusform>Файл нельзя загрузить: для позиций его %1 ячейки нужно около %2 памяти, а доступно около %3.</numerusform>
            <numerusform>Файл нельзя загрузить: для позиций его %1 ячеек нужно около %2 памяти, а доступно около %3.</numerusform>
            <numerusform>Файл нельзя загрузить: для позиций его %1 ячеек нужно около %2 памяти, а доступно около %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Файл был изменён или удалён после открытия, поэтому таблицу нельзя сохранить из него.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Таблицу, открытую только для чтения, можно сохранить только в кодировке её файла.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Файл, из которого загружена таблица, изменился на диске, поэтому таблица не сохранена.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Не удалось прочитать ячейки из файла, из которого загружена таблица, поэтому таблица не сохранена.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Не удалось повторно загрузить сохранённый файл.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Файл изменился во время загрузки.</translation>
    </message>
</context>
<context>
    <name>AbstractTextEditorWidget</name>
    <message>
        <source>Text Editor Command:</source>
        <translation>Команда текстового редактора:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Перейти к файлу:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Файл «%1» был удалён.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Этот файл был изменён извне, но у вас есть несохранённые изменения.

Перезагрузить файл или пропустить внешние изменения?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Этот файл был изменён извне.

Перезагрузить его?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезагружать</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Пр&amp;опустить</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Действие при внешнем изменении файла:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Обновлять автоматически.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Спрашивать, что делать.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Пропускать (ничего не делать).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Нет файла для открытия.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Не удалось открыть внешний текстовый редактор.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Разделители групп разрядов</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Открыть терминал</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>Конфигурация окон не прочитана: %1
Файл оставлен как есть, поэтому изменения расположения окон, последних файлов и папок в этом сеансе не сохранятся.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Ошибка установки плагина</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Не удалось установить плагин:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Установка плагина...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Установка плагина</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Ошибка удаления плагина</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Не удалось удалить плагин «%1»:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Ошибка загрузки плагина</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Не удалось сохранить параметры в %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Не удалось сохранить параметры в эти файлы:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Параметры не сохранены</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Сеанс редактора</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>Сеанс редактора восстановлен не полностью: открывается не более %1 окон и не более %2 вкладок в каждой области.
Не открыты окна: %3
Не открыты вкладки: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>Сеанс редактора не восстановлен: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Команда плагина</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Это сочетание клавиш конфликтует со следующими командами:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Если конфликт не устранить, сочетание клавиш не будет работать ни для одной из конфликтующих команд.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Вернуться и изменить</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Изменить в разделе «&amp;Сочетания клавиш»</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>Всё равно со&amp;хранить</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Доступна для загрузки версия %1.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Это новая основная версия. В ней значительно улучшено следующее:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Производительность
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Анализ данных
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Возможности редактирования
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Внешний вид
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Множество мелочей, которые делают работу удобнее
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Чтобы узнать больше, нажмите кнопку загрузки.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Больше не напоминать об этой версии при запуске.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Сейчас обновлений нет.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Проверка обновлений — ошибка сети</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Не удалось найти папку файла.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix не удалось открыть командную строку.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Журнал изменений — %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>No nearby points.</source>
        <translation>Рядом нет точек.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Рядом нет графиков.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Интервал: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Нет интервала.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Нет сектора.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Сбросить оси по умолчанию</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Переключить деления оси X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Переключить сетку по X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Переключить деления оси Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Переключить сетку по Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показать легенду</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Перерисовка диаграммы...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Добавить выделенные столбцы</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Горизонтальная ось (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Вертикальная ось (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Тип диаграммы</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Точечная диаграмма</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Столбчатая диаграмма</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Круговая диаграмма</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показать легенду</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Заголовок X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Минимум X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Максимум X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Заголовок Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Минимум Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Максимум Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Сбросить X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Сбросить Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Деления X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Сетка X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Деления Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Сетка Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Уравнение и R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Показать точки данных</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Слишком много точек данных для эффективного отображения.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Ширина интервала:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Число интервалов:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Кумулятивная гистограмма</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Накопление переменных Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Подписи рядом с секторами</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Показать значение</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Показать процент</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Сортировать по размеру</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Точечная диаграмма</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Круговая</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Копировать диаграмму «%1» в буфер обмена</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Сохранить диаграмму «%1» в файл — %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Формат файла:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/Печать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Цвет темы</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Другой:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Текст и линии</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Противоположный фону</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Выбрать цвет фона</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Выбрать цвет текста</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Качество (с потерями)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Включить несколько разрешений</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Масштабируемый (без фиксированных размеров)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Фиксированные размеры</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Вывод текста</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Оставить текстом</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Преобразовать в контуры</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> знаков после запятой</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Точность координат:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Файлы JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Файлы BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Файлы TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Файлы WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Файлы ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Файлы SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Сохранить диаграмму</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Не удалось записать диаграмму в «%1».</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Не удалось записать диаграмму в «%1»: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Диаграмма больше не существует.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Недостаточно памяти для изображения %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Экспорт диаграммы</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Экспортировано из %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Требуется набор данных для оси X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Обновление диаграммы...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Вычисление гистограммы...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Построение диаграммы прервано.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1: для оси X нужны числовые данные или дата/время.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Точечные диаграммы</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1: для оси X нужны нечисловые данные.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Круговые диаграммы</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Столбчатые диаграммы</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Добавьте наборы данных, чтобы построить диаграмму.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Точечная диаграмма</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Столбчатая диаграмма</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Круговая диаграмма</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Число непустых полей</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Число пустых полей</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Доля непустых полей, %</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Минимальная длина поля</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Максимальная длина поля</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Заголовок столбца</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Разделители групп разрядов</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Те же столбцы</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Все столбцы</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Выполняется анализ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Средство запуска</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовка:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Выбрать столбец</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Предварительный просмотр — %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (показано %1 из %2 строки)</numerusform>
            <numerusform> (показано %1 из %2 строк)</numerusform>
            <numerusform> (показано %1 из %2 строк)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Выбрать файл для столбца %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Выберите из открытых вкладок, последних файлов или папок боковой панели.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введите имя столбца:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Выбрать только это значение (то же делает щелчок правой кнопкой).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Столбец %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Инструменты столбцов</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Фильтр по шаблону</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фильтр</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Анализ столбца</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Уникальные значения</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Список значений</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Значения первых %L1 строк; значения ниже по-прежнему показаны.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение со всех</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Обратить</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>Командная строка слишком длинная, чтобы передать её запущенному экземпляру Zelbrix.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Не удалось передать командную строку запущенному экземпляру Zelbrix.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Проверить зависимости и ABI нативных плагинов, затем выйти.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Запустить без загрузки плагинов.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Проверить поставляемую среду TLS и выйти.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Задать ширину окна.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Задать высоту окна.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Задать WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y или +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Задать положение окна по X.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Задать положение окна по Y.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Переопределить разделитель при открытии. Используйте tab, space, semicolon, none или один символ.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Переопределить кодировку при открытии.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Переопределить стандарт разбора.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Режим открытия: edit, stream-edit или read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Перейти к ячейке, используя синтаксис «Перейти к ячейке».</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Считать остальные аргументы путями.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Использование: zelbrix [параметры] [файлы-или-папки]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>Поддержка TLS: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Модуль TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Версия библиотеки TLS при сборке: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Версия библиотеки TLS во время выполнения: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Проверка среды TLS не пройдена: работающий модуль TLS не найден.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT должен указывать на абсолютный путь к папке, доступной для записи: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Создать файл</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Открыть последний файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Сохранить файл как</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Сохранить видимые данные как</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Сохранить все файлы</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Закрыть файл</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Закрыть все файлы</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Закрыть папку</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Импорт из JSON, XML или Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Экспорт в JSON, XML или Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезагрузить файл</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Перезагрузить файл с другими параметрами</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Задать параметры сохранения файла</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Копировать путь к файлу в буфер обмена</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Копировать путь к папке в буфер обмена</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Копировать имя файла в буфер обмена</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Объединить файлы</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Разделить файл</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Дублировать файл</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Переместить файл</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Показать файл в файловой системе</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Открыть внешний терминал в папке файла</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Открыть файл в текстовом редакторе</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Открыть окно восстановления</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Вырезать ячейки</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Копировать ячейки</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Копировать ячейки с заголовком</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Копировать ячейки в Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Копировать ячейки в HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Вставить ячейки</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Специальная вставка ячеек</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Изменить выделенные ячейки</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Завершить редактирование</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Автоподсказка</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Переместить содержимое ячеек вверх</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Переместить содержимое ячеек вниз</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Переместить содержимое ячеек влево</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Переместить содержимое ячеек вправо</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Переместить строки вверх</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Переместить строки вниз</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Переместить столбцы влево</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Переместить столбцы вправо</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Переместить содержимое ячеек в ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Переместить строки непосредственно над строкой ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Переместить столбцы слева от столбца ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Вставить строки выше</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Вставить столбцы слева</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Вставить строки ниже</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Вставить столбцы справа</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Вставить несколько строк выше</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Вставить несколько столбцов слева</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Вставить ячейки со сдвигом остатка строки вправо</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Вставить ячейки со сдвигом остатка столбца вниз</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Очистить содержимое ячеек</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Удалить строки</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Удалить столбцы</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Удалить повторяющиеся строки</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Удалить повторяющиеся столбцы</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Удалить повторяющиеся строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Удалить повторяющиеся столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Удалить пустые строки</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Удалить пустые столбцы</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Удалить пустые строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Удалить пустые столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Удалить выделенные ячейки со сдвигом остатка строки влево</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Удалить выделенные ячейки со сдвигом остатка столбца вверх</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Удалить выделенные ячейки и остаток их строк</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Удалить выделенные ячейки и остаток их столбцов</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Удалить все отфильтрованные и скрытые данные</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Дублировать содержимое ячеек в ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Дублировать содержимое выделенных ячеек вверх</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Дублировать содержимое выделенных ячеек вниз</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Дублировать содержимое выделенных ячеек влево</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Дублировать содержимое выделенных ячеек вправо</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Дублировать строки</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Дублировать столбцы</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Дублировать строки несколько раз</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Дублировать столбцы несколько раз</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Сортировать выделенный столбец по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Сортировать выделенный столбец по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Сортировать выделенную строку по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Сортировать выделенную строку по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Сортировать выделенные ячейки по горизонтали по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Сортировать выделенные ячейки по горизонтали по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Сортировать выделенные ячейки по вертикали по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Сортировать выделенные ячейки по вертикали по убыванию</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Добавить фильтр</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Добавить фильтр с регулярными выражениями</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Новый SQL-фильтр</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Просмотреть/изменить фильтры</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Применить сохранённый фильтр</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Быстрый фильтр по выделенному столбцу</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Быстрый SQL-фильтр</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Фильтровать выделенную строку</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Фильтровать выделенный столбец</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Фильтровать выделенную строку с регулярными выражениями</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Фильтровать выделенный столбец с регулярными выражениями</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные строки по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные столбцы по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Удалить отдельные фильтры</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Удалить все фильтры</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Обновить фильтры</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Скрыть выделенные строки</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Скрыть выделенные столбцы</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Скрыть все строки, кроме выделенных</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Скрыть все столбцы, кроме выделенных</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Скрыть пустые строки</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Скрыть пустые столбцы</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Показать все скрытые строки</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Показать все скрытые столбцы</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Показать скрытые строки в выделении</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Показать скрытые столбцы в выделении</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Показать пустые строки</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Показать пустые столбцы</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Транспонировать таблицу</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Транспонировать выделенные ячейки</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>ВСЕ ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>все строчные</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Начинать С Прописных</translation>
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
        <translation>Преобразовать в аббревиатуру</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Дополнить целые числа нулями</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Преобразовать формат чисел</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Удалить ведущие нули</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Заполнить выделенные ячейки случайными целыми числами</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Заполнить выделенные ячейки случайными дробными числами</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Задать число десятичных знаков</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Преобразовать формат даты/времени</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Заполнить выделенные ячейки текущими датой и временем</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Копировать содержимое основной ячейки во все выделенные ячейки</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Заполнить выделенные ячейки рядом</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Перестроить выделенные ячейки по строкам</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Перестроить выделенные ячейки по столбцам</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Объединить выделенные ячейки по горизонтали</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Объединить выделенные ячейки по вертикали</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Объединить выделенные ячейки по горизонтали со сдвигом остатка строки влево</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Разделить выделенные ячейки по горизонтали</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Разделить выделенные ячейки по вертикали</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Разделить выделенные ячейки по горизонтали со сдвигом остатка строки вправо</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Оставить только левую часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Оставить только среднюю часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Оставить только правую часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Добавить текст в начало ячеек</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Добавить текст в конец ячеек</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Обрезать пробелы в выделенных ячейках</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Заполнить выделенные ячейки UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Удалить лишние строки и столбцы</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Добавить или обновить столбец ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Разобрать содержимое выделенных ячеек как таблицу</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Новый SQL-запрос</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Выделить диапазон</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Выделить от основной ячейки до ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Выделить вверх</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Выделить вниз</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Выделить влево</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Выделить вправо</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Выделить вверх до границы блока</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Выделить вниз до границы блока</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Выделить влево до границы блока</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Выделить вправо до границы блока</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Выделить вверх до начала столбца (без заголовка)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Выделить вниз до конца столбца</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Выделить влево до начала строки (без заголовка)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Выделить вправо до конца строки</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Выделить столбцы целиком</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Выделить столбцы целиком (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Выделить строки целиком</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Выделить строки целиком (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Выделить всю таблицу</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Переместить выделение вверх</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Переместить выделение вниз</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Переместить выделение влево</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Переместить выделение вправо</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Переместить выделение вверх до границы блока</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Переместить выделение вниз до границы блока</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Переместить выделение влево до границы блока</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Переместить выделение вправо до границы блока</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Обратить выделение по строкам (без заголовка)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Обратить выделение по столбцам (без заголовка)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Выделить повторяющиеся строки</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Выделить повторяющиеся столбцы</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Выделить повторяющиеся строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Выделить повторяющиеся столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Добавить следующее совпадение к выделению</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Выделить все совпадения</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Найти/заменить во всех открытых файлах</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Найти следующее совпадение</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Найти предыдущее совпадение</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Найти все совпадения</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Заменить следующее совпадение</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Заменить предыдущее совпадение</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Заменить все совпадения</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Показать свойства файла</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Показать диспетчер фильтров</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задать высоту выделенных строк</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задать ширину выделенных столбцов</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Сделать строки до выделенной строкой заголовка</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Сделать столбцы до выделенного столбцом заголовка</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Задать заголовки по выделенной ячейке</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Удалить строки заголовка</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Удалить столбцы заголовка</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Удалить все заголовки</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Вкл./выкл. закрепление строк и столбцов заголовка</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Добавить область сверху</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Добавить область снизу</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Добавить область слева</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Добавить область справа</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Отправить текущий файл в область сверху</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Отправить текущий файл в область снизу</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Отправить текущий файл в область слева</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Отправить текущий файл в область справа</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Удалить текущую область</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Показать одну область</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Показать 2 столбца областей</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Показать 3 столбца областей</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Показать 4 столбца областей</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Показать 2 ряда областей</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Показать 3 ряда областей</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Перейти в область сверху</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Перейти в область снизу</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Перейти в область слева</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Перейти в область справа</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Перейти в область 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Перейти в область 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Перейти в область 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Перейти в область 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Перейти в область 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Перейти в область 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Перейти в область 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Перейти в область 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Перейти в область 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Перейти в область 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Средство запуска команд</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Открыть окно анализа файла</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Статистика — выделенные столбцы</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Статистика — все столбцы</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Статистика — выделенные ячейки</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Статистика — выделенные ячейки по столбцам</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Анализ столбцов — выделенные столбцы</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Анализ столбцов — все столбцы</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Уникальные значения — выделенный столбец</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Сводная таблица — выделенные столбцы</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Диаграмма — выделенные столбцы</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Точечная диаграмма — выделенные столбцы</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>График — выделенные столбцы</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Гистограмма — выделенные столбцы</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Столбчатая диаграмма — выделенные столбцы</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Круговая диаграмма — выделенные столбцы</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Поиск по столбцу</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Сравнить и согласовать столбцы</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Перейти к столбцу по имени</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Перейти к ячейке</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Перейти к файлу</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Перейти на вкладку справа</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Перейти на вкладку слева</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Прокрутить на экран вверх</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Прокрутить на экран вниз</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Прокрутить на экран влево</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Прокрутить на экран вправо</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Прокрутить в начало</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Прокрутить в конец</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Прокрутить к левому краю</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Прокрутить к правому краю</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>На экран вверх</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>На экран вниз</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>На экран влево</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>На экран вправо</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Перейти в начало</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Перейти в конец</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Перейти к левому краю</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Перейти к правому краю</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Перейти по выделенным гиперссылкам</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Написать письмо на выделенные адреса</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Искать выделенное в Интернете</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Искать выделенные места на карте</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Изменить настройки</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Изменить сочетания клавиш</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Изменить параметры расширений файлов</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Управление плагинами</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Открыть папку файлов параметров</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Открыть папку данных приложения</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Предложить функцию</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Пройти опрос</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Общие отзывы и вопросы</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Открыть руководство</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Восстановить руководство по умолчанию</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Просмотреть журнал изменений</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Закрыть все файлы, кроме текущего</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Перейти на вкладку 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Перейти на вкладку 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Перейти на вкладку 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Перейти на вкладку 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Перейти на вкладку 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Перейти на вкладку 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Перейти на вкладку 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Перейти на вкладку 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Перейти на вкладку 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Перейти на вкладку 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Перезагрузить файл с разделителем</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Перезагрузить файл в кодировке</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Перезагрузить файл со стандартом разбора</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Задать разделитель для сохранения файла</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Задать конец строки для сохранения файла</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Задать кодировку для сохранения файла</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Задать стандарт разбора для сохранения файла</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Вкл./выкл. запись BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Вкл./выкл. сохранение с конечными разделителями</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Вкл./выкл. пропуск транспонирования таблицы при сохранении</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Задать правило BOM для существующих файлов Unicode</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Задать правило BOM для новых файлов UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Задать правило BOM для новых файлов UTF-16 и UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Задать действие при внешнем изменении файла</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Задать внешний текстовый редактор</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Вкл./выкл. сохранение после каждого изменения</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Вкл./выкл. удаление лишних строк и столбцов при сохранении файла</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Вкл./выкл. автосохранение снимка для восстановления</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Вкл./выкл. автоподсказку при редактировании</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Задать режим работы с файлами</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Вкл./выкл. сохранение сортировки и фильтров при обновлении файла</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Вкл./выкл. передачу клавиш навигации панели редактора ячеек</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Вкл./выкл. сортировку с учётом регистра</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Задать формат чисел</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Задать порядок даты</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Задать тип UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Вкл./выкл. панель вкладок</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Вкл./выкл. боковую панель</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Вкл./выкл. панель утилит</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Вкл./выкл. панель текстового редактора</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Вкл./выкл. панель анализа данных</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Вкл./выкл. панель консоли</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Вкл./выкл. панель редактора ячеек</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Вкл./выкл. открытые файлы на боковой панели</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Вкл./выкл. папки на боковой панели</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Задать расположение панели текстового редактора</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Задать расположение панели анализа данных</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Задать расположение панели консоли</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Вкл./выкл. привязку к строке после прокрутки</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Вкл./выкл. привязку к столбцу после прокрутки</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Задать язык</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Вкл./выкл. показ пробельных символов</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Вкл./выкл. сохранение состояния редактора между сеансами</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Задать минимальное число строк таблицы</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Задать минимальное число столбцов таблицы</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Задать число резервных строк</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Задать число резервных столбцов</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задать высоту строк по умолчанию</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задать ширину столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Вкл./выкл. автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Вкл./выкл. автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задать минимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задать минимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задать максимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задать максимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Вкл./выкл. затенение каждой второй строки</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Вкл./выкл. затенение каждого второго столбца</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Вкл./выкл. выделение строки основной ячейки</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Вкл./выкл. выделение столбца основной ячейки</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Вкл./выкл. затемнение за пределами области данных</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Вкл./выкл. подписи столбцов</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Вкл./выкл. подписи строк</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Задать индекс первой строки</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Задать индекс первого столбца</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Вкл./выкл. обозначение столбцов буквами</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Задать число строк заголовка</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Задать число столбцов заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Вкл./выкл. выделение строк заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Вкл./выкл. выделение столбцов заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Вкл./выкл. закрепление строк заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Вкл./выкл. закрепление столбцов заголовка</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Вкл./выкл. синхронизацию областей</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Задать тему</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Задать светлую тему по умолчанию</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Задать тёмную тему по умолчанию</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Задать шрифт таблицы</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Задать размер шрифта таблицы</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Задать шрифт текстового редактора</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Задать размер шрифта текстового редактора</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Задать поисковую систему</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Задать онлайн-карту</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Вкл./выкл. проверку обновлений</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Вкл./выкл. определение типа импортируемого файла при открытии</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Вкл./выкл. скрытие предупреждений автоподбора</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Переместить строку вверх</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Открыть во внешнем текстовом редакторе</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Переместить строку вниз</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Вставить строку ниже</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Выделить текущую строку</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Вставить строку выше</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Удалить до конца строки</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Выделить слово</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Дублировать строку</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Выделить все вхождения слова</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Присоединить следующую строку</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Закомментировать строку</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Увеличить отступ строки</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Уменьшить отступ строки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Новый фильтр</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Перейти к фильтру</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Новый запрос</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Перейти к запросу</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Файл/Перезагрузка</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Файл/Параметры сохранения</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Файл/Сведения о расположении файла</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Данные/Перемещение</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Данные/Вставка</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Данные/Удаление</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Данные/Дублирование</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Данные/Сортировка</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Данные/Фильтр</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Данные/Скрыть/показать</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Данные/Транспонирование</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Данные/Регистр</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Данные/Числа</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Данные/Дата и время</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Данные/Несколько ячеек</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Данные/Обработка строк</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Вид/Размер сетки</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Вид/Заголовки</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Вид/Области</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Вид/Размер таблицы</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Вид/Оформление сетки</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Вид/Подписи строк и столбцов</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Вид/Тема</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Вид/Шрифт</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Редактор SQL-фильтров</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Редактор SQL-запросов</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Сравнение и согласование столбцов — %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Столбец A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Столбец B</translation>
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
        <translation>Параметры сравнения</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Обрезать пробелы</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Добавить недостающие столбцы</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Удалить строки</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Выделить ячейки</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Добавить ячейки в B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Добавить столбцы из A, которых нет в B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Объединить столбцы в B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Удалить строки в A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Удалить строки в B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Выделить ячейки в A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Выделить ячейки в B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Объединить столбцы A в B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Объединить столбцы B в A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Добавить столбцы, которых нет в целевом файле</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Добавить ячейки в A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Добавить столбцы из B, которых нет в A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Объединить столбцы в A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Отменить все изменения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Выберите файл и столбец и для A, и для B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Сравнение столбцов...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Сравнение отменено.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Только A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>И в A, и в B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Только B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Сравнение завершено. Найдено уникальных значений: %1.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Только A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>И в A, и в B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Только B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Загрузка файла для столбца %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Загрузка %1 для столбца %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>не удалось записать файл полностью (возможно, диск заполнен)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Запустить консоль</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Вернуть панель консоли в главное окно</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Открыть панель консоли в отдельном окне</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Нет консолей</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Закрыть панель консоли</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>У столбца %1 нет заголовка; его ячейки записаны под «%1».</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>Столбец «%1» записан как «%2», так как путь другого столбца продолжается под ним.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>Заголовок столбца «%1...» содержит более %2 уровней.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Экспорт JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Экспорт XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Этот источник нельзя преобразовать в таблицу.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Для импорта этого источника JSON нужно около %1 памяти, больше доступных %2.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Не удалось разобрать источник JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Вложенность источника JSON превышает %1 уровней — максимум, который читает импорт.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>Из источника получилась бы слишком большая для импорта таблица (строк: %1, столбцов: %2).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Не удалось сохранить импортированный файл.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Не удалось разобрать источник XML: %1 (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Число атрибутов элемента источника XML (%1) больше числа столбцов, которые создаёт импорт (%2) (строка %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Число атрибутов элемента источника XML (%1) на %2 символов больше, чем импорт читает в теге такой длины (%3) (строка %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Вложенность источника XML превышает %1 уровней — максимум, который читает импорт.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Недостаточно памяти для импорта этого источника.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Недостаточно памяти для чтения этой книги.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>Ячейка в строке %1, столбце %2 содержит символы, которые нельзя представить в кодировке %3.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Закрыть панель анализа данных</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Анализ столбца</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Уникальные значения</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Сводная таблица</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Вернуть панель анализа данных в главное окно</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Открыть панель анализа данных в отдельном окне</translation>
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
        <translation>Запятая (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Точка с запятой (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Вертикальная черта (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Разделитель элементов (US)</translation>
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
        <translation>Каталог плагинов не содержит ни одного плагина.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>Недопустимый JSON каталога плагинов: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Недопустимый формат каталога плагинов.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>Несовместимый ABI плагина</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Требуется %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Отсутствует URL загрузки</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Отсутствует SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступен</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Уже установлен</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Установленная версия %1 новее</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Обновление с %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Версия %1 уже установлена. Её можно загрузить и установить повторно.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Загрузка плагинов</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Выберите плагины для загрузки и установки из каталога плагинов %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Поиск плагинов</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Загрузить и установить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Загрузка каталога плагинов...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Не удалось загрузить каталог плагинов: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>принимаются только адреса https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Запрос каталога отменён.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Каталог плагинов слишком большой.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Не удалось загрузить каталог плагинов. Код состояния HTTP: %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>Доступен 1 плагин.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>Доступен %1 плагин.</numerusform>
            <numerusform>Доступно %1 плагина.</numerusform>
            <numerusform>Доступно %1 плагинов.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Для этой платформы сейчас нет доступных плагинов.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Возможности: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Загрузить и установить (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Не удалось создать временную папку для загрузки.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Загрузка выбранных плагинов...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Загрузка %1 (%2 из %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Загрузка завершена. Установка выбранных плагинов...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>Недопустимый URL загрузки для %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Не удалось создать файл загрузки: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>Размер загруженного %1 не совпадает с каталогом.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Не удалось записать файл загрузки: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Не удалось загрузить %1. Код состояния HTTP: %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Проверка SHA-256 для %1 не пройдена.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Failed to write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Не указаны листы для экспорта.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Не указан путь к выходному файлу.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Не указаны допустимые листы для экспорта.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Не удалось создать выходную папку «%1».</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Не удалось создать временную папку для экспорта в Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Экспорт в Excel отменён.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Экспорт в Excel — %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Файлы и вкладки</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Предварительный просмотр текущего файла CSV</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Параметры файла Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Автоматически распознавать даты</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Определяет, как экспортируются файлы, в которых больше %1 строк или %2 столбцов.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Обработка больших файлов:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Отдельные вкладки</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Путь для сохранения файла:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Имя сохраняемого файла:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Выбрать путь для сохранения файла</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Предварительный просмотр текущего файла CSV — %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрезано)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Перед экспортом добавьте хотя бы один файл с именем вкладки.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Перед экспортом выберите путь и имя сохраняемого файла.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Следующий файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>П&amp;ерезаписать</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Ошибка экспорта в Excel</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Не удалось начать экспорт в Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Ошибка экспорта в Excel.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Экспорт в Excel выполнен. Показать файл в файловой системе?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Показать файл</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Файл экспортирован, но не удалось открыть файловую систему.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Автоматическое распознавание дат может сильно замедлить экспорт больших файлов в Excel.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Число ячеек в этом экспорте — около %1. Строк в самом большом файле: %2. Продолжить с распознаванием дат?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Отключить распознавание дат</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Экспорт в Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Экспорт в Excel отменён.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Файл Excel «%1» не существует.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>«%1» не является поддерживаемым файлом Excel формата OpenXML.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>«%1» не является допустимой книгой Excel формата OpenXML. Отсутствует «%2».</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Не удалось разобрать метаданные книги: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Книга не содержит ни одного листа.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Не удалось разобрать связи книги: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Книга содержит больше общих строк, чем читает импорт (не более %L1 строк общей длиной %L2 символов).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Не удалось разобрать общие строки: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Не удалось разобрать стили книги: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Книга распаковывается в объём более %1 — слишком много для импорта из файла размером %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Не указано место назначения книги.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>В книге «%1» слишком много ячеек для импорта.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>У листа «%1» отсутствует связь с книгой.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Лист «%1» слишком велик для импорта (строк: %2, столбцов: %3).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Лист «%1» ссылается на ячейку за пределами листа (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Не удалось разобрать лист «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ExcelImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальный файл)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Листы:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (скрыт)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> — не включён</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Предварительный просмотр файла:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Произошла ошибка сети.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Нажмите кнопку &lt;b&gt;Загрузить&lt;/b&gt;, чтобы открыть страницу загрузки.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Анализ данных</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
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
        <translation>Параметры расширений файлов</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Задайте ниже параметры для различных расширений файлов.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт разбора</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Not JSON, XML, or Excel. Cannot import.</source>
        <translation>Не JSON, XML или Excel. Импорт невозможен.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальный файл)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Сохранение невозможно. Недопустимый тип файла.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Путь к папке:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Размеры файла:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Режим работы с файлом:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовка:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Столбцы заголовка:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Автоподбор:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Мин. размер (px):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Макс. размер (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Первый индекс:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок даты:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редактирования</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим только для чтения</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Месяц День Год</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День Месяц Год</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Год Месяц День</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Выделять</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(неприменимо)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 ТБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 ГБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 МБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 КБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 байт</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Параметры сохранения</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезагрузить файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 x %L2 (строки x столбцы)</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Применяется только к существующим файлам.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Применяется только к файлам Unicode.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Есть BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Нет BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Применяется только к Unicode.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(не сохранён)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 строка</numerusform>
            <numerusform>%L1 строки</numerusform>
            <numerusform>%L1 строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 столбец</numerusform>
            <numerusform>%L1 столбца</numerusform>
            <numerusform>%L1 столбцов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Имя вкладки</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Исключить файл из экспорта в Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фильтр</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(спросить)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(скрыто)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Сохранённые фильтры</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Не удалось записать сохранённые фильтры.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Недопустимый SQL-фильтр</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Строки %1–%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Столбцы %1–%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Текущие фильтры</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Скрытые строки и столбцы</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Удалить все фильтры</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Обновить фильтры</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные столбцы по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Добавить фильтр</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Добавить сохранённый фильтр</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Показать все диапазоны (очистить список скрытых диапазонов)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Скрыть выделенные строки</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Скрыть выделенные столбцы</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Добавить скрытый диапазон</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Расположение %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Шаблон %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>С учётом регистра (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Регулярные выражения (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Слово целиком (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Ячейка целиком (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Только в выделенных ячейках (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Подсвечивать совпадения (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Предварительный просмотр замены (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Найти все</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Заменить далее</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Заменить ранее</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрыть (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Совпадений для «%1» не найдено.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Совпадений не найдено.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>Найдено 1 совпадение в 1 файле:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>Найдено %1 совпадение в 1 файле:</numerusform>
            <numerusform>Найдено %1 совпадения в 1 файле:</numerusform>
            <numerusform>Найдено %1 совпадений в 1 файле:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>Найдено %1 совпадение в файлах (%2):</numerusform>
            <numerusform>Найдено %1 совпадения в файлах (%2):</numerusform>
            <numerusform>Найдено %1 совпадений в файлах (%2):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>Найдено совпадений: %1:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>Найдено %1 совпадение:</numerusform>
            <numerusform>Найдено %1 совпадения:</numerusform>
            <numerusform>Найдено %1 совпадений:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>Ещё 1 совпадение не показано.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>Ещё %1 совпадение не показано.</numerusform>
            <numerusform>Ещё %1 совпадения не показаны.</numerusform>
            <numerusform>Ещё %1 совпадений не показано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> — 1 совпадение</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> — %1 совпадение</numerusform>
            <numerusform> — %1 совпадения</numerusform>
            <numerusform> — %1 совпадений</numerusform>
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
        <translation>Диспетчер формул</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
</context>
<context>
    <name>FrameHost</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Сжатый файл «%1» неполон (он обрывается посреди данных).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Сжатый файл «%1» распаковывается как минимум в %2 — больше, чем %3 свободного места в «%4».</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Сжатый файл «%1» распаковывается как минимум в %2, и тогда останется меньше 10 % из %3 свободного места в «%4».</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Входной файл «%1» не существует или не является файлом.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Выходной путь пуст.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Не удалось открыть входной файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Не удалось открыть файл gzip «%1» для записи.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Ошибка при чтении входного файла «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Ошибка при записи выходного файла gzip «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Ошибка при записи выходного файла gzip «%1».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Не удалось завершить выходной файл gzip «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Не удалось завершить выходной файл gzip «%1» (ошибка zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Не удалось заменить «%1» выходным файлом gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Входной файл gzip «%1» не существует или не является файлом.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Распаковка «%1» отменена.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Не удалось открыть файл gzip «%1» для чтения.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Не удалось открыть выходной файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Ошибка при записи распакованного файла «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Ошибка при чтении данных gzip из «%1».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Не удалось завершить чтение gzip для «%1» (ошибка zlib %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Просмотреть/изменить фильтр</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Удалить фильтр</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Показать скрытые строки или столбцы</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Показать скрытые столбцы</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Показать скрытые строки</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Изменить фильтр (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 больше %2, которые может прочитать импорт.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Выберите один или несколько файлов для открытия.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Импорт из Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Импорт из Excel поддерживается только из локальных файлов.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Ошибка импорта из Excel</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Сохранить в папку</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Импорт JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Импорт XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Импорт Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 из %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Эти вкладки записали бы один и тот же файл:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Следующий файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Следующие файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>П&amp;ерезаписать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписывать</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Следующие источники нельзя импортировать, так как это не JSON, XML или Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Не удалось сохранить импортированный файл.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Чтение Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Импорт — %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Перетащите
файлы сюда.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Источник импорта</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Параметры таблицы</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Сохранять локальные файлы в исходную папку</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Параметры импорта</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Открыть файлы после импорта</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Сохранить исходную структуру файлов</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Включить скрытые листы Excel</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Импортировать можно только адреса http и https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Импорт по URL слишком велик</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Импорт по URL остановлен, так как «%1» превышает ограничение %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Загрузка остановлена, так как сервер ничего не присылал в течение %1 с.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Произошла ошибка сети:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Удалённый сервер отклонил подключение (сервер не принимает запросы).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Удалённый сервер преждевременно закрыл подключение, до того как весь ответ был получен и обработан.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Имя удалённого узла не найдено (недопустимое имя узла).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Истекло время ожидания подключения к удалённому серверу.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Операция отменена до завершения.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Не удалось выполнить согласование SSL/TLS и установить зашифрованный канал.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Подключение прервано из-за отключения от сети. Однако система начала переключение на другую точку доступа. Запрос нужно отправить повторно, он будет обработан, как только подключение восстановится.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Подключение прервано из-за отключения от сети или сбоя запуска сети.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Фоновый запрос сейчас запрещён политикой платформы.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>При переходе по перенаправлениям достигнут максимальный предел. По умолчанию он равен 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>При переходе по перенаправлениям API сетевого доступа обнаружил перенаправление с зашифрованного протокола (https) на незашифрованный (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Прокси-сервер отклонил подключение (прокси-сервер не принимает запросы).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Прокси-сервер преждевременно закрыл подключение, до того как весь ответ был получен и обработан.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Имя прокси-узла не найдено (недопустимое имя прокси-узла).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Истекло время ожидания подключения к прокси-серверу, или прокси-сервер не ответил вовремя на запрос.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Для выполнения запроса прокси-серверу требуется проверка подлинности, но он не принял предоставленные учётные данные (если они были).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Доступ к удалённому содержимому запрещён (аналогично ошибке HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Запрошенная операция с удалённым содержимым не разрешена.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Удалённое содержимое не найдено на сервере (аналогично ошибке HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Для предоставления содержимого удалённому серверу требуется проверка подлинности, но предоставленные учётные данные не приняты (если они были).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Запрос нужно было отправить повторно, но это не удалось, например потому, что передаваемые данные не удалось прочитать второй раз.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Запрос не удалось выполнить из-за конфликта с текущим состоянием ресурса.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Запрошенный ресурс больше не доступен на сервере.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API сетевого доступа не может выполнить запрос, так как протокол неизвестен.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Запрошенная операция недопустима для этого протокола.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>На сервере возникло непредвиденное состояние, помешавшее выполнить запрос.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Сервер не поддерживает функции, необходимые для выполнения запроса.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Сервер сейчас не может обработать запрос.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Обнаружена неизвестная ошибка сети.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Обнаружена неизвестная ошибка прокси-сервера.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Обнаружена неизвестная ошибка, связанная с удалённым содержимым.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Обнаружен сбой протокола (ошибка разбора, недопустимые или неожиданные ответы и т. п.).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Обнаружена неизвестная ошибка, связанная с ответом сервера.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Нет вариантов, соответствующих «%1».</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Не записано ни одной команды, допускающей запись.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Строка %1 недопустима.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Столбец %1 недопустим.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Нет активной таблицы.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Введите ячейку.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Введите одну ячейку, а не бесконечный диапазон.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Введите допустимую ячейку.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Введите столбец.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Введите один столбец, а не диапазон.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Используйте одно имя столбца в кавычках.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Введите букву столбца или имя столбца в кавычках.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Введите номер столбца или имя столбца в кавычках.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Введите один или несколько столбцов.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Между запятыми указан пустой столбец.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Столбцы не выделены.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Недопустимые данные запроса средства запуска от плагина.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Плагин не передал ни одного запроса средства запуска.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Плагин не передал ни одного допустимого запроса средства запуска.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Похоже, этот файл содержит двоичные данные.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

При открытии как CSV содержимое может оказаться нечитаемым. Сохранение может изменить или повредить исходный файл.

Всё равно открыть его?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Всё равно открыть</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Похоже, это файл %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Импортировать его?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Следующие файлы можно импортировать.
Импортировать их?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Не импортировать</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Этот файл открыт в окне «Сравнение и согласование столбцов». При закрытии он будет удалён из этого окна.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Объединение завершено.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Переместить файл</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Файл не существует. Сначала сохраните его.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Не удалось найти исходный файл по пути %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Там уже есть файл. Перезаписать его?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>П&amp;ерезаписать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписывать</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Не удалось переместить файл:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редактирования</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим только для чтения</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Для режима редактирования нужно около %1 МБ.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Доступно только %3 МБ памяти.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Открыть его в другом режиме?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Режим потокового редактирования: нужно %1 МБ. Останется памяти: %2 МБ
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Режим только для чтения: нужно %1 МБ. Останется памяти: %2 МБ</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>Для %1 нужно около %2 МБ.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Доступно только %1 МБ памяти.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Открыть его в режиме только для чтения?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Нужно %1 МБ. Останется памяти: %2 МБ</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Скорее всего, памяти недостаточно для открытия ни в одном режиме.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Рекомендуется сначала закрыть другие файлы или приложения.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Режим редактирования: нужно %1 МБ. Нехватка памяти: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Режим потокового редактирования: нужно %1 МБ. Нехватка памяти: %2 МБ
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Режим только для чтения: нужно %1 МБ. Нехватка памяти: %2 МБ</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>&amp;Потоковое редактирование</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>&amp;Только чтение</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Редактирование</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Этот файл больше не существует:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Это большой файл.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Его загрузка может занять некоторое время.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Вы действительно хотите открыть окно экспорта?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Его загрузка может занять некоторое время, а печать — потребовать много бумаги.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Вы действительно хотите открыть окно печати?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>От&amp;крыть</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не открывать</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 уже существует.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Папка %1 доступна только для чтения.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Не удалось переименовать папку.

Папка: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Не удалось переименовать файл.

Файл: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Причина: %1</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Файл: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Папка доступна только для чтения, поэтому файл нельзя безопасно заменить; сохраните его в другом месте.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Файл %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Файл %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*)</source>
        <translation>Без расширения (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 открыт в другой вкладке.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>При сохранении поверх него эта вкладка закроется.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 ячейка содержит разрывы строк.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 ячейка содержит разрывы строк.</numerusform>
            <numerusform>%1 ячейки содержат разрывы строк.</numerusform>
            <numerusform>%1 ячеек содержат разрывы строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Невозможно сохранить со стандартом &lt;b&gt;Только разделитель&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Вы можете:&lt;br&gt;&lt;br&gt;- изменить стандарт разбора;&lt;br&gt;- заменить их;&lt;br&gt;- удалить их;&lt;br&gt;- отменить.&lt;br&gt;&lt;br&gt;Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Заменить разрывы строк на:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Своя замена разрыва строки:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Выберите другой стандарт разбора:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Все в кавычках</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Кавычки по необходимости</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Этот файл был изменён извне.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Перезагрузить его?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Этот файл был изменён извне, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>но у вас есть несохранённые изменения.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Перезагрузить файл или пропустить внешние изменения?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезагружать</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Пр&amp;опустить</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Этот файл удалён или перемещён другой программой.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Ваши изменения по-прежнему открыты. Сохранить их в другой файл?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Этот файл в режиме потокового редактирования был изменён извне, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Сохранить изменения в другой файл или перезагрузить файл и отменить их?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Файл в режиме потокового редактирования изменён извне. Перезагрузка...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Команды разделителя:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Команды кодировки:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Команды фильтра:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Команды размеров таблицы:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фильтр</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>Узел средства запуска недоступен.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Нет запроса средства запуска от плагина с идентификатором «%1».</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Изменения ячеек отменены.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Применение значений ячеек...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Обновлять автоматически.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Спрашивать, что делать.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Пропускать (ничего не делать).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Месяц День Год</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День Месяц Год</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Год Месяц День</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Введите свой домен</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Действие при внешнем изменении файла:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок даты:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Режим работы с файлом:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Случайный (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядоченный по времени (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Выберите тип UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Выберите шрифт:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Выберите шрифт текстового редактора:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Выберите домен карты:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Выберите домен поисковой системы:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Введите веб-адрес, например %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Введите свой домен карты:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Пример: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Можно указать часть с ресурсом и ключом параметра, например &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Схему (&lt;b&gt;https://&lt;/b&gt;) и префикс веб-узла (&lt;b&gt;www.&lt;/b&gt;) указывать не обязательно.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Введите свой домен поисковой системы:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Примеры:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Можно указать часть с ресурсом и ключом параметра, например &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Если её не указать, подразумевается &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Схему (&lt;b&gt;https://&lt;/b&gt;) и префикс веб-узла (&lt;b&gt;www.&lt;/b&gt;) указывать не обязательно.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Включить строку заголовка?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Включить заголовок</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Исключить заголовок</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Как поступить со строками заголовка?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>В файле несколько строк заголовка. Markdown допускает только одну строку заголовка.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Использовать только последнюю строку заголовка</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Создать таблицу без заголовков</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Пример: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Пример: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Пример: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Пример: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Свой формат</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Пример: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Справка:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• Пример даты/времени — текущий момент, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Год: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Месяц: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (апр), &lt;b&gt;MMMM&lt;/b&gt; (апрель)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• День: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (ср), &lt;b&gt;dddd&lt;/b&gt; (среда)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Час: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, только 24-часовой формат), &lt;b&gt;HH&lt;/b&gt; (05, только 24-часовой формат)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Минуты: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Секунды: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; или &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; или &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Текст, который не нужно разбирать, заключайте в двойные кавычки. Escape-символ — \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Пример: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматически определённый формат</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Пример: 2020-04-10T08:57:02Z (T и Z необязательны, миллисекунды допускаются)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Выберите исходный формат:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Нажмите Enter для автоматически определённого формата.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Введите текущий формат даты:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Миллисекунды: &lt;b&gt;z&lt;/b&gt; или &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Выберите целевой формат:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Нажмите Enter для своего формата.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Пример: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Введите новый формат даты:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Доли секунды: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Пример: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Пример: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Выберите текущий формат даты/времени:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Введите формат даты/времени:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Пример: 42137.24 или 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Пример: 42137,24 или 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Предполагается, что сейчас числа в противоположном формате.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Выберите файлы для экспорта:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Все открытые файлы</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Выберите формат экспорта:</translation>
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
        <translation>Выберите, куда сохранить файл:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Выберите, куда сохранить файлы:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Исходные папки</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Другая папка</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Сохранить в папку</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Файл JSON (*.json);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Файл XML (*.xml);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Экспорт несохранённого файла</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Следующий файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Следующие файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Файл был закрыт до того, как его удалось экспортировать.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Эти файлы были бы экспортированы в один и тот же файл, поэтому ничего не экспортировано:</translation>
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
        <translation>%1 -&gt; %2 — ошибка: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Успешно выполнены следующие экспорты:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Экспорт не завершён</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Не все экспорты удалось выполнить:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Показать экспортированные файлы в файловой системе.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Разделитель может состоять из одного или нескольких символов.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Чтобы не использовать разделитель, нажмите Enter. Все данные будут показаны в столбце 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляции введите &lt;b&gt;\t&lt;/b&gt; или &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для пробела введите пробел, &lt;b&gt;\s&lt;/b&gt; или &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Задать разделитель:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Задать кодировку:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Задать конец строки:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Выберите вариант разбора:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Закрыть папку:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Перейти к файлу:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Открыть последний файл:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Переименовать файл:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Не удалось переименовать файл:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Переименовать папку:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Папка назначения не существует.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Там уже есть папка.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Имя копии файла:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Выберите имя, отличное от исходного.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Не удалось скопировать файл:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Один текст для всех ячеек.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Свой текст для каждой ячейки.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Пример: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Стандартный (прописные)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Пример: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>В фигурных скобках</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Пример: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>В фигурных скобках (прописные)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Пример: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Выберите вариант добавления в конец:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Выберите вариант добавления в начало:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Добавить в конец следующий текст:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Добавить в начало следующий текст:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Тексты разделяйте пробелами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Текст с пробелами заключайте в двойные кавычки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Для текста с двойными кавычками используйте \ как escape-символ (т. е. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Для чисел первое число — начальное значение, второе — шаг.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Добавить в конец следующий ряд:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Добавить в начало следующий ряд:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Заполнить выделенные ячейки рядом:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Выберите формат:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Нажмите Enter для диапазона от 0.0 до 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Введите одно число для диапазона от 0.0 до этого числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Диапазон: разделите минимум и максимум знаком &lt;b&gt;-&lt;/b&gt;. Пример: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Отдельные значения: разделяйте запятой или пробелом. Пример: &lt;b&gt;1.2,3.6,5&lt;/b&gt; или &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можно указать несколько диапазонов. Пример: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Смешивать диапазоны и отдельные значения нельзя. Если попытаться, отдельные значения будут пропущены.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Нажмите Enter для диапазона от 0 до 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Введите одно число для диапазона от 0 до этого числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Диапазон: разделите минимум и максимум знаком &lt;b&gt;-&lt;/b&gt;. Пример: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Отдельные значения: разделяйте запятой или пробелом. Пример: &lt;b&gt;1,3,5&lt;/b&gt; или &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можно смешивать диапазоны и отдельные значения. Пример: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можно также указать несколько диапазонов. Пример: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Числа выбираются по равномерному распределению.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Введите диапазон или значения для выбора:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Первый номер ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Должно быть целым числом.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Общее число цифр:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Должно быть целым числом от 0 до %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Не выделены ни строка, ни столбец)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Фильтр по шаблону</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Используйте шаблоны фильтра %1, подстановочные знаки, сравнения или регулярные выражения.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Используйте условие SQL WHERE с именами столбцов из последней строки заголовка.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Синтаксис сохранённого фильтра:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Синтаксис фильтра:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; или &lt;b&gt;G&lt;/b&gt; -&gt; столбец G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; или &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; столбец с именем last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; или &lt;b&gt;r25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; или &lt;b&gt;row25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Столбец или строка для фильтра:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Из %1 будут показаны только те, что совпадают с одной из строк фильтра.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>столбцов</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>строк</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — подстановочный знак.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;abc*&lt;/b&gt; совпадает с &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; и &lt;b&gt;&amp;&lt;/b&gt; — операторы ИЛИ и И.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; совпадает с &lt;b&gt;def123abc&lt;/b&gt; или &lt;b&gt;ghi&lt;/b&gt;, но не с &lt;b&gt;abc&lt;/b&gt; или &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) совпадает только с фразами, не удовлетворяющими условию.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;!*abc*&lt;/b&gt; совпадает с &lt;b&gt;def&lt;/b&gt;, но не с &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; и &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНЬШЕ и БОЛЬШЕ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;&amp;lt;50&lt;/b&gt; совпадает с &lt;b&gt;30&lt;/b&gt;, но не с &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; и &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНЬШЕ ИЛИ РАВНО и БОЛЬШЕ ИЛИ РАВНО.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;&amp;lt;=50&lt;/b&gt; совпадает с &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;30&lt;/b&gt;, но не с &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; и &lt;b&gt;-&lt;/b&gt; после числа тоже означают БОЛЬШЕ ИЛИ РАВНО и МЕНЬШЕ ИЛИ РАВНО.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;50+&lt;/b&gt; совпадает с &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;70&lt;/b&gt;, но не с &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; между двумя числами совпадает с числами В ДИАПАЗОНЕ между ними (включительно).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;0-10&lt;/b&gt; совпадает с &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; и &lt;b&gt;10&lt;/b&gt;, но не с &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Флаги-префиксы в начале шаблона:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: с учётом регистра</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: регулярные выражения</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: частичное совпадение ячейки (не нужно окружать знаками &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Флаги можно сочетать в любом порядке. После флагов должен идти пробел.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Пример: &lt;b&gt;/c Red&lt;/b&gt; или &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; первым символом включает регулярные выражения и отменяет весь синтаксис выше.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — escape-символ. Используйте его, чтобы искать символы выше.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;т. е. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; или &lt;b&gt;\#&lt;/b&gt;). Используйте &lt;b&gt;\/&lt;/b&gt;, чтобы искать косую черту в начале.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Примечание: &lt;b&gt;#&lt;/b&gt; нужно экранировать, только если это первый символ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Сопоставление выполняется без учёта регистра, если не указан &lt;b&gt;/c&lt;/b&gt;. Регулярные выражения с &lt;b&gt;#&lt;/b&gt; учитывают регистр.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Просмотреть/изменить фильтр для %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Столбец или строка:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Добавить новый фильтр</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Просмотреть/изменить фильтр:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Очистить фильтр:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Введите условие WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Используйте имена столбцов из последней строки заголовка. Имена с пробелами заключайте в кавычки, например &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Поддерживаемый синтаксис: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; и &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Примеры: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Быстрый SQL-фильтр:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Строка </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Строки </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Столбец </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Столбцы </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; или &lt;b&gt;row1-5&lt;/b&gt; -&gt; строки 1–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; или &lt;b&gt;A&lt;/b&gt; -&gt; столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; строки 1–5, столбцы A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; или &lt;b&gt;column 8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; или &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; столбцы 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; строки 1–5, столбцы 2–3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Скрываемые строки/столбцы:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Скрываемые столбцы:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Скрываемые строки:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; строки 1, 3 и 5–7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; столбцы A–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; столбцы A, C и E–G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; или &lt;b&gt;column 8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; или &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; столбцы 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; или &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; столбцы 1, 3 и 5–7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Строки не выделены)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Введите только диапазоны строк)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Столбцы не выделены)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Введите только диапазоны столбцов)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Не удалось прочитать «%1»)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; строка 25, текущий столбец</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; или &lt;b&gt;8A&lt;/b&gt; -&gt; строка 8, столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; или &lt;b&gt;row25&lt;/b&gt; -&gt; строка 25, текущий столбец</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8, текущая строка</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; или &lt;b&gt;c8 25&lt;/b&gt; -&gt; строка 25, столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; или &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; строка 5, столбец с именем last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; или &lt;b&gt;row 7&lt;/b&gt; -&gt; строка 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; или &lt;b&gt;r7&lt;/b&gt; -&gt; строка 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; или &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; строка 5, столбец с именем last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; или &lt;b&gt;7-25&lt;/b&gt; -&gt; строки 7–25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; или &lt;b&gt;7A&lt;/b&gt; -&gt; ячейка A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; столбцы A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; строки 7–9, столбцы A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; строки 3–7, столбцы B–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; несколько диапазонов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; или &lt;b&gt;A-cinf&lt;/b&gt; -&gt; диапазоны до бесконечности</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; столбец 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; строка 7, столбец 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; столбцы 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; строки 7–9, столбцы 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; то же, что r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; несколько диапазонов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; или &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; диапазоны до бесконечности</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; текущая основная ячейка</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; продолжает строки и столбцы до конца</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; продолжает строки до конца</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; продолжает столбцы до конца</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Расположения не зависят от регистра. Имена столбцов заключайте в двойные или одинарные кавычки. Слова m, inf, rinf и cinf зарезервированы в любом регистре.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Несколько диапазонов разделяйте запятыми. Запятые внутри имён столбцов в двойных или одинарных кавычках допускаются.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; или &lt;b&gt;a&lt;/b&gt; -&gt; столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; или &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; диапазоны столбцов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; или &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; диапазоны столбцов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; несколько столбцов по имени</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Диапазон не выделен)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Введите разделитель:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Может содержать несколько символов.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Нажмите Enter, чтобы не использовать разделитель.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Введите &lt;b&gt;\n&lt;/b&gt; для новой строки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Введите &lt;b&gt;\t&lt;/b&gt; для табуляции.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Может состоять из нескольких символов.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Добавлять разделители для пустых ячеек?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Сохранять символы разделителя на месте пустых выделенных ячеек.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Пропускать пустые выделенные ячейки при составлении объединённого значения.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Введите индекс и число символов:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Введите индекс:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Чтобы оставить первые 4 символа, введите &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Чтобы оставить все символы, кроме последних 4, введите &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Чтобы оставить последние 4 символа, введите &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Чтобы оставить все символы, кроме первых 4, введите &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Разделяйте числа пробелами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Индексы:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Положительные числа — индексы слева (индекс первого символа — 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Отрицательные числа — индексы справа (индекс последнего символа — -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Число символов:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Положительные числа оставляют символы справа от индекса.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Отрицательные числа оставляют символы слева от индекса.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Пример: ввод &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; превращается в &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Пример: ввод &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; превращается в &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Пример: ввод &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; превращается в &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Нужно ввести один допустимый индекс.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Нужно ввести два числа — индекс и число символов.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Дублировать содержимое ячеек в:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Число столбцов:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Число строк:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Число столбцов:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Должно быть целым числом от 1 до %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Текущий файл)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Не удалось открыть файл:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Выберите файл, из которого брать данные:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Нажмите Enter для текущего файла.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Введите ключевой столбец источника:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Для выделенного столбца оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Введите столбцы значений источника:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Для всех столбцов, кроме ключевого, введите *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Выберите файл, в который записать данные:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Введите ключевой столбец назначения:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Введите столбец значений назначения:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Для первого столбца после ключевого оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Вставить новые столбцы или перезаписать существующие?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Вставить новые столбцы</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Перезаписать существующие столбцы</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Введите значение для ячеек с несовпадающими ключами:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Чтобы оставить их пустыми, оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Перейти к ячейке:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Выделить до ячейки:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Переместить в ячейку:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Или перетащите ячейки в другое место, удерживая Shift и левую кнопку мыши.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Переместить слева от столбца:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Переместить над строкой:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Перейти к столбцу:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введите имя столбца:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Выделить диапазон:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Должно быть целым числом от %1 до %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задать высоту выделенных строк</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задать ширину выделенных столбцов</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Недопустимая высота строки. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Недопустимая ширина столбца. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задать высоту строк по умолчанию</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задать ширину столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Минимальное число столбцов таблицы:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Минимальное число строк таблицы:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Число резервных столбцов:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Число резервных строк:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Размер шрифта таблицы (целое число):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Размер шрифта текстового редактора (целое число):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Число десятичных знаков:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Число столбцов заголовка:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Число строк заголовка:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Индекс первого столбца:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Может быть положительным, отрицательным или 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Индекс первой строки:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Задать ширину столбцов по умолчанию:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Задать высоту строк по умолчанию:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Задать максимальную ширину столбцов:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Недопустимая максимальная ширина столбцов. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задать максимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Задать максимальную высоту строк:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Недопустимая максимальная высота строк. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задать максимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Задать минимальную ширину столбцов:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Недопустимая минимальная ширина столбцов. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задать минимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Задать минимальную высоту строк:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Недопустимая минимальная высота строк. Введите значение от 1 до %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задать минимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Задать ширину выделенных столбцов:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Задать высоту выделенных строк:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Нет сохранённых фильтров</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(спросить)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Применить сохранённый фильтр</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Недопустимый SQL-фильтр</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Введите строку или столбец, где должен выполняться этот сохранённый фильтр.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Введите строку или столбец.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Оставьте поле пустым, чтобы расположение запрашивалось при запуске фильтра.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Примеры:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Выполнить сохранённый фильтр в:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Расположение сохранённого фильтра:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Расположение будет запрошено при запуске)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>При запуске этот сохранённый фильтр покажет только строки или столбцы, совпадающие с одной из строк фильтра.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — подстановочный знак. Пример: &lt;b&gt;abc*&lt;/b&gt; совпадает с &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; и &lt;b&gt;&amp;&lt;/b&gt; — операторы ИЛИ и И. Пример: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; совпадает с &lt;b&gt;def123abc&lt;/b&gt; или &lt;b&gt;ghi&lt;/b&gt;, но не с &lt;b&gt;abc&lt;/b&gt; или &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) совпадает только с фразами, не удовлетворяющими условию. Пример: &lt;b&gt;!*abc*&lt;/b&gt; совпадает с &lt;b&gt;def&lt;/b&gt;, но не с &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; и &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНЬШЕ и БОЛЬШЕ. Пример: &lt;b&gt;&amp;lt;50&lt;/b&gt; совпадает с &lt;b&gt;30&lt;/b&gt;, но не с &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; и &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНЬШЕ ИЛИ РАВНО и БОЛЬШЕ ИЛИ РАВНО. Пример: &lt;b&gt;&amp;lt;=50&lt;/b&gt; совпадает с &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;30&lt;/b&gt;, но не с &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; и &lt;b&gt;-&lt;/b&gt; после числа тоже означают БОЛЬШЕ ИЛИ РАВНО и МЕНЬШЕ ИЛИ РАВНО. Пример: &lt;b&gt;50+&lt;/b&gt; совпадает с &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;70&lt;/b&gt;, но не с &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; между двумя числами совпадает с числами В ДИАПАЗОНЕ между ними (включительно). Пример: &lt;b&gt;0-10&lt;/b&gt; совпадает с &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; и &lt;b&gt;10&lt;/b&gt;, но не с &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Флаги-префиксы меняют сопоставление: &lt;b&gt;/c&lt;/b&gt; — с учётом регистра, &lt;b&gt;/r&lt;/b&gt; — регулярные выражения, &lt;b&gt;/p&lt;/b&gt; — совпадение в любом месте ячейки. Их можно сочетать в любом порядке. После флагов должен идти пробел, например &lt;b&gt;/c Red&lt;/b&gt; или &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; первым символом, как и раньше, включает регулярные выражения и отменяет весь синтаксис выше.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — escape-символ. Используйте его, чтобы искать символы выше (т. е. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; или &lt;b&gt;\#&lt;/b&gt;). Используйте &lt;b&gt;\/&lt;/b&gt;, чтобы искать косую черту в начале.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Примечание: &lt;b&gt;#&lt;/b&gt; нужно экранировать, только если это первый символ. &lt;b&gt;/&lt;/b&gt; нужно экранировать, только если это первый символ и иначе он был бы прочитан как флаги, например &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Сопоставление выполняется без учёта регистра, если не указан &lt;b&gt;/c&lt;/b&gt;. Регулярные выражения с &lt;b&gt;#&lt;/b&gt;, как и раньше, учитывают регистр.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Шаблон сохранённого фильтра:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Таблица, для которой был открыт этот фильтр, закрыта.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Откройте таблицу для фильтрации.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Применение SQL-фильтра...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Фильтр сохранён.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Фильтр применён к %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Например: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; или &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Нажмите Enter или введите &lt;b&gt;\t&lt;/b&gt; для табуляции.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Выберите вариант разделения:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Разделить по разделителю</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Разделить по индексу</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Введите разделитель:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Нажмите Enter, чтобы не использовать разделитель. Тогда будет отделён каждый символ.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Разделяйте числа пробелами.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Введите индексы:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Пример: ввод &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; превращается в &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Нужно ввести допустимый индекс (или индексы).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Число строк (или столбцов — см. примеры ниже):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 строк</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 столбцов</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Число столбцов (или строк — см. примеры ниже):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 столбцов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; или &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 строк</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Форма не задана)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>column</source>
        <translation>столбец</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Выберите формат разбора:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Определить формат автоматически</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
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
        <translation>(табуляция)</translation>
    </message>
    <message>
        <source>Insert or Overwrite?</source>
        <translation>Вставить или перезаписать?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Вставить новые столбцы</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Перезаписать существующие данные</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Выберите формат вставки:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Таблица (пропускать пустые ячейки)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Простой текст (один столбец)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Выберите тему:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Светлая тема по умолчанию:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Тёмная тема по умолчанию:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Проверка пустых ячеек...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Создать файл</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Новый файл:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Новая папка:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Там уже есть файл или папка.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Не удалось создать файл.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Выберите один или несколько файлов для открытия.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Файлы таблиц (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Вы действительно хотите удалить файл %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Не удалять</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Не удалось удалить файл:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Не удалось найти папку данных приложения.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Не удалось создать папку данных приложения.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Не удалось открыть папку данных приложения.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Правило BOM для существующих файлов Unicode:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Сохранять имеющееся состояние BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Всегда записывать BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Никогда не записывать BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записывать BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записывать BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Закреплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Отдельно</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Правило BOM для новых файлов UTF-8:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Правило BOM для новых файлов UTF-16 и UTF-32:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Расположение панели консоли:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Расположение панели анализа данных:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Расположение панели текстового редактора:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Вкл./выкл. автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Вкл./выкл. автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Использовать DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Использовать сервер отладки PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Настроить отладку</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Настройка отладки:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>У выбранной команды терминала нет синтаксиса.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Не удалось открыть терминал.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Терминал занят выполнением другой команды.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Выполнить %1 замену в файлах (%2)?</numerusform>
            <numerusform>Выполнить %1 замены в файлах (%2)?</numerusform>
            <numerusform>Выполнить %1 замен в файлах (%2)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Не заменять</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Подготовка правок скрипта...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Недопустимые данные операций скрипта: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Нет активной таблицы.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Нет активной модели.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Выполнить скрипт</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Уже выполняется другая операция с ячейками.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Скрипт закрыл группу отмены, которая не была открыта.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Недопустимые данные записи плагина: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Недопустимые данные команды скрипта.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>В данных команды скрипта отсутствует имя команды.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Неизвестная команда скрипта: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Средство запуска отменено.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Команда не завершена.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Правка скрипта отменена.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Выполнить скрипт: изменение размера строк/столбцов</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Недопустимые данные операции фильтра скрипта: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>Операция фильтра скрипта недопустима для текущего состояния таблицы.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Группа отмены скрипта уже активна.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Значение %1 должно быть true или false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Значение %1 должно быть целым числом не меньше %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Значение %1 должно быть целым числом.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Ошибка доступа к настройке: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Недопустимые данные настройки скрипта.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Неизвестная настройка скрипта: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Неизвестное действие с настройкой скрипта.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Неизвестная кодировка.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Неизвестный стандарт разбора.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Неизвестный конец строки.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Неизвестный порядок даты.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Неизвестный режим работы с файлами.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Неизвестный формат чисел.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Неподдерживаемая настройка таблицы.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Неизвестное правило BOM.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Неизвестный язык.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Неизвестное поведение при обновлении.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Неизвестный тип UUID.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Неизвестный шрифт: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Неизвестная тема: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Неизвестное расположение панели.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Объединение не дало результата.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Объединение не дало таблицы.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Не удалось открыть результат объединения.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Открытие объединённой таблицы...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Не удалось запустить внешний текстовый редактор «%1». Выберите другой в настройке «Внешний текстовый редактор».</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Остановить запись макроса</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Остановить запись текущего макроса?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Команда «Остановить запись макроса» недоступна.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Анализ файла — %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Открыть или закрыть боковую панель (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Открыть или закрыть свойства файла (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Выполнение SQL-запроса...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Потоковое редактирование</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>%1 SQL</source>
        <translation>SQL: %1</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Фильтры: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Разделитель: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Разделители (загрузка, сохранение): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Транспонировано</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сумма: -      Среднее: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Сумма: ...    Среднее: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Выделено: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">ячейка</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">ячеек</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Выделено: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Выделено: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Длина ячейки: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>В операции скрипта open_table отсутствует путь к файлу.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Массив entries операции set_values должен содержать объекты.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Неподдерживаемая операция скрипта: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Не удалось создать команду скрипта «%1».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>Операция скрипта «%1» недопустима для текущего состояния таблицы.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Недопустимые данные sort_data скрипта.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Недопустимые данные сортировки скрипта.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Недопустимое направление дублирования в скрипте.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Недопустимый тип конца строки в скрипте.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Недопустимый тип кодировки в скрипте.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Недопустимый стандарт разбора в скрипте.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Недопустимые данные операции изменения размера в скрипте.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>У выделения скрипта недопустимая основная ячейка.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>Основная ячейка выделения скрипта должна указывать одну ячейку.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>Основная ячейка выделения скрипта находится вне выделения.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Внутренняя ошибка диапазона скрипта.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>У операции скрипта «%1» недопустимые данные «%2».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Открыть &amp;последний файл</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Параметры сохранения</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Сведения о расположении файла</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Данные</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Перемещение</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Вставка</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Дублирование</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортировка</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Фильтр</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>С&amp;крыть/показать</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Транспонирование</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Регистр</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Числа</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Несколько ячеек</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>&amp;Обработка строк</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>В&amp;ыделение</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Размер таблицы</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Размер &amp;сетки</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Оформление сетки</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Подписи строк и столбцов</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Заголовки</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Области</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>П&amp;ереход</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Пара&amp;метры</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Связаться с нами</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 строка</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 строка</numerusform>
            <numerusform>%1 строки</numerusform>
            <numerusform>%1 строк</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 столбец</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 столбец</numerusform>
            <numerusform>%1 столбца</numerusform>
            <numerusform>%1 столбцов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 ячейка</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 ячейка</numerusform>
            <numerusform>%1 ячейки</numerusform>
            <numerusform>%1 ячеек</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Выделено: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Выделено: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Объединение файлов — %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Файлы для объединения</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Параметры объединения</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Предварительный просмотр результата</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Добавьте хотя бы два файла, чтобы начать настройку объединения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Отмена объединения...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Столбцы (отметьте ключевые столбцы)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Подсвеченные столбцы есть в выбранном файле. Отметьте столбцы, по которым определяются совпадающие записи в разных файлах.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Выбор записей</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Определяет, какие записи с ключами попадают в результат объединения. Недоступно, пока не отмечен хотя бы один ключевой столбец.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Включать каждую запись, ключ которой есть хотя бы в одном выбранном файле.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Включать только записи, ключ которых есть в каждом выбранном файле.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Порядок строк</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>По порядку файлов в списке</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Конфликты столбцов</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Определяет, как обрабатываются неключевые столбцы с одинаковыми именами. Недоступно, пока не отмечен хотя бы один ключевой столбец.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Включить все столбцы</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Сохранить каждый исходный столбец и добавить метку файла, чтобы повторяющиеся имена столбцов оставались раздельными.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Сцепить</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Объединять одноимённые столбцы в один выходной столбец, сцепляя непустые текстовые значения.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Выбрать одно</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Объединять одноимённые столбцы в один выходной столбец, беря одно непустое значение по выбранному правилу.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Особая обработка чисел</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Если все конфликтующие значения — числа, объединять их выбранным числовым расчётом вместо обработки как текста.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Ставить метку файла перед исходным именем столбца.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Постфикс</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Ставить метку файла после исходного имени столбца.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Использовать имя каждого исходного файла как метку повторяющихся столбцов.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Использовать позицию исходного файла в списке как метку повторяющихся столбцов.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Разделять:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Текст, вставляемый между меткой файла и исходным именем столбца.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Текст, которым сцепляются несколько непустых значений в объединённом столбце.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Предпочтительный файл</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Использовать значение выбранного файла, если оно есть, иначе — первое непустое значение.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Предпочтительный исходный файл для конфликтов «Выбрать одно».</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Первое непустое</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Использовать первое непустое значение в порядке списка файлов.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Размах</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Числовой расчёт, используемый, когда все конфликтующие значения — числа.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Параметры текущего файла</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовка:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Предварительный просмотр текущего файла</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Предварительный просмотр текущего файла — %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрезано)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> %1 строка с повторяющимся ключом пропущена.</numerusform>
            <numerusform> %1 строки с повторяющимся ключом пропущены.</numerusform>
            <numerusform> %1 строк с повторяющимся ключом пропущено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Добавьте хотя бы два файла для предварительного просмотра объединения.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Ошибка предварительного просмотра: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Итоговый результат может выглядеть иначе, так как для предварительного просмотра файлы были обрезаны)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Предварительный просмотр обновлён.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Выберите хотя бы два файла для объединения.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Объединение...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Ошибка объединения.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Объединение файлов...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Средство запуска</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 — неподдерживаемый тип файла.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 уже есть в списке.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Добавлен %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Выбрать файлы для объединения</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Добавить файлы для объединения</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Выберите из открытых вкладок, последних файлов или папок боковой панели.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Перемещён %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Удалён %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Удалить этот файл</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Открыть URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <source>Preparing to load file...</source>
        <translation>Подготовка к загрузке файла...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Загрузка...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Подготовка к сохранению файла...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Сохранение...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Создать файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Средство запуска команд</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. откл.</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Копировать выделенные ячейки</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Копировать всю таблицу</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Общий итог</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Разделители групп разрядов</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Общий итог</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Заголовки слева</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Заголовки сверху</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Добавить выделенные столбцы</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Поменять местами левые и верхние</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. откл.</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Вычисление сводной таблицы...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Вычисление сводной таблицы прервано.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Заполните список «Данные», чтобы увидеть таблицы.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Используйте кнопку &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Добавить выделенные столбцы</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Выберите хотя бы один показатель.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Также выберите хотя бы один показатель.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» не является обычным файлом.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>«%1» — бесконечная цепочка ссылок.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>ABI плагина не соответствует этому приложению (требуется ревизия %1). Пересоберите или обновите плагин.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Ревизии ABI в манифесте и двоичном файле плагина не совпадают.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Плагин собран для другой операционной системы.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Плагин не содержит архитектуру процессора приложения (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Плагин использует несовместимые настройки среды выполнения C++. Пересоберите его инструментарием приложения.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Плагину требуется несовместимая среда выполнения Qt (%1; среда приложения %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Режимы debug/release плагина и приложения не совпадают.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Недопустимая минимальная версия приложения в метаданных плагина.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Требуется Zelbrix %1 или новее.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>С учётом регистра (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Регулярные выражения (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Слово целиком (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрыть (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Найти все</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Заменить далее</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Заменить ранее</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Совпадений не найдено.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>Найдено 1 совпадение:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>Найдено %n совпадение:</numerusform>
            <numerusform>Найдено %n совпадения:</numerusform>
            <numerusform>Найдено %n совпадений:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Формулы</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скрипты</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Не удалось создать папку назначения: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Не удалось создать папку назначения: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Не удалось удалить существующий файл: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Не удалось открыть исходный файл «%1»: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Не удалось открыть файл назначения «%1»: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Не удалось прочитать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Не удалось записать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Установка плагина отменена.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Исходная папка не существует: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Не удалось создать общую папку Python: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Не удалось создать папку метки удаления плагина: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Не удалось записать метку удаления плагина: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Не удалось пометить плагин для удаления: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Не удалось удалить папку: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Не удалось удалить файл: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Не удалось извлечь пакет: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>В пакете отсутствует manifest.json.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>Недопустимый manifest.json.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>В manifest.json отсутствует plugin_id.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>Недопустимый plugin_id в manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Проверка подписи не пройдена: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Не удалось скопировать файлы плагина: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Не удалось переместить «%1» в «%2».</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Не удалось установить общие файлы Python: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Не удалось создать папку конфигурации плагина.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Файлы плагина установлены, но загрузить его не удалось.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>В пакете зависимостей Python отсутствует возможность python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>В пакете зависимостей Python отсутствуют данные python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Не удалось установить метаданные зависимостей Python: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Символические ссылки в пакетах плагинов не допускаются: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Отсутствует ожидаемая библиотека плагина: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Ожидаемую библиотеку плагина нельзя загрузить: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Плагины отключены в этом сеансе.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Пропущен после прерванного запуска плагина. Нажмите «Повторить», чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Не удалось записать данные восстановления запуска плагинов.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Плагин не реализует интерфейс плагинов %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Не удалось создать экземпляр плагина.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Объект плагина не удалось привести к интерфейсу плагинов %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Плагин с именем «%1» уже загружен из %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Ошибка инициализации плагина.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Плагин не найден.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Не удалось очистить данные восстановления запуска плагинов.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Не удалось загрузить плагин.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Внимание: этот плагин не сможет работать, пока не установлен пакет Python Dependency.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Отключён: проверка подписи плагина или хеша файлов не пройдена.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Отключён: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Python Dependency</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Установлены общая встроенная среда Python и вспомогательные файлы Python для плагинов на Python.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Пример плагина, демонстрирующий систему плагинов %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Добавляет в %1 формулы на Python, чтобы вычислять значения прямо в ячейках.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Добавляет в %1 скрипты на Python с запросами средства запуска и доступом к командам отмены.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Команды терминала</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Добавляет в %1 повторно используемые команды терминала, чтобы запускать сценарии оболочки из контекста текущей таблицы.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Плагин не найден: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Не удалось удалить общие файлы Python: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Не удалось удалить папку конфигурации плагина: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Не удалось открыть файл для проверки хеша: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Несовпадение хеша для: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Небезопасный путь в hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Неподдерживаемый элемент файловой системы в пакете плагина: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Небезопасный путь к файлу в пакете плагина: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Не удалось удалить файл кеша байт-кода Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>В пакете плагина отсутствует подписанный файл: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>В пакете плагина есть неподписанный файл: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Ожидаемая библиотека плагина не подписана: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Отсутствует signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>Недопустимый signature.json.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>В signature.json отсутствует поле signature.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Отсутствует hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Проверка подписи Ed25519 не пройдена.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>Недопустимый hashes.json.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>В hashes.json не перечислено ни одного файла.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Недопустимый манифест плагина.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Плагин не реализует интерфейс плагинов Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>В корне пакета плагина отсутствует manifest.json.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Данные не поступали в течение %1 с.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Установка плагинов и управление ими. Действия загруженных плагинов появляются в меню «Инструменты» и на панели утилит. Перетащите файлы или нажмите «Установить из файла».</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Установить из файла...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Установить плагин из файла</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Загрузить плагины...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Загрузить плагины из каталога %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Установленные плагины</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (доступно: %2)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Установлена версия %1. Доступна версия %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Просмотреть документацию</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Документация недоступна</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Повторить загрузку этого плагина</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Вы действительно хотите удалить плагин «%1»?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Выбрать пакет плагина</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Пакеты плагинов (*.zbrx-plugin *.zbrx-dependency);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Плагин «Скрипты»</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Плагин «Формулы»</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Команда терминала</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Плагин «Команды терминала»</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Плагин %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>«%1» не указывает на папку плагина.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Папка конфигурации неизвестна.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>По пути «%1» уже есть другая резервная копия.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Параметры — %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Параметры расширений файлов</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Печать — %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Предварительный просмотр показывает первые %1 из %2 страниц; печатаются все.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Не удалось создать файл PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Убедитесь, что папка существует и у вас есть права на запись в неё.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Проверьте подключение и настройки принтера.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>При создании PDF произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF создан</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Файл PDF успешно создан.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Открыть файл или папку, в которой он находится?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Экспорт в PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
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
        <translation>Другое</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Размер страницы:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печать в файл (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>В обратном порядке</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Выходной файл:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>По длинному краю (книжная)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>По короткому краю (альбомная)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Двусторонняя печать:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Печатать все</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Диапазон страниц:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Пример: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Выделенные строки</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Только выделение:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Параметры CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Заголовки:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Заголовки строк</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Заголовки столбцов</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Подписи:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Подписи строк</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Подписи столбцов</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Линии сетки:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Линии сетки строк</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Линии сетки столбцов</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Центрировать на странице:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Прочее:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Заголовок файла</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>По строкам</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>По столбцам</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Порядок страниц:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Сохранить файл PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Файлы PDF (*.pdf);;Все файлы (*)</translation>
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
        <translation>Не удалось запустить процесс Python: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Установите Python 3 или добавьте его в PATH, затем закройте эту вкладку и снова запустите консоль.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Процесс Python завершился.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копировать весь вывод</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистить историю команд</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копировать историю команд</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Сохранить вывод в файл...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Сохранить вывод</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Не удалось сохранить вывод в %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(пустая таблица)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Не выбран файл для столбца A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Не выбран столбец для A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Не выбран файл для столбца B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Не выбран столбец для B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Выберите хотя бы два файла для объединения.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Для объединения нужно хотя бы два допустимых файла.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>При такой настройке объединения не получено ни одной строки.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Не удалось прочитать %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Не удалось записать результат объединения: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Не удалось создать файл результата объединения: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Не удалось завершить файл результата объединения: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Имя столбца в кавычках не завершено.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Не удалось разобрать «%1» как ячейку, строку или столбец.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Диапазон не завершён.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Используйте имя столбца в кавычках отдельно или с одним номером строки.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Используйте номер строки с именем столбца в кавычках «%1».</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Имя столбца «%1» повторяется.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Столбец с именем «%1» не найден.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Строка %1 недопустима.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Этот столбец недопустим.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Столбец %1 недопустим.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Отдельному обозначению бесконечности нужно конечное начало.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Диапазону нужно конечное начало.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Диапазоны от строки до столбца не поддерживаются.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Этот диапазон не поддерживается.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Используйте один диапазон строк и один диапазон столбцов.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Нет активной таблицы.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Введите диапазон.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Между запятыми указан пустой диапазон.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Используйте одну ячейку, строку или столбец либо две из них через пробел или &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Недопустимый диапазон «%1»: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Ячейка %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Строка %1, столбцы %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Строки %1, столбец %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Строки %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Строки %1, столбцы %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Столбцы %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Изменения ячеек отменены.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Данные set_cells должны быть массивом.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Массив set_cells должен содержать объекты.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Каждая запись set_cells должна содержать допустимые значения row и col.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Данные set_cells не могут содержать повторяющиеся координаты.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Недопустимые координаты диапазона скрипта.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Недопустимый тип фильтра скрипта.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Фильтрам скрипта нужны диапазоны строк или столбцов.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Отсутствует объект диапазона.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Недопустимый диапазон скрипта.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Отсутствует диапазон скрипта.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Недопустимый тип диапазона скрипта.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Запись макроса уже выполняется.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Запись макроса не выполняется.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Не удалось перенести файл конфигурации: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Перенос конфигурации</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Незавершённый перенос конфигурации больше не соответствовал файлам конфигурации. Он отложен в %1, а файлы оставлены как есть.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Он отложен как %2, и программа запускается со значениями этого файла по умолчанию.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Не удалось завершить перенос конфигурации. Исходные файлы сохранены.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Элемент с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Нечитаемый файл «%1» не удалось отложить: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Не удалось создать папку конфигурации приложения.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Нечитаемый файл «%1» сохранён как «%2».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» не является обычным файлом.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Введите условие SQL WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 требует ровно один аргумент (символ %2).</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 требует ровно %2 аргумента(ов) (символ %3).</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 требует не менее %2 аргумента(ов) (символ %3).</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 требует от %2 до %3 аргументов (символ %4).</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>Условие слишком длинное: в нём может быть не более %1 термов и операторов.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Неожиданная лексема &apos;%1&apos; (символ %2).</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Слишком глубокая вложенность условия (символ %1).</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Ожидалось NULL после IS (символ %1).</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>Ожидалось AND в выражении BETWEEN (символ %1).</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Ожидалось &apos;(&apos; после IN (символ %1).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Ожидалось &apos;)&apos; после списка IN (символ %1).</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Неподдерживаемый оператор &apos;%1&apos; (символ %2).</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Неподдерживаемая функция &apos;%1&apos; (символ %2).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Ожидалось &apos;)&apos; после аргументов %1 (символ %2).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Ожидалось &apos;)&apos; (символ %1).</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Недопустимое число &apos;%1&apos; (символ %2).</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Ожидалось значение, имя столбца или выражение (символ %1).</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Имя столбца &apos;%1&apos; неоднозначно. Используйте уникальное имя заголовка.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Неизвестный столбец &apos;%1&apos;. Имена столбцов берутся из последней строки заголовка.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Незавершённый строковый литерал (символ %1).</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Незавершённый идентификатор в кавычках (символ %1).</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Неожиданный символ &apos;%1&apos; (символ %2).</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Вычисление
гистограммы...</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Вкладка %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery snapshot header is too large.</source>
        <translation>Заголовок снимка для восстановления слишком велик.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Операция восстановления отменена.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>Снимок для восстановления повреждён или имеет неподдерживаемый формат.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Не удалось полностью записать файл восстановления.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Файл восстановления «%1»: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Не удалось заблокировать файл восстановления для записи: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Не удалось заменить файл: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Не удалось открыть файл для записи: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Не удалось удалить файл восстановления: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>Список файлов восстановления содержит недопустимое расположение.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>Снимок для восстановления содержит недопустимое расположение файла.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Не удалось прочитать список файлов восстановления.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Не удалось создать папку восстановления.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>Снимок для восстановления содержит недопустимые данные таблицы.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Не удалось завершить операцию восстановления.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Операция восстановления уже выполняется.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Окно восстановления</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Копия этого несохранённого документа отсутствует. Восстановить его нельзя.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Не удалось сохранить параметр запуска окна восстановления.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Не удалось открыть восстановленный документ.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Восстановление документа...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Закройте %1, прежде чем заменять его.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Автосохранение снимка для восстановления</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Операция восстановления отменена.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Сохранение источника восстановления...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Файл сохранён, но его снимок для восстановления не удалось обновить.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Перемещение файлов восстановления...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Сохранение снимка для восстановления...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Не удалось загрузить исходные данные.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Исходные данные изменились после создания этого снимка для восстановления. Файлы восстановления сохранены.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>Снимок для восстановления содержит недопустимые размеры таблицы.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Этот файл открыт с несохранёнными изменениями. Закройте его, прежде чем применять решение по восстановлению.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Окно восстановления</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Снимки для восстановления не найдены.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>Время снимка</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Для отмеченных файлов:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Оставить только восстановленную версию. Удалить последний сохранённый файл.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Оставить только последнюю сохранённую версию. Удалить её снимок для восстановления.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Оставить обе версии. Исходное имя — у восстановленной версии.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>К имени последней сохранённой версии будет добавлено «before_recovery».</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Оставить обе версии. Исходное имя — у последней сохранённой версии.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>К имени восстановленной версии будет добавлено «recovered».</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Открыть:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Восстановленные файлы</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Последние сохранённые файлы</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Для отмеченных несохранённых документов:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Открыть в несохранённой таблице.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Отбросить.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Показывать это окно при запуске, когда это нужно.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Исходный файл отсутствует. Его данные восстановления по-прежнему доступны.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(несохранённый документ)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix был закрыт некорректно, и найдены следующие снимки для восстановления. Как с ними поступить?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Файлы восстановления этих документов будут удалены. Вы уверены?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Последние сохранённые версии этих файлов будут удалены и заменены восстановленными версиями. Вы уверены?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>У этих файлов несколько ожидающих снимков. Их восстановленные версии будут сохранены как отдельные файлы, а исходные файлы останутся.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Заменить сохранённые версии</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Удалить файлы восстановления</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Применено к %1 из %2 выбранных элементов.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Восстановление отменено.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Наведите указатель на имя файла, чтобы увидеть подробности.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Закройте %1, прежде чем заменять его.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Не удалось закрыть файл для восстановления.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Место назначения уже существует: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Не удалось сохранить последний сохранённый файл: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Не удалось сохранить восстановленный файл: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Восстановленный файл сохранён, но предыдущую версию удалить не удалось: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Удаление файлов восстановления...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Восстановление файла...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>«%1» больше %2 МиБ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать «%1».</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Временная папка недоступна.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Не удалось заблокировать временную папку «%1».</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Введите значение.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>&apos;%1&apos; — недопустимое целое число.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>&apos;%1&apos; — недопустимое число.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>&apos;%1&apos; — недопустимое расположение ячейки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>&apos;%1&apos; — недопустимый диапазон.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>&apos;%1&apos; — недопустимое имя столбца.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>&apos;%1&apos; — недопустимый номер строки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>&apos;%1&apos; — недопустимая буква столбца.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>&apos;%1&apos; — недопустимый номер столбца.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>&apos;%1&apos; — недопустимое значение.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Ошибка пользовательской проверки запроса.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Значение не соответствует требуемым условиям.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Недопустимый ввод</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Недопустимое целое число</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Недопустимое число</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Диспетчер скриптов</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Auto-Fit</source>
        <translation>Автоподбор</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Без автоподбора</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Без учёта регистра</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Определять</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Не определять</translation>
    </message>
    <message>
        <source>Faded</source>
        <translation>Затемнено</translation>
    </message>
    <message>
        <source>Not Faded</source>
        <translation>Не затемнено</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Закреплено</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Не закреплено</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Выделено</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Не выделено</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропускать</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Не пропускать</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Сохраняются</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Не сохраняются</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Затенено</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Не затенено</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показано</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Привязывать</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Не привязывать</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Скрывать</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Не скрывать</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Не синхронизировать</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записывать</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Не записывать</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт разбора</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записывать BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Сохранять с конечными разделителями</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Пропускать транспонирование таблицы при сохранении</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Правило BOM для существующих файлов Unicode</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Правило BOM для новых файлов UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Правило BOM для новых файлов UTF-16 и UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Действие при внешнем изменении файла</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Внешний текстовый редактор</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Сохранять после каждого изменения</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Удалять лишние строки и столбцы при сохранении файла</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Автосохранение снимка для восстановления</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Автоподсказка при редактировании</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Режим работы с файлами</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Сохранять сортировку и фильтры при обновлении файла</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Передавать клавиши навигации панели редактора ячеек</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Сортировка с учётом регистра</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Порядок даты</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Тип UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показывать панель вкладок</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Показывать боковую панель</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Показывать панель утилит</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Показывать панель текстового редактора</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Показывать панель анализа данных</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Показывать панель консоли</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Показывать панель редактора ячеек</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Показывать открытые файлы на боковой панели</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Показывать папки на боковой панели</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Расположение панели текстового редактора</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Расположение панели анализа данных</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Расположение панели консоли</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Привязка к строке после прокрутки</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Привязка к столбцу после прокрутки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Показывать пробельные символы</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Сохранять состояние редактора между сеансами</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Минимальное число строк таблицы</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Минимальное число столбцов таблицы</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Число резервных строк</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Число резервных столбцов</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Высота строк по умолчанию</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Ширина столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Минимальная высота строк для автоподбора</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Минимальная ширина столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Максимальная высота строк для автоподбора</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Максимальная ширина столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Затенять каждую вторую строку</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Затенять каждый второй столбец</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Выделять строку основной ячейки</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Выделять столбец основной ячейки</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Затемнять за пределами области данных</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Показывать подписи столбцов</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Показывать подписи строк</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Индекс первой строки</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Индекс первого столбца</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Обозначать столбцы буквами</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Число строк заголовка</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Число столбцов заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Выделять строки заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Выделять столбцы заголовка</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Закреплять строки заголовка</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Закреплять столбцы заголовка</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Синхронизировать области</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Светлая тема по умолчанию</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Тёмная тема по умолчанию</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Шрифт таблицы</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Размер шрифта таблицы</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Шрифт текстового редактора</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Размер шрифта текстового редактора</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Поисковая система</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Онлайн-карта</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Проверять обновления</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Определять тип импортируемого файла при открытии</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Скрывать предупреждения автоподбора</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Ограничение памяти журнала отмены (МиБ)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Месяц День Год</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День Месяц Год</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Год Месяц День</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Сохранять состояние BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Всегда записывать</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Никогда не записывать</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редактирования</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим только для чтения</translation>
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
        <translation>Разделитель записей (RS)</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записывать BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записывать BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Десятичная точка (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Десятичная запятая (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Закреплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Отдельно</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Обновлять автоматически.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Спрашивать, что делать.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Пропускать (ничего не делать).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Случайный (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядоченный по времени (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Глобальные настройки</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Глобальные настройки сразу применяются ко всем файлам.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Настройки таблиц по умолчанию</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Настройки таблиц по умолчанию применяются только к вновь открываемым файлам.&lt;br&gt;Чтобы изменить настройки текущего файла, используйте область «Свойства файла».</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Восстановить значения по умолчанию для всех настроек?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Добавить сочетание клавиш</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Изменить сочетание клавиш</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Нажмите нужное сочетание клавиш, затем нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Добавить дополнительное сочетание клавиш</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Щёлкните, чтобы записать это сочетание клавиш</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Изменить это сочетание клавиш</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Удалить это сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Чтобы изменить сочетание клавиш, щёлкните его. Добавить ещё можно кнопкой «+», удалить — кнопкой «x».</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Восстановить сочетания клавиш по умолчанию</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Конфликтов нет</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Показаны конфликты (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Показать конфликты (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Показать только команды с конфликтами сочетаний клавиш.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Конфликтов сочетаний клавиш не найдено. Щёлкните, чтобы вернуться к полному списку сочетаний клавиш.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Конфликтов сочетаний клавиш не найдено.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Недопустимое сочетание клавиш: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Восстановить сочетания клавиш по умолчанию для всех команд?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Следующие сочетания клавиш назначены нескольким командам.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Если конфликты не устранить, эти сочетания клавиш не будут работать ни для одной из команд.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Всё равно закрыть или остаться и исправить их?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Остаться и исправить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Закрыть все остальные файлы</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Закрыть все файлы выше</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Закрыть все файлы ниже</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Создать файл</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Показать папку в файловой системе</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Открыть терминал в папке</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Убрать папку с боковой панели</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открытые файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Скрыть открытые файлы</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Показать открытые файлы</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Скрыть папки</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Показать папки</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Нет исходной таблицы для разделения.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Не указана выходная папка.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Не удалось создать выходную папку: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Разделение не дало ни одного выходного файла.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Не удалось записать файл разделения: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Разделение отменено.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Пусто)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Нечисловые</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Разделение файла — %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Выбрать столбец</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Введите имя столбца:</translation>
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
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Нет)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Пример: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Если 0 не указан явно, он подразумевается.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(В скобках)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Равные части</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Диапазоны</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Разделители</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Число файлов</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Строк на файл</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Столбцов на файл</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Оцениваемый столбец:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Группировать по:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Начальная буква</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Числовое значение</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>При каждом изменении</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Объединять записи с одинаковым значением</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Задать явно (через пробел или запятую)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Число букв в группе</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Число делений</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Начальные строки (через пробел или запятую):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Использовать выделенные строки</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Начальные столбцы (через пробел или запятую):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Использовать выделенные столбцы</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Пустые строки</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Столбец:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Последующее действие</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Открыть файлы после разделения</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>С нумерацией</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>По индексам строк/столбцов</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>По группе</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>По строкам</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>По столбцам</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Куда поместить добавленный текст</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Параметры файла</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Наследовать параметры исходного файла</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Число делений по строкам</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Число делений по столбцам</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Это измерение</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Недопустимые настройки разделения</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Настройки разделения недопустимы; если продолжить, для %1 не будет делений.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Следующие файлы уже существуют:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Перезаписать его</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Перезаписать их</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Добавить номер</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Ошибка разделения</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Нет доступной исходной таблицы.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Не удалось выполнить разделение.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Разделение не дало ни одного выходного файла.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Разделение файла...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Сохранённые фильтры</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Перезаписать сохранённый фильтр</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Фильтр с именем «%1» уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Не удалось переименовать фильтр.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Перейти к фильтру:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Нет сохранённых фильтров</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Новый SQL-фильтр</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Команда SQL-фильтра:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Сохранить изменения перед закрытием?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Не удалось сохранить фильтр.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Фильтр сохранён.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Не удалось перезагрузить файл.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Новый фильтр</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Показать все фильтры</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Применить фильтр</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Сохранить фильтр</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Новый SQL-запрос</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Команда SQL-запроса:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Выполнить запрос</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Сохранить запрос</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Вставить в запрос</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Закрыть файл</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Таблицы и столбцы</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Сохранённые запросы</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Новый запрос</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Показать все запросы</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Перезаписать сохранённый запрос</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Запрос с именем «%1» уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Не удалось сохранить запрос.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Запрос сохранён.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Не удалось переименовать запрос.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Перейти к запросу:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Нет сохранённых запросов</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Не удалось перезагрузить файл.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Сохранить изменения перед закрытием?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>В таблице «%1» нет столбцов.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Драйвер Qt SQLite недоступен.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Результат запроса слишком велик: в результате может быть не более %1 строк, %2 столбцов, %3 ячеек и %4 МБ текста.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Экспортировать можно только одну инструкцию SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Введите SQL-запрос SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Экспортировать можно только запросы SELECT только для чтения.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Экспортировать можно только запросы, возвращающие набор результатов.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>Запрос не вернул ни одного столбца.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>Запросу нужно больше памяти, чем допустимые %1 МБ, и он был остановлен.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Не удалось создать таблицу результата.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>Столбец «%1» результата содержит символы, которые нельзя представить в кодировке %2.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>не удалось создать его копию: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Число точек данных</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <translation>20-й процентиль</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <translation>40-й процентиль</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <translation>60-й процентиль</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <translation>80-й процентиль</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Заголовок столбца</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Разделители групп разрядов</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Скрыть столбцы без данных</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Те же столбцы</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Все столбцы</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Выделенные ячейки</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Выделение по столбцам</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Вычисление статистики...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Новая таблица</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Показать все вкладки</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Скрыть панель вкладок</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Закрыть все остальные файлы</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Закрыть все файлы слева</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Закрыть все файлы справа</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Нет открытых вкладок</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>Ячейка в строке %1, столбце %2 содержит символы, которые нельзя представить в кодировке %3. Кодировка не изменена.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Текст для ячейки в строке %1, столбце %2 содержит символы, которые нельзя представить в кодировке %3. Ячейка не изменена.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Не удалось прочитать файл «%1».</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Не удалось создать временный файл «%1».</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Таблица ещё загружается.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Путь к файлу не указан.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Не удалось сжать данные CSV в gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Временный файл gzip не удалось подставить вместо файла назначения.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Изменение кодировки...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Сохранение файла...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Подсчёт ячеек с разрывами строк...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Запрошенный диапазон таблицы недопустим.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Уже выполняется другая операция с ячейками.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Сводка данных таблицы...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Чтение данных таблицы...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Чтение таблицы скриптом отменено.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Не удалось передать данные таблицы скрипту.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сумма: -      Среднее: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Сумма: %1      Среднее: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Диапазон страниц не выбирает ни одной из %1 страниц.</translation>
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
        <translation>Таблица может содержать не более %1 строк и %2 столбцов.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Автоподбор высоты строк...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Автоподбор ширины столбцов...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>В этом файле много строк (%1) и столбцов (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Включены автоподбор высоты строк и автоподбор ширины столбцов, поэтому загрузка займёт некоторое время.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Отключить их?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>В этом файле много строк (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Включён автоподбор высоты строк, поэтому загрузка займёт некоторое время.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Отключить автоподбор высоты строк?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>В этом файле много столбцов (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Включён автоподбор ширины столбцов, поэтому загрузка займёт некоторое время.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Отключить автоподбор ширины столбцов?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Отключить автоподбор</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>О&amp;ставить автоподбор</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Копирование...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Таблица доступна только для чтения: чтобы изменить её, смените режим командой «Задать режим работы с файлами».</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>её фильтров</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>её скрытых строк и столбцов, которые снова показаны</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Таблица повторно прочитана в %1 без %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>«Не сохранять» отменяет изменения и перезагружает файл.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Заполнение ячеек случайными целыми числами...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Заполнение ячеек случайными дробными числами...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Заполнение ячеек UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Заполнение ячеек рядом...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Добавить столбец ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Обновление фильтров...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Замена...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Изменить размер столбцов</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Изменить размер строк</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Объединить выделенные ячейки по горизонтали со сдвигом остатка строки влево</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Разделить выделенные ячейки по горизонтали со сдвигом остатка строки вправо</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Перейти по выделенным гиперссылкам</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Допустимые ссылки не найдены.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Открыть ссылки (%1)?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Открыть ссылку со схемой «%1»?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>В этой ссылке используется схема URL, которая не открывается автоматически. Её открытие может запустить другое приложение. Продолжайте, только если доверяете этому содержимому CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Написать письмо на выделенные адреса</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Допустимые адреса электронной почты не найдены.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Файл: %1</translation>
    </message>
    <message>
        <source>
Reason: %1</source>
        <translation>
Причина: %1</translation>
    </message>
    <message>
        <source>This file has unsaved changes.

</source>
        <translation>В этом файле есть несохранённые изменения.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Сначала сохранить файл, отменить изменения или отменить действие?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Отменить &amp;изменения</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Применение изменений ячеек...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Вставка...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Разобрать содержимое выделенных ячеек как таблицу</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Вкл./выкл. автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Вкл./выкл. автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задать максимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задать минимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задать максимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задать минимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задать ширину выделенных столбцов</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задать высоту выделенных строк</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задать высоту строк по умолчанию</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задать ширину столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Изменить размер строк/столбцов</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Дублирование содержимого ячеек...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Поиск повторяющихся строк...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Поиск повторяющихся столбцов...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Удаление содержимого ячеек...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Преобразование в ПРОПИСНЫЕ...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Преобразование в строчные...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Преобразование в Начинать С Прописных...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Преобразование в UpperCamelCase...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Преобразование в lowerCamelCase...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Преобразование в UPPER_SNAKE_CASE...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Преобразование в lower_snake_case...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Преобразование в аббревиатуры...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Преобразование формата даты/времени...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Преобразование формата чисел...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Сохранение левых частей ячеек...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Сохранение средних частей ячеек...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Сохранение правых частей ячеек...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Удаление ведущих нулей...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Установка числа десятичных знаков...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Дополнение ячеек нулями...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Обрезка пробелов в ячейках...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Добавление в начало ячеек...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Добавление в конец ячеек...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Заполнение ячеек...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Копирование содержимого основной ячейки...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Команды терминала</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Не удалось запустить процесс</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Процесс аварийно завершился</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Истекло время ожидания процесса</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Сеанс терминала закрыт. Чтобы перезапустить его, выберите «Начать новый сеанс терминала» в контекстном меню.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Интерактивный REPL %1 в этом терминале не поддерживается. Запускайте интерпретатор с аргументами или модулями.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: нет такого файла или папки
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копировать весь вывод</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Копировать последнюю команду и вывод</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копировать историю команд</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистить историю команд</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Прервать выполняемую команду</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Начать новый сеанс терминала</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Перейти в папку текущего файла</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Сохранить вывод...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Открыть рабочую папку</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Копировать путь к рабочей папке</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Сохранить вывод терминала</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Не удалось сохранить вывод терминала в %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Рабочая папка %1 не существует.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Папка текущего файла недоступна.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Папка не существует: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Рабочая папка уже %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Рабочая папка изменена на %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Вернуть панель текстового редактора в главное окно</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Открыть панель текстового редактора в отдельном окне</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL-запрос</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фильтр</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Закрыть панель текстового редактора</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>Заменено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 совпадение</numerusform>
            <numerusform>%1 совпадения</numerusform>
            <numerusform>%1 совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Текстовый редактор</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Урожайная луна</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Винтажная тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized тёмная</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized светлая</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Ретро-зелёная</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Оттенки серого, тёмная</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Оттенки серого, светлая</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Чернее чёрного</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>Сияющий красный</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Вечерний синий</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Kind of Blue</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Винтажная светлая</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Бархатный фиолетовый</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Восстановить файл</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Закрыть руководство</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Руководство — %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Применение фильтров...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Отмена фильтров...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Дублирование содержимого ячеек...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Перемещение содержимого ячеек...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Отмена операции с ячейками...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Отмена операции с ячейками...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Дублирование столбцов...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Отмена дублирования столбцов...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Дублирование строк...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Отмена дублирования строк...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Вставка строк...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Вставка столбцов...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Отмена вставки строк...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Отмена вставки столбцов...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Вставка...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Прерывание вставки...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Отмена вставки...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Удаление отфильтрованных/скрытых данных...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Отмена удаления отфильтрованных/скрытых данных...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Удаление столбцов...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Отмена удаления столбцов...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Удаление строк...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Отмена удаления строк...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Заменить разрывы строк</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Сортировка...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Отмена сортировки...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Прерывание сортировки...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Прерывание отмены сортировки...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Разделение ячеек...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>Объединение ячеек...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>Журнал отмены достиг ограничения памяти: более ранние шаги больше нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Разделители групп разрядов</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Исключить пустые ячейки</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Тот же столбец</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Выделенный столбец</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Выбранные значения — включить</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Выбранные значения — исключить</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Удалить фильтр</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Вычисление уникальных значений...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Сортировка уникальных значений...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Для фильтрации по выбранным значениям результат должен состоять из одного столбца.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Копирование...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматически определённый формат</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Свой формат</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Формат ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Формат ISO 8601 (только дата)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Время Unix (секунды)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Время Unix (миллисекунды)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Формат Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Недостаточно памяти для этой операции: её %1 ячейкам нужно около %2 МБ, а свободно %3 МБ.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Выберите текстовый редактор.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Исполняемые файлы (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Все файлы (*)</translation>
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
        <translation>ISO 8859-1 (западноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (центральноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (южноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (североевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (латиница/кириллица)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (латиница/арабская)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (латиница/греческая)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (латиница/иврит)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (турецкая)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (скандинавская)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (балтийская)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (кельтская)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (юго-восточноевропейская)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (центральноевропейская)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (кириллица)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (западноевропейская, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (греческая)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (турецкая)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (иврит)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (арабская)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (балтийская)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (вьетнамская)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (корейская)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (корейская)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (японская)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (японская)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (японская)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (китайская)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (китайская)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (китайская)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (украинская)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (русская)</translation>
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
        <translation>Разделитель записей (RS)</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Только разделитель</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Все в кавычках</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Кавычки по необходимости</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII Separated Values</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редактирования</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Режим предварительного просмотра</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим только для чтения</translation>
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
        <translation>(платформа)</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Недопустимый стандарт</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Сохранять состояние BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Всегда записывать BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Никогда не записывать BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Сохранять имеющееся состояние BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записывать BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записывать BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Ячейка не выделена)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Ячейка %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Столбцы %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Месяц День Год</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День Месяц Год</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Год Месяц День</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Закреплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Отдельно</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропускать</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Случайный (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядоченный по времени (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фильтров</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Не удалось прочитать элемент «%1»</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Не удалось открыть архив «%1»: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Путь ZIP пуст.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Не указаны файлы для архивации.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Не удалось создать папку архива «%1»</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Базовая папка «%1» не существует.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Не удалось зарегистрировать обработчики хода выполнения ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Создание ZIP отменено.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Файл «%1» не существует или не является обычным файлом.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Файл «%1» находится вне baseDir «%2».</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Файл «%1» дал пустой путь в архиве.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Файл «%1» соответствует небезопасному пути в архиве «%2».</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Повторяющийся элемент архива «%1».</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Не удалось открыть исходный файл «%1»</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Не удалось добавить элемент архива «%1»</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Не удалось завершить архив</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Архив «%1» не существует или не является файлом.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Выходная папка пуста.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Не удалось создать выходную папку «%1».</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Не удалось перечислить элементы архива</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Число элементов в архиве (%1) превышает ограничение (%2).</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Извлечение из архива отменено.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Не удалось получить сведения об элементе с индексом %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>У элемента архива с индексом %1 нет имени.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Заблокирован небезопасный абсолютный путь элемента «%1».</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Заблокирован элемент с выходом за пределы пути «%1».</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Заблокирован элемент, выходящий за пределы выходной папки «%1».</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Размер элемента архива «%1» — %2 байт, что превышает ограничение извлечения %3 на файл.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Извлечение из архива превысило бы общее ограничение размера %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Не удалось создать родительскую папку для «%1».</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Не удалось открыть элемент «%1»</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Не удалось открыть выходной файл «%1»: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Элемент архива «%1» превышает ограничение извлечения %2 на файл.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Извлечение из архива превышает общее ограничение размера %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Не удалось записать извлечённый файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Не удалось закрыть архив</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Не удалось прочитать элемент с индексом %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>Для readEntry нужен буфер назначения.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Имя элемента архива пусто.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Заблокирован небезопасный путь элемента архива «%1».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Элемент архива «%1» не найден.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Элемент архива «%1» является папкой.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Размер элемента архива «%1» — %2 байт, что превышает ограничение чтения %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Ограничение чтения %2 превышено элементом архива «%1».</translation>
    </message>
</context>
</TS>
