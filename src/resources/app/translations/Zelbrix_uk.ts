<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Подяки:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Версія %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. </source>
        <translation>Qt v%1. Файли бібліотеки включено. </translation>
    </message>
    <message>
        <source>Source code here</source>
        <translation>Вихідний код тут</translation>
    </message>
    <message>
        <source>SingleApplication. </source>
        <translation>SingleApplication. </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
</context>
<context>
    <name>AbstractDataContainer</name>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Не вдалося відкрити файл: %1</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>невідома причина</translation>
    </message>
    <message>
        <source>The file could not be opened for writing.</source>
        <translation>Не вдалося відкрити файл для запису.</translation>
    </message>
    <message>
        <source>Only part of this file was loaded, so saving it under its own name would cut the file down to that part. Save it under another name.</source>
        <translation>Завантажено лише частину цього файлу, тому збереження під його власним ім&apos;ям обрізало б файл до цієї частини. Збережіть його під іншим ім&apos;ям.</translation>
    </message>
    <message>
        <source>The save was canceled.</source>
        <translation>Збереження скасовано.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не вдалося повністю записати файл.</translation>
    </message>
    <message>
        <source>The file could not be read completely, so the table was not saved.</source>
        <translation>Не вдалося повністю прочитати файл, тому таблицю не збережено.</translation>
    </message>
    <message>
        <source>The temporary save file could not replace the original file.</source>
        <translation>Тимчасовий файл збереження не вдалося підставити замість початкового файлу.</translation>
    </message>
    <message>
        <source>There is not enough memory to load this file.</source>
        <translation>Недостатньо пам&apos;яті, щоб завантажити цей файл.</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>Не вдалося завантажити файл.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes)</source>
        <translation>Не вдалося повністю прочитати файл (%1 з %2 байтів)</translation>
    </message>
    <message>
        <source>The file has more rows than a table can hold (%1).</source>
        <translation>Файл має більше рядків, ніж може вмістити таблиця (%1).</translation>
    </message>
    <message>
        <source>A row of the file has more cells than a table can hold.</source>
        <translation>Рядок файлу має більше клітинок, ніж може вмістити таблиця.</translation>
    </message>
    <message>
        <source>Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.</source>
        <translation>Рядок %1 має довжину %2; рядок понад 4 ГіБ завантажити неможливо.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are %3 long together; 1024 rows in a row of more than 4 GiB cannot be loaded.</source>
        <translation>Рядки з %1 по %2 разом мають довжину %3; 1024 рядки поспіль загальним обсягом понад 4 ГіБ завантажити неможливо.</translation>
    </message>
    <message>
        <source>The encoding %1 is not available on this system, so the file cannot be read in it.</source>
        <translation>Кодування %1 недоступне в цій системі, тому файл не можна прочитати в ньому.</translation>
    </message>
    <message>
        <source>The file could not be read completely (%1 of %2 bytes).</source>
        <translation>Не вдалося повністю прочитати файл (%1 з %2 байтів).</translation>
    </message>
    <message>
        <source>The file could not be read completely.</source>
        <translation>Не вдалося повністю прочитати файл.</translation>
    </message>
    <message>
        <source>The recovery baseline could not be written.</source>
        <translation>Не вдалося записати базову копію для відновлення.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Не вказано шлях до файлу.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: row %1 has %2 cells, and a table of %3 × %4 cells needs about %5 of memory.</source>
        <translation>Файл неможливо завантажити: рядок %1 має %2 клітинок, а таблиця з %3 × %4 клітинок потребує близько %5 пам&apos;яті.</translation>
    </message>
    <message>
        <source>The file cannot be loaded: the positions of its %1 cells need about %2 of memory, and about %3 is available.</source>
        <translation>Файл неможливо завантажити: позиції його %1 клітинок потребують близько %2 пам&apos;яті, а доступно близько %3.</translation>
    </message>
    <message>
        <source>The file was changed or removed after it was opened, so the table cannot be saved from it.</source>
        <translation>Файл було змінено або видалено після відкриття, тому таблицю не можна зберегти з нього.</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Файл змінився під час читання.</translation>
    </message>
    <message>
        <source>A table opened read-only can only be saved in the encoding of its file.</source>
        <translation>Таблицю, відкриту лише для читання, можна зберегти тільки в кодуванні її файлу.</translation>
    </message>
    <message>
        <source>The file the table was loaded from has changed on disk, so the table was not saved.</source>
        <translation>Файл, з якого завантажено таблицю, змінився на диску, тому таблицю не збережено.</translation>
    </message>
    <message>
        <source>Cells could not be read from the file the table was loaded from, so the table was not saved.</source>
        <translation>Не вдалося прочитати клітинки з файлу, з якого завантажено таблицю, тому таблицю не збережено.</translation>
    </message>
    <message>
        <source>The saved file could not be reloaded.</source>
        <translation>Не вдалося перезавантажити збережений файл.</translation>
    </message>
    <message>
        <source>The file changed while it was being loaded.</source>
        <translation>Файл змінився під час завантаження.</translation>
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
        <translation>Перейти до файлу:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was removed.</source>
        <translation>Файл «%1» видалено.</translation>
    </message>
    <message>
        <source>This file has been changed externally, but you have unsaved changes.

Would you like to reload the file or ignore the external changes?</source>
        <translation>Цей файл було змінено ззовні, але у вас є незбережені зміни.

Перезавантажити файл чи ігнорувати зовнішні зміни?</translation>
    </message>
    <message>
        <source>This file has been changed externally.

Would you like to reload it?</source>
        <translation>Цей файл було змінено ззовні.

Перезавантажити його?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезавантажити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезавантажувати</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ігнорувати</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Поведінка в разі зовнішньої зміни файлу:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Оновлювати автоматично.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Запитувати, що робити.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ігнорувати (нічого не робити).</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Немає файлу для відкриття.</translation>
    </message>
    <message>
        <source>The external text editor could not be opened.</source>
        <translation>Не вдалося відкрити зовнішній текстовий редактор.</translation>
    </message>
</context>
<context>
    <name>AnalysisHeaderWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>AnalysisTableView</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>AnalysisToolWidget</name>
    <message>
        <source>Thousands Separators</source>
        <translation>Розділювачі тисяч</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Відкрити термінал</translation>
    </message>
    <message>
        <source>The window configuration was not read: %1
The file is left as it is, so what this run changes in the windows&apos; layout, recent files and folders is not kept.</source>
        <translation>Конфігурацію вікон не прочитано: %1
Файл залишено як є, тому зміни в розташуванні вікон, нещодавніх файлах і папках під час цього запуску не буде збережено.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Plugin Installation Failed</source>
        <translation>Помилка встановлення плагіна</translation>
    </message>
    <message>
        <source>Failed to install plugin:
%1

%2</source>
        <translation>Не вдалося встановити плагін:
%1

%2</translation>
    </message>
    <message>
        <source>Installing plugin...
%1</source>
        <translation>Встановлення плагіна...
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Installing Plugin</source>
        <translation>Встановлення плагіна</translation>
    </message>
    <message>
        <source>Plugin Uninstall Failed</source>
        <translation>Помилка видалення плагіна</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin &quot;%1&quot;:

%2</source>
        <translation>Не вдалося видалити плагін «%1»:

%2</translation>
    </message>
    <message>
        <source>Plugin Load Failed</source>
        <translation>Помилка завантаження плагіна</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>Не вдалося зберегти налаштування в %1</translation>
    </message>
    <message>
        <source>The preferences could not be saved to these files:
%1</source>
        <translation>Не вдалося зберегти налаштування в ці файли:
%1</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Налаштування не збережено</translation>
    </message>
    <message>
        <source>Editor Session</source>
        <translation>Сеанс редактора</translation>
    </message>
    <message>
        <source>The editor session was not restored in full: it reopens at most %1 windows, and at most %2 tabs in each pane.
Windows left out: %3
Tabs left out: %4</source>
        <translation>Сеанс редактора відновлено не повністю: відкривається щонайбільше %1 вікон і щонайбільше %2 вкладок у кожній області.
Пропущено вікон: %3
Пропущено вкладок: %4</translation>
    </message>
    <message>
        <source>The editor session was not restored: %1</source>
        <translation>Сеанс редактора не відновлено: %1</translation>
    </message>
    <message>
        <source>Plugin Command</source>
        <translation>Команда плагіна</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагіни</translation>
    </message>
    <message>
        <source>This shortcut conflicts with the following command(s):</source>
        <translation>Це сполучення клавіш конфліктує з такими командами:</translation>
    </message>
    <message>
        <source>If left unresolved, the shortcut won&apos;t work on any conflicting command.</source>
        <translation>Якщо конфлікт не усунути, сполучення клавіш не працюватиме для жодної з конфліктних команд.</translation>
    </message>
    <message>
        <source>&amp;Go Back and Edit</source>
        <translation>&amp;Повернутися й змінити</translation>
    </message>
    <message>
        <source>Edit in &amp;Shortcuts</source>
        <translation>Змінити в &amp;сполученнях клавіш</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Все одно зберегти</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Для завантаження доступна версія %1.
</translation>
    </message>
    <message>
        <source>This is a new major version. It comes with significant improvements in the following areas:

</source>
        <translation>Це нова основна версія. Вона має значні покращення в таких сферах:

</translation>
    </message>
    <message>
        <source>- Performance
</source>
        <translation>- Продуктивність
</translation>
    </message>
    <message>
        <source>- Data analysis
</source>
        <translation>- Аналіз даних
</translation>
    </message>
    <message>
        <source>- Editing features
</source>
        <translation>- Функції редагування
</translation>
    </message>
    <message>
        <source>- Appearance
</source>
        <translation>- Зовнішній вигляд
</translation>
    </message>
    <message>
        <source>- All the little things to make your experience better
</source>
        <translation>- Усі дрібниці, що роблять роботу зручнішою
</translation>
    </message>
    <message>
        <source>To learn more, click on the download button.</source>
        <translation>Щоб дізнатися більше, натисніть кнопку завантаження.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Більше не сповіщати мене про цю версію під час запуску.</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Зараз немає доступних оновлень.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Перевірка оновлень — помилка мережі</translation>
    </message>
    <message>
        <source>The file&apos;s directory could not be found.</source>
        <translation>Не вдалося знайти папку файлу.</translation>
    </message>
    <message>
        <source>Zelbrix couldn&apos;t open Command Prompt.</source>
        <translation>Zelbrix не вдалося відкрити командний рядок.</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Журнал змін — %1</translation>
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
        <translation>Поблизу немає точок.</translation>
    </message>
    <message>
        <source>No nearby plots.</source>
        <translation>Поблизу немає графіків.</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Bin: [%1, %2)</source>
        <translation>Інтервал: [%1, %2)</translation>
    </message>
    <message>
        <source>No bin.</source>
        <translation>Немає інтервалу.</translation>
    </message>
    <message>
        <source>No slice.</source>
        <translation>Немає сектора.</translation>
    </message>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Скинути осі до типових</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Зберегти як файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Перемкнути поділки X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Перемкнути сітку X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Перемкнути поділки Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Перемкнути сітку Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показати легенду</translation>
    </message>
    <message>
        <source>Redrawing chart...</source>
        <translation>Перемальовування діаграми...</translation>
    </message>
</context>
<context>
    <name>ChartControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Додати виділені стовпці</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистити дані</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Зберегти як файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Horizontal (X) Axis</source>
        <translation>Горизонтальна вісь (X)</translation>
    </message>
    <message>
        <source>Vertical (Y) Axis</source>
        <translation>Вертикальна вісь (Y)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Тип діаграми</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Точкова діаграма</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Лінійчата діаграма</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Стовпчикова діаграма</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Кругова діаграма</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Загальні параметри</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показати легенду</translation>
    </message>
    <message>
        <source>X Title:</source>
        <translation>Назва осі X:</translation>
    </message>
    <message>
        <source>X Min:</source>
        <translation>Мінімум X:</translation>
    </message>
    <message>
        <source>X Max:</source>
        <translation>Максимум X:</translation>
    </message>
    <message>
        <source>Y Title:</source>
        <translation>Назва осі Y:</translation>
    </message>
    <message>
        <source>Y Min:</source>
        <translation>Мінімум Y:</translation>
    </message>
    <message>
        <source>Y Max:</source>
        <translation>Максимум Y:</translation>
    </message>
    <message>
        <source>X Reset</source>
        <translation>Скинути X</translation>
    </message>
    <message>
        <source>Y Reset</source>
        <translation>Скинути Y</translation>
    </message>
    <message>
        <source>X Tick</source>
        <translation>Поділки X</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>Сітка X</translation>
    </message>
    <message>
        <source>Y Tick</source>
        <translation>Поділки Y</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Сітка Y</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Equation and R²</source>
        <translation>Рівняння та R²</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Show Data Points</source>
        <translation>Показувати точки даних</translation>
    </message>
    <message>
        <source>Too many data points to display efficiently.</source>
        <translation>Забагато точок даних для ефективного показу.</translation>
    </message>
    <message>
        <source>Bin Width:</source>
        <translation>Ширина інтервалу:</translation>
    </message>
    <message>
        <source>Number of Bins:</source>
        <translation>Кількість інтервалів:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Cumulative Histogram</source>
        <translation>Кумулятивна гістограма</translation>
    </message>
    <message>
        <source>Stack Y Variables</source>
        <translation>Накопичувати змінні Y</translation>
    </message>
    <message>
        <source>Show Labels Next to Slices</source>
        <translation>Показувати підписи біля секторів</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Показувати значення</translation>
    </message>
    <message>
        <source>Show Percentage</source>
        <translation>Показувати відсоток</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Сортувати за розміром</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Точкова діаграма</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>стовпчикову діаграму</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>кругову діаграму</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>діаграму</translation>
    </message>
    <message>
        <source>Copy %1 Chart to Clipboard</source>
        <translation>Копіювати %1 у буфер обміну</translation>
    </message>
    <message>
        <source>Save %1 Chart to File - %2</source>
        <translation>Зберегти %1 у файл — %2</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Формат файлу:</translation>
    </message>
    <message>
        <source>PDF/Print</source>
        <translation>PDF/друк</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозоре</translation>
    </message>
    <message>
        <source>Theme color</source>
        <translation>Колір теми</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорне</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Біле</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Власне:</translation>
    </message>
    <message>
        <source>Text and Lines</source>
        <translation>Текст і лінії</translation>
    </message>
    <message>
        <source>Opposite of background</source>
        <translation>Протилежно до тла</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Виберіть колір тла</translation>
    </message>
    <message>
        <source>Select Text Color</source>
        <translation>Виберіть колір тексту</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значення:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Розміри</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Стиснення:</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без втрат</translation>
    </message>
    <message>
        <source>Quality (Lossy)</source>
        <translation>Якість (з втратами)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Include multiple resolutions</source>
        <translation>Включити кілька роздільних здатностей</translation>
    </message>
    <message>
        <source>Scalable (no fixed dimensions)</source>
        <translation>Масштабоване (без фіксованих розмірів)</translation>
    </message>
    <message>
        <source>Fixed Dimensions</source>
        <translation>Фіксовані розміри</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Одиниці:</translation>
    </message>
    <message>
        <source>Text Rendering</source>
        <translation>Відтворення тексту</translation>
    </message>
    <message>
        <source>Keep as text</source>
        <translation>Залишити як текст</translation>
    </message>
    <message>
        <source>Convert to paths</source>
        <translation>Перетворити на контури</translation>
    </message>
    <message>
        <source> decimal places</source>
        <translation> десяткових знаків</translation>
    </message>
    <message>
        <source>Coordinate Precision:</source>
        <translation>Точність координат:</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Файли PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>Файли JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>Файли BMP (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif *.tiff)</source>
        <translation>Файли TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Файли WebP (*.webp)</translation>
    </message>
    <message>
        <source>ICO Files (*.ico)</source>
        <translation>Файли ICO (*.ico)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Файли SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Зберегти діаграму</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;.</source>
        <translation>Не вдалося записати діаграму в «%1».</translation>
    </message>
    <message>
        <source>The chart could not be written to &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати діаграму в «%1»: %2</translation>
    </message>
    <message>
        <source>The chart is gone.</source>
        <translation>Діаграми більше немає.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 image.</source>
        <translation>Недостатньо пам&apos;яті для зображення %1 x %2.</translation>
    </message>
    <message>
        <source>Chart Export</source>
        <translation>Експорт діаграми</translation>
    </message>
    <message>
        <source>Exported from %1</source>
        <translation>Експортовано з %1</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Помилка друку</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Не вдалося почати друк.</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Render</source>
        <translation>Побудувати</translation>
    </message>
    <message>
        <source>X Axis dataset required.</source>
        <translation>Потрібен набір даних для осі X.</translation>
    </message>
    <message>
        <source>Updating chart...</source>
        <translation>Оновлення діаграми...</translation>
    </message>
    <message>
        <source>Computing histogram...</source>
        <translation>Обчислення гістограми...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Chart Rendering was Halted.</source>
        <translation>Побудову діаграми зупинено.</translation>
    </message>
    <message>
        <source>%1 require numerical or date/time X-axis data.</source>
        <translation>%1 потребують числових даних або дати/часу на осі X.</translation>
    </message>
    <message>
        <source>Scatter charts</source>
        <translation>Точкові діаграми</translation>
    </message>
    <message>
        <source>Line charts</source>
        <translation>Лінійчаті діаграми</translation>
    </message>
    <message>
        <source>%1 require non-numerical X-axis data.</source>
        <translation>%1 потребують нечислових даних на осі X.</translation>
    </message>
    <message>
        <source>Pie charts</source>
        <translation>Кругові діаграми</translation>
    </message>
    <message>
        <source>Bar charts</source>
        <translation>Стовпчикові діаграми</translation>
    </message>
    <message>
        <source>Please add datasets to create a chart.</source>
        <translation>Додайте набори даних, щоб створити діаграму.</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Точкова діаграма</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Лінійчата діаграма</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Стовпчикова діаграма</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Кругова діаграма</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Діаграма</translation>
    </message>
</context>
<context>
    <name>ChartWidgetWorker</name>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Індекс</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Усього</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <translation>Кількість полів</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <translation>Кількість непорожніх полів</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <translation>Кількість порожніх полів</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <translation>Відсоток непорожніх полів</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <translation>Мінімальна довжина поля</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <translation>Максимальна довжина поля</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип даних</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Назва стовпця</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Ті самі стовпці</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Усі стовпці</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Обчислення аналізу...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>No file selected</source>
        <translation>Файл не вибрано</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Засіб запуску</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточний</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Вибрати стовпець</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Підтримувані файли (%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Попередній перегляд — %1</translation>
    </message>
    <message numerus="yes">
        <source> (showing %1 of %2 rows)</source>
        <translation>
            <numerusform> (показано %1 з %2 рядка)</numerusform>
            <numerusform> (показано %1 з %2 рядків)</numerusform>
            <numerusform> (показано %1 з %2 рядків)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select File for Column %1</source>
        <translation>Вибрати файл для стовпця %1</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Виберіть з відкритих вкладок, нещодавніх файлів або папок бічної панелі.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введіть назву стовпця:</translation>
    </message>
</context>
<context>
    <name>ColumnToolsWidget</name>
    <message>
        <source>Select only this value (right-clicking does the same).</source>
        <translation>Виділити лише це значення (клацання правою кнопкою робить те саме).</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Стовпець</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Стовпець %1: %2</translation>
    </message>
    <message>
        <source>Column Tools</source>
        <translation>Інструменти стовпця</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Фільтр за шаблоном</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фільтр</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Аналіз стовпців</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Унікальні значення</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>За зростанням</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>За спаданням</translation>
    </message>
    <message>
        <source>Values List</source>
        <translation>Список значень</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортування</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Values of the first %L1 rows; values further down stay shown.</source>
        <translation>Значення перших %L1 рядків; значення нижче залишаються показаними.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти виділення з усього</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The command line is too long to hand to the running Zelbrix instance.</source>
        <translation>Командний рядок задовгий, щоб передати його запущеному екземпляру Zelbrix.</translation>
    </message>
    <message>
        <source>Could not hand the command line to the running Zelbrix instance.</source>
        <translation>Не вдалося передати командний рядок запущеному екземпляру Zelbrix.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Validate native plugin dependencies and ABI, then exit.</source>
        <translation>Перевірити залежності та ABI нативних плагінів, потім вийти.</translation>
    </message>
    <message>
        <source>Start without loading plugins.</source>
        <translation>Запустити без завантаження плагінів.</translation>
    </message>
    <message>
        <source>Validate the packaged TLS runtime and exit.</source>
        <translation>Перевірити вбудоване середовище TLS і вийти.</translation>
    </message>
    <message>
        <source>Set window width.</source>
        <translation>Задати ширину вікна.</translation>
    </message>
    <message>
        <source>Set window height.</source>
        <translation>Задати висоту вікна.</translation>
    </message>
    <message>
        <source>Set WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.</source>
        <translation>Задати WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y або +X+Y.</translation>
    </message>
    <message>
        <source>Set window x position.</source>
        <translation>Задати положення вікна за X.</translation>
    </message>
    <message>
        <source>Set window y position.</source>
        <translation>Задати положення вікна за Y.</translation>
    </message>
    <message>
        <source>Override open delimiter. Use tab, space, semicolon, none, or one character.</source>
        <translation>Перевизначити роздільник під час відкриття. Використовуйте tab, space, semicolon, none або один символ.</translation>
    </message>
    <message>
        <source>Override open encoding.</source>
        <translation>Перевизначити кодування під час відкриття.</translation>
    </message>
    <message>
        <source>Override parsing standard.</source>
        <translation>Перевизначити стандарт розбору.</translation>
    </message>
    <message>
        <source>Open mode: edit, stream-edit, or read-only.</source>
        <translation>Режим відкриття: edit, stream-edit або read-only.</translation>
    </message>
    <message>
        <source>Go to a cell using Go to Cell syntax.</source>
        <translation>Перейти до клітинки за синтаксисом «Перейти до клітинки».</translation>
    </message>
    <message>
        <source>Treat remaining arguments as paths.</source>
        <translation>Вважати решту аргументів шляхами.</translation>
    </message>
    <message>
        <source>Usage: zelbrix [options] [files-or-folders]</source>
        <translation>Використання: zelbrix [параметри] [файли-або-папки]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>TLS supported: %1</source>
        <translation>Підтримка TLS: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>TLS backend: %1</source>
        <translation>Модуль TLS: %1</translation>
    </message>
    <message>
        <source>TLS library build version: %1</source>
        <translation>Версія збірки бібліотеки TLS: %1</translation>
    </message>
    <message>
        <source>TLS library runtime version: %1</source>
        <translation>Версія бібліотеки TLS під час виконання: %1</translation>
    </message>
    <message>
        <source>TLS runtime validation failed: no functional TLS backend was found.</source>
        <translation>Перевірка середовища TLS не вдалася: не знайдено робочого модуля TLS.</translation>
    </message>
    <message>
        <source>ZBRX_RUN_ROOT must name an absolute, writable directory: %1</source>
        <translation>ZBRX_RUN_ROOT має вказувати абсолютний шлях до папки з правом запису: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Створити файл</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Нове вікно</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Відкрити нещодавній файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Зберегти файл як</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Зберегти видимі дані як</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Зберегти всі файли</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Закрити файл</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Закрити всі файли</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Закрити папку</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Import from JSON, XML, or Excel</source>
        <translation>Імпорт з JSON, XML або Excel</translation>
    </message>
    <message>
        <source>Export to JSON, XML, or Excel</source>
        <translation>Експорт у JSON, XML або Excel</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезавантажити файл</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Перезавантажити файл з іншими параметрами</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Задати параметри збереження файлу</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Копіювати шлях до файлу в буфер обміну</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Копіювати шлях до папки в буфер обміну</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Копіювати ім&apos;я файлу в буфер обміну</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Об&apos;єднати файли</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Розділити файл</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Дублювати файл</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Перемістити файл</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Перейменувати файл</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Видалити файл</translation>
    </message>
    <message>
        <source>Show (Reveal) File in File System</source>
        <translation>Показати файл у файловій системі</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Відкрити зовнішній термінал у папці файлу</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Відкрити файл у текстовому редакторі</translation>
    </message>
    <message>
        <source>Open Recovery Window</source>
        <translation>Відкрити вікно відновлення</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Вирізати клітинки</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Копіювати клітинки</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Копіювати клітинки із заголовком</translation>
    </message>
    <message>
        <source>Copy Cell(s) to Markdown</source>
        <translation>Копіювати клітинки у Markdown</translation>
    </message>
    <message>
        <source>Copy Cell(s) to HTML</source>
        <translation>Копіювати клітинки в HTML</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Вставити клітинки</translation>
    </message>
    <message>
        <source>Paste Cell(s) (Special)</source>
        <translation>Вставити клітинки (спеціальна вставка)</translation>
    </message>
    <message>
        <source>Edit Selected Cells</source>
        <translation>Редагувати виділені клітинки</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Завершити редагування</translation>
    </message>
    <message>
        <source>Auto-Suggest</source>
        <translation>Автопідказки</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Перемістити вміст клітинок вгору</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Перемістити вміст клітинок вниз</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Перемістити вміст клітинок ліворуч</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Перемістити вміст клітинок праворуч</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Перемістити рядки вгору</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Перемістити рядки вниз</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Перемістити стовпці ліворуч</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Перемістити стовпці праворуч</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Перемістити вміст клітинок до ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Перемістити рядки безпосередньо над рядком ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Перемістити стовпці ліворуч від стовпця ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Above</source>
        <translation>Вставити рядки вище</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Left</source>
        <translation>Вставити стовпці ліворуч</translation>
    </message>
    <message>
        <source>Insert Row(s) Below</source>
        <translation>Вставити рядки нижче</translation>
    </message>
    <message>
        <source>Insert Column(s) to the Right</source>
        <translation>Вставити стовпці праворуч</translation>
    </message>
    <message>
        <source>Insert Multiple Rows Above</source>
        <translation>Вставити кілька рядків вище</translation>
    </message>
    <message>
        <source>Insert Multiple Columns to the Left</source>
        <translation>Вставити кілька стовпців ліворуч</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Вставити клітинки зі зсувом решти рядка праворуч</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Вставити клітинки зі зсувом решти стовпця вниз</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Очистити вміст клітинок</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Видалити рядки</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Видалити стовпці</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Видалити повторювані рядки</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Видалити повторювані стовпці</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Видалити повторювані рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Видалити повторювані стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Видалити порожні рядки</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Видалити порожні стовпці</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Видалити порожні рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Видалити порожні стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Видалити виділені клітинки зі зсувом решти рядка ліворуч</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Видалити виділені клітинки зі зсувом решти стовпця вгору</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Видалити виділені клітинки разом з рештою їхніх рядків</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Видалити виділені клітинки разом з рештою їхніх стовпців</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Видалити всі відфільтровані та приховані дані</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Дублювати вміст клітинок до ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Дублювати вміст виділених клітинок вгору</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Дублювати вміст виділених клітинок вниз</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Дублювати вміст виділених клітинок ліворуч</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Дублювати вміст виділених клітинок праворуч</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Дублювати рядки</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Дублювати стовпці</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Дублювати рядки кілька разів</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Дублювати стовпці кілька разів</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Сортувати виділений стовпець за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Сортувати виділений стовпець за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Сортувати виділений рядок за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Сортувати виділений рядок за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Сортувати виділені клітинки по горизонталі за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Сортувати виділені клітинки по горизонталі за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Сортувати виділені клітинки по вертикалі за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Сортувати виділені клітинки по вертикалі за спаданням</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Додати фільтр</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Додати фільтр з регулярними виразами</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Новий SQL-фільтр</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Переглянути/змінити фільтри</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Застосувати збережений фільтр</translation>
    </message>
    <message>
        <source>Quick Filter on Selected Column</source>
        <translation>Швидкий фільтр за виділеним стовпцем</translation>
    </message>
    <message>
        <source>Quick SQL Filter</source>
        <translation>Швидкий SQL-фільтр</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Фільтрувати виділений рядок</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Фільтрувати виділений стовпець</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Фільтрувати виділений рядок регулярними виразами</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Фільтрувати виділений стовпець регулярними виразами</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені рядки за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені стовпці за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Видалити окремі фільтри</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Видалити всі фільтри</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Оновити фільтри</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Приховати виділені рядки</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Приховати виділені стовпці</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Приховати всі, крім виділених рядків</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Приховати всі, крім виділених стовпців</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Приховати порожні рядки</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Приховати порожні стовпці</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Показати всі приховані рядки</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Показати всі приховані стовпці</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Показати приховані рядки у виділенні</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Показати приховані стовпці у виділенні</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Показати порожні рядки</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Показати порожні стовпці</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Транспонувати таблицю</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Транспонувати виділені клітинки</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>ВЕЛИКІ ЛІТЕРИ</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>малі літери</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Кожне Слово З Великої</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>UpperCamelCase (верблюжий регістр з великої)</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>lowerCamelCase (верблюжий регістр з малої)</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>UPPER_SNAKE_CASE (зміїний регістр великими)</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>lower_snake_case (зміїний регістр малими)</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Перетворити на абревіатуру</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Доповнити цілі числа нулями</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Перетворити формат чисел</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Видалити початкові нулі</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Integers</source>
        <translation>Заповнити виділені клітинки випадковими цілими числами</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Random Decimals (Floats)</source>
        <translation>Заповнити виділені клітинки випадковими дробовими числами</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Задати кількість десяткових знаків</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Перетворити формат дати/часу</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Current Date/Time Stamp (Now)</source>
        <translation>Заповнити виділені клітинки поточними датою й часом</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Копіювати вміст основної клітинки в усі виділені клітинки</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Заповнити виділені клітинки послідовністю</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Переформувати виділені клітинки по рядках</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Переформувати виділені клітинки по стовпцях</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>З&apos;єднати виділені клітинки по горизонталі</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>З&apos;єднати виділені клітинки по вертикалі</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>З&apos;єднати виділені клітинки по горизонталі зі зсувом решти рядка ліворуч</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Розділити виділені клітинки по горизонталі</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Розділити виділені клітинки по вертикалі</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Розділити виділені клітинки по горизонталі зі зсувом решти рядка праворуч</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Залишити лише ліву частину виділених клітинок</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Залишити лише середню частину виділених клітинок</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Залишити лише праву частину виділених клітинок</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Дописати на початок вмісту клітинок</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Дописати в кінець вмісту клітинок</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Обрізати пробіли у виділених клітинках</translation>
    </message>
    <message>
        <source>Fill Selected Cells with UUID/GUID</source>
        <translation>Заповнити виділені клітинки UUID/GUID</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Видалити зайві рядки та стовпці</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Додати або оновити стовпець ID</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Розібрати вміст виділених клітинок як таблицю</translation>
    </message>
    <message>
        <source>New SQL Query</source>
        <translation>Новий SQL-запит</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Виділити діапазон</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Виділити від основної клітинки до ...</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Виділити вгору</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Виділити вниз</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Виділити ліворуч</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Виділити праворуч</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Виділити вгору на блок</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Виділити вниз на блок</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Виділити ліворуч на блок</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Виділити праворуч на блок</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Виділити вгору до початку стовпця (без заголовка)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Виділити вниз до кінця стовпця</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Виділити ліворуч до початку рядка (без заголовка)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Виділити праворуч до кінця рядка</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Виділити стовпці повністю</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Виділити стовпці повністю (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Виділити рядки повністю</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Виділити рядки повністю (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Виділити всю таблицю</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Перемістити виділення вгору</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Перемістити виділення вниз</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Перемістити виділення ліворуч</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Перемістити виділення праворуч</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Перемістити виділення вгору на блок</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Перемістити виділення вниз на блок</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Перемістити виділення ліворуч на блок</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Перемістити виділення праворуч на блок</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Інвертувати виділення по рядках (без заголовка)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Інвертувати виділення по стовпцях (без заголовка)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Виділити повторювані рядки</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Виділити повторювані стовпці</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Виділити повторювані рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Виділити повторювані стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Додати наступний збіг до виділення</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Виділити всі збіги</translation>
    </message>
    <message>
        <source>Find/Replace in All Open Files</source>
        <translation>Знайти/замінити в усіх відкритих файлах</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Знайти наступний збіг</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Знайти попередній збіг</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Знайти всі збіги</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Замінити наступний збіг</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Замінити попередній збіг</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Замінити всі збіги</translation>
    </message>
    <message>
        <source>Show File Properties</source>
        <translation>Показати властивості файлу</translation>
    </message>
    <message>
        <source>Show Filter Manager</source>
        <translation>Показати диспетчер фільтрів</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задати висоту виділених рядків</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задати ширину виділених стовпців</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Зробити рядками заголовка рядки до виділеного</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Зробити стовпцями заголовка стовпці до виділеного</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Задати заголовки за виділеною клітинкою</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Видалити рядки заголовка</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Видалити стовпці заголовка</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Видалити всі заголовки</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Перемкнути закріплення рядків і стовпців заголовка</translation>
    </message>
    <message>
        <source>Add New Pane Above</source>
        <translation>Додати нову область вище</translation>
    </message>
    <message>
        <source>Add New Pane Below</source>
        <translation>Додати нову область нижче</translation>
    </message>
    <message>
        <source>Add New Pane to the Left</source>
        <translation>Додати нову область ліворуч</translation>
    </message>
    <message>
        <source>Add New Pane to the Right</source>
        <translation>Додати нову область праворуч</translation>
    </message>
    <message>
        <source>Send Current File to Pane Above</source>
        <translation>Надіслати поточний файл в область вище</translation>
    </message>
    <message>
        <source>Send Current File to Pane Below</source>
        <translation>Надіслати поточний файл в область нижче</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Left</source>
        <translation>Надіслати поточний файл в область ліворуч</translation>
    </message>
    <message>
        <source>Send Current File to Pane to the Right</source>
        <translation>Надіслати поточний файл в область праворуч</translation>
    </message>
    <message>
        <source>Remove Current Pane</source>
        <translation>Видалити поточну область</translation>
    </message>
    <message>
        <source>Display Single Pane</source>
        <translation>Показати одну область</translation>
    </message>
    <message>
        <source>Display 2 Pane Columns</source>
        <translation>Показати 2 стовпці областей</translation>
    </message>
    <message>
        <source>Display 3 Pane Columns</source>
        <translation>Показати 3 стовпці областей</translation>
    </message>
    <message>
        <source>Display 4 Pane Columns</source>
        <translation>Показати 4 стовпці областей</translation>
    </message>
    <message>
        <source>Display 2 Pane Rows</source>
        <translation>Показати 2 рядки областей</translation>
    </message>
    <message>
        <source>Display 3 Pane Rows</source>
        <translation>Показати 3 рядки областей</translation>
    </message>
    <message>
        <source>Go to Pane Above</source>
        <translation>Перейти до області вище</translation>
    </message>
    <message>
        <source>Go to Pane Below</source>
        <translation>Перейти до області нижче</translation>
    </message>
    <message>
        <source>Go to Pane to the Left</source>
        <translation>Перейти до області ліворуч</translation>
    </message>
    <message>
        <source>Go to Pane to the Right</source>
        <translation>Перейти до області праворуч</translation>
    </message>
    <message>
        <source>Go to Pane 1</source>
        <translation>Перейти до області 1</translation>
    </message>
    <message>
        <source>Go to Pane 2</source>
        <translation>Перейти до області 2</translation>
    </message>
    <message>
        <source>Go to Pane 3</source>
        <translation>Перейти до області 3</translation>
    </message>
    <message>
        <source>Go to Pane 4</source>
        <translation>Перейти до області 4</translation>
    </message>
    <message>
        <source>Go to Pane 5</source>
        <translation>Перейти до області 5</translation>
    </message>
    <message>
        <source>Go to Pane 6</source>
        <translation>Перейти до області 6</translation>
    </message>
    <message>
        <source>Go to Pane 7</source>
        <translation>Перейти до області 7</translation>
    </message>
    <message>
        <source>Go to Pane 8</source>
        <translation>Перейти до області 8</translation>
    </message>
    <message>
        <source>Go to Pane 9</source>
        <translation>Перейти до області 9</translation>
    </message>
    <message>
        <source>Go to Pane 10</source>
        <translation>Перейти до області 10</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Засіб запуску команд</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Відкрити вікно аналізу файлу</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>Статистика — виділені стовпці</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Статистика — усі стовпці</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Статистика — виділені клітинки</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Статистика — виділені клітинки за стовпцями</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Аналіз стовпців — виділені стовпці</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Аналіз стовпців — усі стовпці</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Унікальні значення — виділений стовпець</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Зведена таблиця — виділені стовпці</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>Діаграма — виділені стовпці</translation>
    </message>
    <message>
        <source>Scatter Chart - Selected Columns</source>
        <translation>Точкова діаграма — виділені стовпці</translation>
    </message>
    <message>
        <source>Line Chart - Selected Columns</source>
        <translation>Лінійчата діаграма — виділені стовпці</translation>
    </message>
    <message>
        <source>Histogram Chart - Selected Columns</source>
        <translation>Гістограма — виділені стовпці</translation>
    </message>
    <message>
        <source>Bar Chart - Selected Columns</source>
        <translation>Стовпчикова діаграма — виділені стовпці</translation>
    </message>
    <message>
        <source>Pie Chart - Selected Columns</source>
        <translation>Кругова діаграма — виділені стовпці</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Пошук значень у стовпці</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Порівняти й узгодити стовпці</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Перейти до стовпця за назвою</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Перейти до клітинки</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Перейти до файлу</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Перейти до вкладки праворуч</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Перейти до вкладки ліворуч</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Прокрутити на екран вгору</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Прокрутити на екран вниз</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Прокрутити на екран ліворуч</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Прокрутити на екран праворуч</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Прокрутити до початку</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Прокрутити до кінця</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Прокрутити до крайнього лівого краю</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Прокрутити до крайнього правого краю</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Перейти на екран вгору</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Перейти на екран вниз</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Перейти на екран ліворуч</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Перейти на екран праворуч</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Перейти до початку</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Перейти до кінця</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Перейти до крайнього лівого краю</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Перейти до крайнього правого краю</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Перейти за виділеними гіперпосиланнями</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Написати листи на виділені адреси ел. пошти</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Шукати виділені терміни в Інтернеті</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Шукати виділені місця на карті</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Змінити параметри</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Змінити сполучення клавіш</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Змінити параметри розширень файлів</translation>
    </message>
    <message>
        <source>Manage Plugins</source>
        <translation>Керування плагінами</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Відкрити папку файлу налаштувань</translation>
    </message>
    <message>
        <source>Open Application Data Folder</source>
        <translation>Відкрити папку даних програми</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Повідомити про помилку</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Запропонувати функцію</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Пройти опитування</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Загальні відгуки/запитання</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Відкрити посібник</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Відновити посібник до початкового стану</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Переглянути журнал змін</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Перейменувати папку</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Закрити всі файли, крім поточного</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Перейти до вкладки 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Перейти до вкладки 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Перейти до вкладки 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Перейти до вкладки 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Перейти до вкладки 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Перейти до вкладки 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Перейти до вкладки 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Перейти до вкладки 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Перейти до вкладки 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Перейти до вкладки 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Перезавантажити файл з роздільником</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Перезавантажити файл у кодуванні</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Перезавантажити файл за стандартом розбору</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Задати роздільник для збереження файлу</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Задати кінець рядка для збереження файлу</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Задати кодування для збереження файлу</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Задати стандарт розбору для збереження файлу</translation>
    </message>
    <message>
        <source>Toggle Write BOM</source>
        <translation>Перемкнути запис BOM</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Перемкнути збереження з кінцевими роздільниками</translation>
    </message>
    <message>
        <source>Toggle Ignore Table Transpose When Saving</source>
        <translation>Перемкнути ігнорування транспонування таблиці під час збереження</translation>
    </message>
    <message>
        <source>Set BOM Policy for Existing Unicode Files</source>
        <translation>Задати політику BOM для наявних файлів Юнікоду</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-8 Files</source>
        <translation>Задати політику BOM для нових файлів UTF-8</translation>
    </message>
    <message>
        <source>Set BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Задати політику BOM для нових файлів UTF-16 і UTF-32</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Задати поведінку в разі зовнішньої зміни файлу</translation>
    </message>
    <message>
        <source>Set External Text Editor</source>
        <translation>Задати зовнішній текстовий редактор</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Перемкнути збереження після кожної зміни</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Перемкнути видалення зайвих рядків/стовпців під час збереження файлу</translation>
    </message>
    <message>
        <source>Toggle Auto-Save Recovery Snapshot</source>
        <translation>Перемкнути автозбереження знімка відновлення</translation>
    </message>
    <message>
        <source>Toggle Auto-Suggest When Editing</source>
        <translation>Перемкнути автопідказки під час редагування</translation>
    </message>
    <message>
        <source>Set File Handling Mode</source>
        <translation>Задати режим роботи з файлами</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Перемкнути збереження сортування й фільтрів під час оновлення файлу</translation>
    </message>
    <message>
        <source>Toggle Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Перемкнути обробку клавіш навігації панеллю редактора клітинок</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Перемкнути сортування з урахуванням регістру</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Задати формат чисел</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Задати порядок дати</translation>
    </message>
    <message>
        <source>Set UUID Type</source>
        <translation>Задати тип UUID</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Перемкнути показ панелі вкладок</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Перемкнути показ бічної панелі</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Перемкнути показ панелі утиліт</translation>
    </message>
    <message>
        <source>Toggle Show Text Editor Panel</source>
        <translation>Перемкнути показ панелі текстового редактора</translation>
    </message>
    <message>
        <source>Toggle Show Data Analysis Panel</source>
        <translation>Перемкнути показ панелі аналізу даних</translation>
    </message>
    <message>
        <source>Toggle Show Console Panel</source>
        <translation>Перемкнути показ панелі консолі</translation>
    </message>
    <message>
        <source>Toggle Show Cell Editor Panel</source>
        <translation>Перемкнути показ панелі редактора клітинок</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Перемкнути показ відкритих файлів на бічній панелі</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Перемкнути показ папок на бічній панелі</translation>
    </message>
    <message>
        <source>Set Text Editor Panel Placement</source>
        <translation>Задати розташування панелі текстового редактора</translation>
    </message>
    <message>
        <source>Set Data Analysis Panel Placement</source>
        <translation>Задати розташування панелі аналізу даних</translation>
    </message>
    <message>
        <source>Set Console Panel Placement</source>
        <translation>Задати розташування панелі консолі</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Перемкнути прив&apos;язку до рядка після прокручування</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Перемкнути прив&apos;язку до стовпця після прокручування</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Задати мову</translation>
    </message>
    <message>
        <source>Toggle Show White Space</source>
        <translation>Перемкнути показ пробілів</translation>
    </message>
    <message>
        <source>Toggle Preserve Editor State Between Sessions</source>
        <translation>Перемкнути збереження стану редактора між сеансами</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Задати мінімальну кількість рядків таблиці</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Задати мінімальну кількість стовпців таблиці</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Задати кількість резервних рядків</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Задати кількість резервних стовпців</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задати типову висоту рядка</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задати типову ширину стовпця</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Перемкнути автодобір висоти рядків</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Перемкнути автодобір ширини стовпців</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задати мінімальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задати мінімальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задати максимальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задати максимальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Перемкнути затінення кожного другого рядка</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Перемкнути затінення кожного другого стовпця</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Перемкнути підсвічування рядка основної виділеної клітинки</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Перемкнути підсвічування стовпця основної виділеної клітинки</translation>
    </message>
    <message>
        <source>Toggle Fade Outside of Data Region</source>
        <translation>Перемкнути затемнення поза областю даних</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Перемкнути показ міток стовпців</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Перемкнути показ міток рядків</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Задати індекс першого рядка</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Задати індекс першого стовпця</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Перемкнути позначення стовпців літерами</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Задати кількість рядків заголовка</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Задати кількість стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Перемкнути підсвічування рядків заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Перемкнути підсвічування стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Перемкнути закріплення рядків заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Перемкнути закріплення стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Sync Panes</source>
        <translation>Перемкнути синхронізацію областей</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Задати тему</translation>
    </message>
    <message>
        <source>Set Default Light Theme</source>
        <translation>Задати типову світлу тему</translation>
    </message>
    <message>
        <source>Set Default Dark Theme</source>
        <translation>Задати типову темну тему</translation>
    </message>
    <message>
        <source>Set Table Font</source>
        <translation>Задати шрифт таблиці</translation>
    </message>
    <message>
        <source>Set Table Font Size</source>
        <translation>Задати розмір шрифту таблиці</translation>
    </message>
    <message>
        <source>Set Text Editor Font</source>
        <translation>Задати шрифт текстового редактора</translation>
    </message>
    <message>
        <source>Set Text Editor Font Size</source>
        <translation>Задати розмір шрифту текстового редактора</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Задати пошукову систему</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Задати онлайн-карту</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Перемкнути перевірку оновлень</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Перемкнути визначення типу імпортованого файлу під час відкриття</translation>
    </message>
    <message>
        <source>Toggle Suppress Auto-Fit Warnings</source>
        <translation>Перемкнути приховування попереджень автодобору</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Перемістити рядок тексту вгору</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Open in External Text Editor</source>
        <translation>Відкрити в зовнішньому текстовому редакторі</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Перемістити рядок тексту вниз</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Insert Line Below</source>
        <translation>Вставити рядок тексту нижче</translation>
    </message>
    <message>
        <source>Select Current Line</source>
        <translation>Виділити поточний рядок тексту</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрити вкладку</translation>
    </message>
    <message>
        <source>Insert Line Above</source>
        <translation>Вставити рядок тексту вище</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Видалити рядок тексту</translation>
    </message>
    <message>
        <source>Delete to End of Line</source>
        <translation>Видалити до кінця рядка тексту</translation>
    </message>
    <message>
        <source>Select Word</source>
        <translation>Виділити слово</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Дублювати рядок тексту</translation>
    </message>
    <message>
        <source>Select All Words</source>
        <translation>Виділити всі такі слова</translation>
    </message>
    <message>
        <source>Join Line Below</source>
        <translation>Приєднати наступний рядок тексту</translation>
    </message>
    <message>
        <source>Comment Line</source>
        <translation>Закоментувати рядок тексту</translation>
    </message>
    <message>
        <source>Indent Line</source>
        <translation>Збільшити відступ рядка тексту</translation>
    </message>
    <message>
        <source>Outdent Line</source>
        <translation>Зменшити відступ рядка тексту</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Новий фільтр</translation>
    </message>
    <message>
        <source>Go to Filter</source>
        <translation>Перейти до фільтра</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Новий запит</translation>
    </message>
    <message>
        <source>Go to Query</source>
        <translation>Перейти до запиту</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Файл/Перезавантаження</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Файл/Параметри збереження</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Файл/Розташування файлу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Дані/Переміщення</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Дані/Вставлення</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Дані/Видалення</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Дані/Дублювання</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Дані/Сортування</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Дані/Фільтр</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Дані/Приховати/Показати</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Дані/Транспонування</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Дані/Регістр</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Дані/Числа</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Дані/Дата й час</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Дані/Кілька клітинок</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Дані/Обробка тексту</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Вигляд/Розмір сітки</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Вигляд/Заголовки</translation>
    </message>
    <message>
        <source>View/Panes</source>
        <translation>Вигляд/Області</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Перехід</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Зв&apos;язатися з нами</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Вигляд/Розмір таблиці</translation>
    </message>
    <message>
        <source>View/Grid Appearance</source>
        <translation>Вигляд/Вигляд сітки</translation>
    </message>
    <message>
        <source>View/Row and Column Labels</source>
        <translation>Вигляд/Мітки рядків і стовпців</translation>
    </message>
    <message>
        <source>View/Theme</source>
        <translation>Вигляд/Тема</translation>
    </message>
    <message>
        <source>View/Font</source>
        <translation>Вигляд/Шрифт</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовий редактор</translation>
    </message>
    <message>
        <source>SQL Filter Editor</source>
        <translation>Редактор SQL-фільтрів</translation>
    </message>
    <message>
        <source>SQL Query Editor</source>
        <translation>Редактор SQL-запитів</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Порівняння й узгодження стовпців — %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Стовпець A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Стовпець B</translation>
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
        <translation>Параметри порівняння</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Обрізати пробіли</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Додати відсутні стовпці</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Видалити рядки</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Виділити клітинки</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Додати клітинки до B</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Додати стовпці з A, яких немає в B</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Об&apos;єднати стовпці в B</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Видалити рядки в A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Видалити рядки в B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Виділити клітинки в A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Виділити клітинки в B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Об&apos;єднати стовпці A в B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Об&apos;єднати стовпці B в A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Додати стовпці, яких немає в цільовому файлі</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Додати клітинки до A</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Додати стовпці з B, яких немає в A</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Об&apos;єднати стовпці в A</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Скасувати останню зміну</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Скасувати всі зміни</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Виберіть файл і стовпець і для A, і для B.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Порівняння стовпців...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Порівняння скасовано.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>A Only (%1)</source>
        <translation>Лише в A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>І в A, і в B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Лише в B (%1)</translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation>Порівняння завершено. Знайдено унікальних значень: %1.</translation>
    </message>
    <message>
        <source>A Only (0)</source>
        <translation>Лише в A (0)</translation>
    </message>
    <message>
        <source>In Both A and B (0)</source>
        <translation>І в A, і в B (0)</translation>
    </message>
    <message>
        <source>B Only (0)</source>
        <translation>Лише в B (0)</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>Завантаження файлу для стовпця %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Завантаження %1 для стовпця %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>the file could not be written in full (the disk may be full)</source>
        <translation>не вдалося повністю записати файл (можливо, диск заповнено)</translation>
    </message>
</context>
<context>
    <name>ConsolePanelWidget</name>
    <message>
        <source>Start console</source>
        <translation>Запустити консоль</translation>
    </message>
    <message>
        <source>Move Console Panel back into MainWindow</source>
        <translation>Повернути панель консолі в головне вікно</translation>
    </message>
    <message>
        <source>Open Console Panel in a Window</source>
        <translation>Відкрити панель консолі в окремому вікні</translation>
    </message>
    <message>
        <source>No consoles</source>
        <translation>Немає консолей</translation>
    </message>
    <message>
        <source>Close Console Panel</source>
        <translation>Закрити панель консолі</translation>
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
        <translation>Не вдалося записати «%1».</translation>
    </message>
    <message>
        <source>The column %1 has no header; its cells were written under &apos;%1&apos;.</source>
        <translation>Стовпець %1 не має заголовка; його клітинки записано під «%1».</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; was written as &apos;%2&apos;, as another column&apos;s path goes on below it.</source>
        <translation>Стовпець «%1» записано як «%2», оскільки під ним продовжується шлях іншого стовпця.</translation>
    </message>
    <message>
        <source>The column header &apos;%1...&apos; has more than %2 levels.</source>
        <translation>Заголовок стовпця «%1...» має більше ніж %2 рівнів.</translation>
    </message>
    <message>
        <source>Exporting JSON...</source>
        <translation>Експорт JSON...</translation>
    </message>
    <message>
        <source>Exporting XML...</source>
        <translation>Експорт XML...</translation>
    </message>
    <message>
        <source>This source cannot be converted to a table.</source>
        <translation>Це джерело неможливо перетворити на таблицю.</translation>
    </message>
    <message>
        <source>Importing this JSON source would take about %1 of memory, more than the %2 available.</source>
        <translation>Імпорт цього джерела JSON потребував би близько %1 пам&apos;яті, більше ніж доступні %2.</translation>
    </message>
    <message>
        <source>Could not parse the JSON source.</source>
        <translation>Не вдалося розібрати джерело JSON.</translation>
    </message>
    <message>
        <source>The JSON source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Джерело JSON має вкладеність глибшу за %1 рівнів — найбільше, що читає імпорт.</translation>
    </message>
    <message>
        <source>The source would make a table too large to import (%1 rows, %2 columns).</source>
        <translation>Із джерела вийшла б завелика для імпорту таблиця (%1 рядків, %2 стовпців).</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Не вдалося зберегти імпортований файл.</translation>
    </message>
    <message>
        <source>Could not parse the XML source: %1 (line %2, column %3).</source>
        <translation>Не вдалося розібрати джерело XML: %1 (рядок %2, стовпець %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes, more than the %2 columns an import makes (line %3).</source>
        <translation>Елемент джерела XML має %1 атрибутів — більше, ніж %2 стовпців, які створює імпорт (рядок %3).</translation>
    </message>
    <message>
        <source>An element of the XML source has %1 attributes in %2 characters, more than the %3 an import reads in a tag that long (line %4).</source>
        <translation>Елемент джерела XML має %1 атрибутів у %2 символах — більше, ніж %3, які імпорт читає в тезі такої довжини (рядок %4).</translation>
    </message>
    <message>
        <source>The XML source is nested deeper than %1 levels, the most an import reads.</source>
        <translation>Джерело XML має вкладеність глибшу за %1 рівнів — найбільше, що читає імпорт.</translation>
    </message>
    <message>
        <source>There is not enough memory to import this source.</source>
        <translation>Недостатньо пам&apos;яті, щоб імпортувати це джерело.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this workbook.</source>
        <translation>Недостатньо пам&apos;яті, щоб прочитати цю книгу.</translation>
    </message>
</context>
<context>
    <name>ConvertedTable</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent.</source>
        <translation>Клітинка в рядку %1, стовпці %2 містить символи, яких не може передати кодування %3.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisPanelWidget</name>
    <message>
        <source>Close Data Analysis Panel</source>
        <translation>Закрити панель аналізу даних</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Column Analysis</source>
        <translation>Аналіз стовпців</translation>
    </message>
    <message>
        <source>Unique Values</source>
        <translation>Унікальні значення</translation>
    </message>
    <message>
        <source>Pivot Table</source>
        <translation>Зведена таблиця</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>Move Data Analysis Panel back into MainWindow</source>
        <translation>Повернути панель аналізу даних у головне вікно</translation>
    </message>
    <message>
        <source>Open Data Analysis Panel in a Window</source>
        <translation>Відкрити панель аналізу даних в окремому вікні</translation>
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
        <translation>Кома (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Крапка з комою (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Вертикальна риска (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Роздільник одиниць (Unit Separator)</translation>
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
        <translation>Каталог плагінів не містить жодного плагіна.</translation>
    </message>
    <message>
        <source>Invalid plugin catalog JSON: %1</source>
        <translation>Недійсний JSON каталогу плагінів: %1</translation>
    </message>
    <message>
        <source>Invalid plugin catalog format.</source>
        <translation>Недійсний формат каталогу плагінів.</translation>
    </message>
    <message>
        <source>Incompatible plugin ABI</source>
        <translation>Несумісний ABI плагіна</translation>
    </message>
    <message>
        <source>Requires %1 %2</source>
        <translation>Потрібно %1 %2</translation>
    </message>
    <message>
        <source>Missing download URL</source>
        <translation>Відсутня URL-адреса для завантаження</translation>
    </message>
    <message>
        <source>Missing SHA-256</source>
        <translation>Відсутній SHA-256</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступний</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Уже встановлено</translation>
    </message>
    <message>
        <source>Installed version %1 is newer</source>
        <translation>Встановлена версія %1 новіша</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Оновлення з %1</translation>
    </message>
    <message>
        <source>Version %1 is already installed. You can download and install it again.</source>
        <translation>Версію %1 уже встановлено. Ви можете завантажити й встановити її знову.</translation>
    </message>
    <message>
        <source>Download Plugins</source>
        <translation>Завантаження плагінів</translation>
    </message>
    <message>
        <source>Select plugins to download and install from the %1 plugin catalog.</source>
        <translation>Виберіть плагіни для завантаження й встановлення з каталогу плагінів %1.</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Пошук плагінів</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Завантажити й встановити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Loading plugin catalog...</source>
        <translation>Завантаження каталогу плагінів...</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog: %1</source>
        <translation>Не вдалося завантажити каталог плагінів: %1</translation>
    </message>
    <message>
        <source>only https addresses are accepted.</source>
        <translation>приймаються лише адреси https.</translation>
    </message>
    <message>
        <source>Catalog request canceled.</source>
        <translation>Запит каталогу скасовано.</translation>
    </message>
    <message>
        <source>The plugin catalog is too large.</source>
        <translation>Каталог плагінів завеликий.</translation>
    </message>
    <message>
        <source>Failed to load plugin catalog. HTTP status %1.</source>
        <translation>Не вдалося завантажити каталог плагінів. Стан HTTP %1.</translation>
    </message>
    <message>
        <source>1 plugin available.</source>
        <translation>Доступний 1 плагін.</translation>
    </message>
    <message numerus="yes">
        <source>%1 plugins available.</source>
        <translation>
            <numerusform>Доступний %1 плагін.</numerusform>
            <numerusform>Доступні %1 плагіни.</numerusform>
            <numerusform>Доступно %1 плагінів.</numerusform>
        </translation>
    </message>
    <message>
        <source>No plugins are currently available for this platform.</source>
        <translation>Для цієї платформи зараз немає доступних плагінів.</translation>
    </message>
    <message>
        <source>
Capabilities: %1</source>
        <translation>
Можливості: %1</translation>
    </message>
    <message>
        <source>Download and Install (%1)</source>
        <translation>Завантажити й встановити (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Failed to create a temporary download folder.</source>
        <translation>Не вдалося створити тимчасову папку для завантаження.</translation>
    </message>
    <message>
        <source>Downloading selected plugins...</source>
        <translation>Завантаження вибраних плагінів...</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of %3)...</source>
        <translation>Завантаження %1 (%2 з %3)...</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message>
        <source>Download complete. Installing selected plugins...</source>
        <translation>Завантаження завершено. Встановлення вибраних плагінів...</translation>
    </message>
    <message>
        <source>Invalid download URL for %1.</source>
        <translation>Недійсна URL-адреса завантаження для %1.</translation>
    </message>
    <message>
        <source>Failed to create download file: %1</source>
        <translation>Не вдалося створити файл завантаження: %1</translation>
    </message>
    <message>
        <source>Downloaded size for %1 did not match the catalog.</source>
        <translation>Розмір завантаженого %1 не збігається з каталогом.</translation>
    </message>
    <message>
        <source>Failed to write download file: %1</source>
        <translation>Не вдалося записати файл завантаження: %1</translation>
    </message>
    <message>
        <source>Failed to download %1: %2</source>
        <translation>Не вдалося завантажити %1: %2</translation>
    </message>
    <message>
        <source>Failed to download %1. HTTP status %2.</source>
        <translation>Не вдалося завантажити %1. Стан HTTP %2.</translation>
    </message>
    <message>
        <source>SHA-256 verification failed for %1.</source>
        <translation>Перевірка SHA-256 для %1 не пройшла.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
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
        <translation>Не вдалося записати «%1».</translation>
    </message>
    <message>
        <source>Failed to create folder &apos;%1&apos;.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
    <message>
        <source>No sheets were provided for export.</source>
        <translation>Не надано аркушів для експорту.</translation>
    </message>
    <message>
        <source>No output filepath was provided.</source>
        <translation>Не вказано шлях до вихідного файлу.</translation>
    </message>
    <message>
        <source>No valid sheets were provided for export.</source>
        <translation>Не надано дійсних аркушів для експорту.</translation>
    </message>
    <message>
        <source>Failed to create output folder &apos;%1&apos;.</source>
        <translation>Не вдалося створити вихідну папку «%1».</translation>
    </message>
    <message>
        <source>Failed to create a temporary folder for Excel export.</source>
        <translation>Не вдалося створити тимчасову папку для експорту в Excel.</translation>
    </message>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Експорт в Excel скасовано.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Аркуш %1</translation>
    </message>
</context>
<context>
    <name>ExcelExportWindow</name>
    <message>
        <source>Excel Export - %1</source>
        <translation>Експорт в Excel — %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Files and Tabs</source>
        <translation>Файли та вкладки</translation>
    </message>
    <message>
        <source>Current CSV File Preview</source>
        <translation>Попередній перегляд поточного файлу CSV</translation>
    </message>
    <message>
        <source>Excel File Options</source>
        <translation>Параметри файлу Excel</translation>
    </message>
    <message>
        <source>Automatically detect dates</source>
        <translation>Автоматично визначати дати</translation>
    </message>
    <message>
        <source>Controls how files with more than %1 rows or %2 columns are exported.</source>
        <translation>Визначає, як експортуються файли з понад %1 рядками або %2 стовпцями.</translation>
    </message>
    <message>
        <source>Large File Handling:</source>
        <translation>Обробка великих файлів:</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Separate Tabs</source>
        <translation>Окремі вкладки</translation>
    </message>
    <message>
        <source>Save File Path:</source>
        <translation>Шлях для збереження файлу:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Save File Name:</source>
        <translation>Ім&apos;я файлу для збереження:</translation>
    </message>
    <message>
        <source>Select Save File Path</source>
        <translation>Виберіть шлях для збереження файлу</translation>
    </message>
    <message>
        <source>Current CSV File Preview - %1</source>
        <translation>Попередній перегляд поточного файлу CSV — %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрізано)</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>Експорт в Excel</translation>
    </message>
    <message>
        <source>Add at least one file with a tab name before exporting.</source>
        <translation>Перед експортом додайте принаймні один файл з назвою вкладки.</translation>
    </message>
    <message>
        <source>Choose a save file path and file name before exporting.</source>
        <translation>Перед експортом виберіть шлях і ім&apos;я файлу для збереження.</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Наведений нижче файл уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Excel Export Failed</source>
        <translation>Помилка експорту в Excel</translation>
    </message>
    <message>
        <source>Unable to start Excel export.</source>
        <translation>Не вдалося почати експорт в Excel.</translation>
    </message>
    <message>
        <source>Excel export failed.</source>
        <translation>Помилка експорту в Excel.</translation>
    </message>
    <message>
        <source>Excel export was successful. Reveal the file in the file system?</source>
        <translation>Експорт в Excel виконано успішно. Показати файл у файловій системі?</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Показати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Reveal File</source>
        <translation>Показати файл</translation>
    </message>
    <message>
        <source>The file was exported, but the file system could not be opened.</source>
        <translation>Файл експортовано, але не вдалося відкрити файлову систему.</translation>
    </message>
    <message>
        <source>Automatic date detection can make Excel export much slower for large files.</source>
        <translation>Автоматичне визначення дат може значно сповільнити експорт великих файлів в Excel.</translation>
    </message>
    <message>
        <source>This export contains about %1 cells. The largest file has %2 rows. Continue with date detection enabled?</source>
        <translation>Цей експорт містить близько %1 клітинок. Найбільший файл має %2 рядків. Продовжити з увімкненим визначенням дат?</translation>
    </message>
    <message>
        <source>Turn Off Date Detection</source>
        <translation>Вимкнути визначення дат</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Exporting Excel...</source>
        <translation>Експорт в Excel...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
</context>
<context>
    <name>ExcelExportWorker</name>
    <message>
        <source>Excel export was canceled.</source>
        <translation>Експорт в Excel скасовано.</translation>
    </message>
</context>
<context>
    <name>ExcelImport</name>
    <message>
        <source>Excel file &apos;%1&apos; does not exist.</source>
        <translation>Файл Excel «%1» не існує.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a supported OpenXML Excel file.</source>
        <translation>«%1» не є підтримуваним файлом Excel OpenXML.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid OpenXML Excel workbook. Missing &apos;%2&apos;.</source>
        <translation>«%1» не є дійсною книгою Excel OpenXML. Відсутній «%2».</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Аркуш %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook metadata: %1</source>
        <translation>Не вдалося розібрати метадані книги: %1</translation>
    </message>
    <message>
        <source>The workbook does not contain any worksheets.</source>
        <translation>Книга не містить жодного аркуша.</translation>
    </message>
    <message>
        <source>Failed to parse workbook relationships: %1</source>
        <translation>Не вдалося розібрати зв&apos;язки книги: %1</translation>
    </message>
    <message>
        <source>The workbook holds more shared texts than an import reads (at most %L1 texts of %L2 characters in all).</source>
        <translation>Книга містить більше спільних текстів, ніж читає імпорт (щонайбільше %L1 текстів загальною довжиною %L2 символів).</translation>
    </message>
    <message>
        <source>Failed to parse shared strings: %1</source>
        <translation>Не вдалося розібрати спільні рядки: %1</translation>
    </message>
    <message>
        <source>Failed to parse workbook styles: %1</source>
        <translation>Не вдалося розібрати стилі книги: %1</translation>
    </message>
    <message>
        <source>The workbook unpacks to more than %1, too much to import from a file of %2.</source>
        <translation>Книга розпаковується в понад %1 — забагато для імпорту з файлу розміром %2.</translation>
    </message>
    <message>
        <source>No workbook destination was provided.</source>
        <translation>Не вказано місце призначення книги.</translation>
    </message>
    <message>
        <source>Workbook &apos;%1&apos; has too many cells to import.</source>
        <translation>Книга «%1» має забагато клітинок для імпорту.</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; is missing its workbook relationship.</source>
        <translation>Для аркуша «%1» відсутній зв&apos;язок із книгою.</translation>
    </message>
    <message>
        <source>Sheet &apos;%1&apos; is too large to import (%2 rows, %3 columns).</source>
        <translation>Аркуш «%1» завеликий для імпорту (%2 рядків, %3 стовпців).</translation>
    </message>
    <message>
        <source>Worksheet &apos;%1&apos; refers to a cell outside the sheet limits (%2).</source>
        <translation>Аркуш «%1» посилається на клітинку поза межами аркуша (%2).</translation>
    </message>
    <message>
        <source>Failed to parse worksheet &apos;%1&apos;: %2</source>
        <translation>Не вдалося розібрати аркуш «%1»: %2</translation>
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
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальний файл)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>Sheets:</source>
        <translation>Аркуші:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Вміст:</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (прихований)</translation>
    </message>
    <message>
        <source> - Not included</source>
        <translation> - Не включено</translation>
    </message>
</context>
<context>
    <name>ExcelSheetImportWidget</name>
    <message>
        <source>Include</source>
        <translation>Включити</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Шлях до файлу:</translation>
    </message>
    <message>
        <source>File Preview:</source>
        <translation>Попередній перегляд файлу:</translation>
    </message>
</context>
<context>
    <name>ExternalServer</name>
    <message>
        <source>There was a network error.&lt;br&gt;</source>
        <translation>Сталася помилка мережі.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Download&lt;/b&gt; button to check the Download page.</source>
        <translation>Натисніть кнопку &lt;b&gt;Завантажити&lt;/b&gt;, щоб перейти на сторінку завантаження.</translation>
    </message>
</context>
<context>
    <name>FileAnalysisWindow</name>
    <message>
        <source>Data Analysis</source>
        <translation>Аналіз даних</translation>
    </message>
</context>
<context>
    <name>FileDialogHelper</name>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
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
        <translation>Параметри розширень файлів</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Нижче задайте параметри для різних розширень файлів.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Відновити типові параметри</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Розширення</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Кінець рядка</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодування</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт розбору</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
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
        <translation>Не JSON, XML чи Excel. Імпорт неможливий.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальний файл)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Вміст:</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Неможливо зберегти. Недійсний тип файлу.)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Шлях до папки:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Розмір файлу:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Розміри файлу:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Режим роботи з файлом:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Стовпці заголовка:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Автодобір:</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>Мін. розмір (пкс):</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Макс. розмір (пкс):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Перший індекс:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок дати:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>BOM:</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редагування</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим лише для читання</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десяткова крапка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Місяць день рік</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День місяць рік</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Рік місяць день</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Підсвічувати</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Стовпець</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>(не застосовується)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 ТБ (%L2 байтів)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 ГБ (%L2 байтів)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 МБ (%L2 байтів)</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 КБ (%L2 байтів)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 байтів</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Параметри завантаження</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезавантажити файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>%L1 rows x %L2 columns</source>
        <translation type="vanished">%L1 рядків x %L2 стовпців</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>Стосується лише наявних файлів.</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>Стосується лише файлів Юнікоду.</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>Має BOM.</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>Не має BOM.</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>Стосується лише Юнікоду.</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(не збережено)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 рядок</numerusform>
            <numerusform>%L1 рядки</numerusform>
            <numerusform>%L1 рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 стовпець</numerusform>
            <numerusform>%L1 стовпці</numerusform>
            <numerusform>%L1 стовпців</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTabsList</name>
    <message>
        <source>File Name</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Назва вкладки</translation>
    </message>
    <message>
        <source>Remove file from Excel export</source>
        <translation>Вилучити файл з експорту в Excel</translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фільтр</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(запитати)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(приховано)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Збережені фільтри</translation>
    </message>
    <message>
        <source>The saved filters could not be written.</source>
        <translation>Не вдалося записати збережені фільтри.</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Недійсний SQL-фільтр</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Рядки %1–%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Стовпці %1–%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Current Filters</source>
        <translation>Поточні фільтри</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Приховані рядки й стовпці</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Видалити всі фільтри</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Оновити фільтри</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені стовпці за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Додати фільтр</translation>
    </message>
    <message>
        <source>Add Saved Filter</source>
        <translation>Додати збережений фільтр</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Показати всі діапазони (очистити список прихованих діапазонів)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Приховати виділені рядки</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Приховати виділені стовпці</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Додати прихований діапазон</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Розташування %1</translation>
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
        <translation>З урахуванням регістру (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Регулярні вирази (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Лише ціле слово (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Лише вся клітинка (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Лише у виділених клітинках (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Підсвічувати збіги (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Попередній перегляд заміни (alt+shift+p)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Знайти назад</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Знайти все</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Замінити далі</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Замінити назад</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрити (esc)</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Для «%1» збігів не знайдено.</translation>
    </message>
</context>
<context>
    <name>FindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Збігів не знайдено.</translation>
    </message>
    <message>
        <source>1 match found in 1 file:</source>
        <translation>Знайдено 1 збіг в 1 файлі:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in 1 file:</source>
        <translation>
            <numerusform>Знайдено %1 збіг в 1 файлі:</numerusform>
            <numerusform>Знайдено %1 збіги в 1 файлі:</numerusform>
            <numerusform>Знайдено %1 збігів в 1 файлі:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found in %2 files:</source>
        <translation>
            <numerusform>Знайдено %1 збіг у %2 файлах:</numerusform>
            <numerusform>Знайдено %1 збіги у %2 файлах:</numerusform>
            <numerusform>Знайдено %1 збігів у %2 файлах:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 match found:</source>
        <translation>Знайдено збігів: %1:</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches found:</source>
        <translation>
            <numerusform>Знайдено %1 збіг:</numerusform>
            <numerusform>Знайдено %1 збіги:</numerusform>
            <numerusform>Знайдено %1 збігів:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more match is not listed.</source>
        <translation>Ще 1 збіг не показано.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more matches are not listed.</source>
        <translation>
            <numerusform>Ще %1 збіг не показано.</numerusform>
            <numerusform>Ще %1 збіги не показано.</numerusform>
            <numerusform>Ще %1 збігів не показано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source> - 1 match</source>
        <translation> - 1 збіг</translation>
    </message>
    <message numerus="yes">
        <source> - %1 matches</source>
        <translation>
            <numerusform> - %1 збіг</numerusform>
            <numerusform> - %1 збіги</numerusform>
            <numerusform> - %1 збігів</numerusform>
        </translation>
    </message>
    <message>
        <source>r%1 c%2:</source>
        <translation>р%1 с%2:</translation>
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
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>GzipUtils</name>
    <message>
        <source>The compressed file &apos;%1&apos; is incomplete (it ends in the middle of its data).</source>
        <translation>Стиснений файл «%1» неповний (він закінчується посеред даних).</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, more than the %3 free in &apos;%4&apos;.</source>
        <translation>Стиснений файл «%1» розпаковується щонайменше в %2 — більше, ніж вільні %3 у «%4».</translation>
    </message>
    <message>
        <source>The compressed file &apos;%1&apos; unpacks to at least %2, which would leave less than 10 % of the %3 free in &apos;%4&apos;.</source>
        <translation>Стиснений файл «%1» розпаковується щонайменше в %2, тож у «%4» залишилося б менше ніж 10 % від вільних %3.</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
    <message>
        <source>Input file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Вхідний файл «%1» не існує або не є файлом.</translation>
    </message>
    <message>
        <source>Output path is empty.</source>
        <translation>Вихідний шлях порожній.</translation>
    </message>
    <message>
        <source>Failed to open input file &apos;%1&apos;: %2</source>
        <translation>Не вдалося відкрити вхідний файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for writing.</source>
        <translation>Не вдалося відкрити файл gzip «%1» для запису.</translation>
    </message>
    <message>
        <source>Failed while reading input file &apos;%1&apos;: %2</source>
        <translation>Помилка під час читання вхідного файлу «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;: %2</source>
        <translation>Помилка під час запису вихідного файлу gzip «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing gzip output &apos;%1&apos;.</source>
        <translation>Помилка під час запису вихідного файлу gzip «%1».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos;: %2</source>
        <translation>Не вдалося завершити вихідний файл gzip «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to finalize gzip output &apos;%1&apos; (zlib error %2).</source>
        <translation>Не вдалося завершити вихідний файл gzip «%1» (помилка zlib %2).</translation>
    </message>
    <message>
        <source>Failed to replace &apos;%1&apos; with the gzip output: %2</source>
        <translation>Не вдалося замінити «%1» вихідним файлом gzip: %2</translation>
    </message>
    <message>
        <source>Input gzip file &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Вхідний файл gzip «%1» не існує або не є файлом.</translation>
    </message>
    <message>
        <source>Unpacking &apos;%1&apos; was canceled.</source>
        <translation>Розпакування «%1» скасовано.</translation>
    </message>
    <message>
        <source>Failed to open gzip file &apos;%1&apos; for reading.</source>
        <translation>Не вдалося відкрити файл gzip «%1» для читання.</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Не вдалося відкрити вихідний файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while writing decompressed output &apos;%1&apos;: %2</source>
        <translation>Помилка під час запису розпакованого файлу «%1»: %2</translation>
    </message>
    <message>
        <source>Failed while reading gzip data from &apos;%1&apos;.</source>
        <translation>Помилка під час читання даних gzip з «%1».</translation>
    </message>
    <message>
        <source>Failed to finalize gzip read for &apos;%1&apos; (zlib error %2).</source>
        <translation>Не вдалося завершити читання gzip для «%1» (помилка zlib %2).</translation>
    </message>
</context>
<context>
    <name>HeaderView</name>
    <message>
        <source>View/Edit Filter</source>
        <translation>Переглянути/змінити фільтр</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Видалити фільтр</translation>
    </message>
    <message>
        <source>Show Hidden Rows or Columns</source>
        <translation>Показати приховані рядки або стовпці</translation>
    </message>
    <message>
        <source>Show hidden columns</source>
        <translation>Показати приховані стовпці</translation>
    </message>
    <message>
        <source>Show hidden rows</source>
        <translation>Показати приховані рядки</translation>
    </message>
    <message>
        <source>Edit Filter (%1)</source>
        <translation>Змінити фільтр (%1)</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 an import can read.</source>
        <translation>%1 більший за %2, які може прочитати імпорт.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Виберіть один або кілька файлів для відкриття.</translation>
    </message>
    <message>
        <source>Excel Import</source>
        <translation>Імпорт з Excel</translation>
    </message>
    <message>
        <source>Excel imports are supported from local files only.</source>
        <translation>Імпорт з Excel підтримується лише з локальних файлів.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Excel Import Failed</source>
        <translation>Помилка імпорту з Excel</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Зберегти в папку</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Імпорт...</translation>
    </message>
    <message>
        <source>Importing JSON...</source>
        <translation>Імпорт JSON...</translation>
    </message>
    <message>
        <source>Importing XML...</source>
        <translation>Імпорт XML...</translation>
    </message>
    <message>
        <source>Importing Excel...</source>
        <translation>Імпорт Excel...</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 з %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These tabs would write the same file:</source>
        <translation>Ці вкладки записали б один і той самий файл:</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Наведений нижче файл уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Наведені нижче файли вже існують. Перезаписати їх?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписувати</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON, XML, or Excel:</source>
        <translation>Наведені нижче джерела неможливо імпортувати, бо вони не є JSON, XML чи Excel:</translation>
    </message>
    <message>
        <source>Could not save the imported file.</source>
        <translation>Не вдалося зберегти імпортований файл.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Reading Excel...</source>
        <translation>Читання Excel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Імпорт — %1</translation>
    </message>
    <message>
        <source>Drag and drop
files here.</source>
        <translation>Перетягніть
файли сюди.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Імпортувати з</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Локальні файли</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Параметри таблиці</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Зберегти в</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Зберігати локальні файли в папку, з якої вони походять</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Параметри імпорту</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Відкрити файли після імпорту</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Зберегти початкову структуру файлу</translation>
    </message>
    <message>
        <source>Include Hidden Excel Sheets</source>
        <translation>Включити приховані аркуші Excel</translation>
    </message>
    <message>
        <source>Only http and https addresses can be imported.</source>
        <translation>Імпортувати можна лише адреси http і https.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>URL import too large</source>
        <translation>Імпорт за URL-адресою завеликий</translation>
    </message>
    <message>
        <source>The URL import was stopped because &quot;%1&quot; exceeds the %2 limit.</source>
        <translation>Імпорт за URL-адресою зупинено, бо «%1» перевищує обмеження %2.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download was stopped because the server sent nothing for %1 seconds.</source>
        <translation>Завантаження зупинено, бо сервер нічого не надсилав протягом %1 с.</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Сталася помилка мережі:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Помилка мережі</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Віддалений сервер відхилив з&apos;єднання (сервер не приймає запитів).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Віддалений сервер передчасно закрив з&apos;єднання, до того як усю відповідь було отримано й оброблено.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Ім&apos;я віддаленого вузла не знайдено (недійсне ім&apos;я вузла).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Час очікування з&apos;єднання з віддаленим сервером вичерпано.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Операцію скасовано до її завершення.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Рукостискання SSL/TLS не вдалося, захищений канал не встановлено.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>З&apos;єднання розірвано через від&apos;єднання від мережі. Проте система почала роумінг до іншої точки доступу. Запит слід надіслати повторно, і його буде оброблено, щойно з&apos;єднання відновиться.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>З&apos;єднання розірвано через від&apos;єднання від мережі або неможливість запустити мережу.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Фоновий запит зараз не дозволено політикою платформи.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Під час переходу за переспрямуваннями досягнуто максимального обмеження. Типово обмеження становить 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Під час переходу за переспрямуваннями API доступу до мережі виявив переспрямування із захищеного протоколу (https) на незахищений (http)</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>З&apos;єднання з проксі-сервером відхилено (проксі-сервер не приймає запитів).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Проксі-сервер передчасно закрив з&apos;єднання, до того як усю відповідь було отримано й оброблено.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Ім&apos;я вузла проксі-сервера не знайдено (недійсне ім&apos;я проксі-сервера).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Час очікування з&apos;єднання з проксі-сервером вичерпано, або проксі-сервер не відповів на запит вчасно.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Проксі-сервер вимагає автентифікації для виконання запиту, але не прийняв надані облікові дані (якщо такі були).</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Доступ до віддаленого вмісту заборонено (подібно до помилки HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Запитана операція з віддаленим вмістом не дозволена.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Віддалений вміст не знайдено на сервері (подібно до помилки HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Віддалений сервер вимагає автентифікації для надання вмісту, але не прийняв надані облікові дані (якщо такі були).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Запит потрібно було надіслати повторно, але це не вдалося, наприклад, бо дані для вивантаження не вдалося прочитати вдруге.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Запит не вдалося виконати через конфлікт із поточним станом ресурсу.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Запитаний ресурс більше не доступний на сервері.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API доступу до мережі не може виконати запит, бо протокол невідомий.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Запитана операція недійсна для цього протоколу.</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Сервер зіткнувся з неочікуваною ситуацією, яка завадила виконати запит.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Сервер не підтримує функціональності, потрібної для виконання запиту.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Сервер зараз не може обробити запит.</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Виявлено невідому помилку мережі.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Виявлено невідому помилку проксі-сервера.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з віддаленим вмістом.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Виявлено збій протоколу (помилка розбору, недійсні або неочікувані відповіді тощо).</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з відповіддю сервера.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>No choice matches &quot;%1&quot;.</source>
        <translation>Жоден варіант не відповідає «%1».</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <source># No recordable commands were captured.</source>
        <translation># Не записано жодної команди, яку можна записати.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Рядок %1 недійсний.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Стовпець %1 недійсний.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Немає активної таблиці.</translation>
    </message>
    <message>
        <source>Enter a cell.</source>
        <translation>Введіть клітинку.</translation>
    </message>
    <message>
        <source>Enter one cell, not an infinity range.</source>
        <translation>Введіть одну клітинку, а не нескінченний діапазон.</translation>
    </message>
    <message>
        <source>Enter a valid cell.</source>
        <translation>Введіть дійсну клітинку.</translation>
    </message>
    <message>
        <source>Enter a column.</source>
        <translation>Введіть стовпець.</translation>
    </message>
    <message>
        <source>Enter one column, not a range.</source>
        <translation>Введіть один стовпець, а не діапазон.</translation>
    </message>
    <message>
        <source>Use one quoted column name.</source>
        <translation>Використайте одну назву стовпця в лапках.</translation>
    </message>
    <message>
        <source>Enter a column letter or a quoted column name.</source>
        <translation>Введіть літеру стовпця або назву стовпця в лапках.</translation>
    </message>
    <message>
        <source>Enter a column number or a quoted column name.</source>
        <translation>Введіть номер стовпця або назву стовпця в лапках.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Enter one or more columns.</source>
        <translation>Введіть один або кілька стовпців.</translation>
    </message>
    <message>
        <source>There is an empty column between commas.</source>
        <translation>Між комами є порожній стовпець.</translation>
    </message>
    <message>
        <source>No columns were selected.</source>
        <translation>Не виділено жодного стовпця.</translation>
    </message>
    <message>
        <source>Invalid plugin launcher query payload.</source>
        <translation>Недійсні дані запиту засобу запуску від плагіна.</translation>
    </message>
    <message>
        <source>No plugin launcher queries were provided.</source>
        <translation>Плагін не надав запитів для засобу запуску.</translation>
    </message>
    <message>
        <source>No valid plugin launcher queries were provided.</source>
        <translation>Плагін не надав жодного дійсного запиту для засобу запуску.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>This file appears to contain binary data.</source>
        <translation>Схоже, цей файл містить двійкові дані.</translation>
    </message>
    <message>
        <source>%1

Opening it as CSV may display unreadable content. Saving it may change or corrupt the original file.

Would you like to open it anyway?</source>
        <translation>%1

Якщо відкрити його як CSV, вміст може виявитися нечитабельним. Збереження може змінити або пошкодити початковий файл.

Все одно відкрити його?</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Все одно відкрити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.
</source>
        <translation>Схоже, це файл %1.
</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Імпортувати його?</translation>
    </message>
    <message>
        <source>The following files are importable.
Would you like to import them?</source>
        <translation>Наведені нижче файли можна імпортувати.
Імпортувати їх?</translation>
    </message>
    <message>
        <source>%1 (%2)
</source>
        <translation>%1 (%2)
</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Імпортувати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Не імпортувати</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Цей файл відкрито у вікні «Порівняти й узгодити стовпці». Якщо закрити його, він зникне з того вікна.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Зберегти зміни у %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не зберігати</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Об&apos;єднання завершено.</translation>
    </message>
    <message>
        <source>The folder doesn&apos;t exist.</source>
        <translation>Папка не існує.</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Перемістити файл</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Файл не існує. Спершу збережіть його.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>Could not find the source file at %1.</source>
        <translation>Не вдалося знайти вихідний файл за адресою %1.</translation>
    </message>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Там уже є файл. Перезаписати його?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписувати</translation>
    </message>
    <message>
        <source>The file could not be moved:
%1</source>
        <translation>Не вдалося перемістити файл:
%1</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редагування</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим лише для читання</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message>
        <source>Edit mode requires about %1 MB.
</source>
        <translation>Режим редагування потребує близько %1 МБ.
</translation>
    </message>
    <message>
        <source>Only %3 MB of memory is available.
</source>
        <translation>Доступно лише %3 МБ пам&apos;яті.
</translation>
    </message>
    <message>
        <source>Would you like to open it in a different mode?
</source>
        <translation>Відкрити його в іншому режимі?
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB
</source>
        <translation>Режим потокового редагування: потрібно %1 МБ. Залишок пам&apos;яті: %2 МБ
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Режим лише для читання: потрібно %1 МБ. Залишок пам&apos;яті: %2 МБ</translation>
    </message>
    <message>
        <source>%1 requires about %2 MB.
</source>
        <translation>%1 потребує близько %2 МБ.
</translation>
    </message>
    <message>
        <source>Only %1 MB of memory is available.
</source>
        <translation>Доступно лише %1 МБ пам&apos;яті.
</translation>
    </message>
    <message>
        <source>Would you like to open it in Read-Only Mode?
</source>
        <translation>Відкрити його в режимі лише для читання?
</translation>
    </message>
    <message>
        <source>Required: %1 MB. Memory left over: %2 MB</source>
        <translation>Потрібно %1 МБ. Залишок пам&apos;яті: %2 МБ</translation>
    </message>
    <message>
        <source>You probably don&apos;t have enough memory to open in any mode.
</source>
        <translation>Імовірно, пам&apos;яті не вистачить, щоб відкрити файл у будь-якому режимі.
</translation>
    </message>
    <message>
        <source>It&apos;s recommended that you close other files or apps first.
</source>
        <translation>Радимо спершу закрити інші файли або програми.
</translation>
    </message>
    <message>
        <source>Edit Mode: Required: %1 MB. Memory overflow: %2
</source>
        <translation>Режим редагування: потрібно %1 МБ. Нестача пам&apos;яті: %2
</translation>
    </message>
    <message>
        <source>Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB
</source>
        <translation>Режим потокового редагування: потрібно %1 МБ. Нестача пам&apos;яті: %2 МБ
</translation>
    </message>
    <message>
        <source>Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB</source>
        <translation>Режим лише для читання: потрібно %1 МБ. Нестача пам&apos;яті: %2 МБ</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>&amp;Stream Edit Mode</source>
        <translation>Режим &amp;потокового редагування</translation>
    </message>
    <message>
        <source>&amp;Read-Only Mode</source>
        <translation>Режим &amp;лише для читання</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Режим &amp;редагування</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This file no longer exists:
%1</source>
        <translation>Цього файлу більше не існує:
%1</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Це великий файл.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Завантаження може тривати деякий час.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Ви дійсно хочете відкрити вікно експорту?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Завантаження може тривати деякий час, а друк — потребувати багато паперу.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Ви дійсно хочете відкрити вікно друку?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не відкривати</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не існує.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 уже існує.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не існує.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.</source>
        <translation>Папка %1 доступна лише для читання.</translation>
    </message>
    <message>
        <source>The folder could not be renamed.

Folder: %1</source>
        <translation>Не вдалося перейменувати папку.

Папка: %1</translation>
    </message>
    <message>
        <source>The file could not be renamed.

File: %1</source>
        <translation>Не вдалося перейменувати файл.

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
        <translation>Не вдалося зберегти файл.</translation>
    </message>
    <message>
        <source>

File: %1</source>
        <translation>

Файл: %1</translation>
    </message>
    <message>
        <source>The folder is read-only, so the file cannot be replaced safely; save it elsewhere.</source>
        <translation>Папка доступна лише для читання, тому файл не можна безпечно замінити; збережіть його в іншому місці.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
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
        <translation>Без розширення (*)</translation>
    </message>
    <message>
        <source>%1 is open in another tab.</source>
        <translation>%1 відкрито в іншій вкладці.</translation>
    </message>
    <message>
        <source>Saving over it closes that tab.</source>
        <translation>Якщо зберегти поверх нього, ту вкладку буде закрито.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Замінити</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>1 cell contains line breaks.</source>
        <translation>1 клітинка містить розриви рядків.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells contain line breaks.</source>
        <translation>
            <numerusform>%1 клітинка містить розриви рядків.</numerusform>
            <numerusform>%1 клітинки містять розриви рядків.</numerusform>
            <numerusform>%1 клітинок містять розриви рядків.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save as &lt;b&gt;Delimiter Only&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 You can either:&lt;br&gt;&lt;br&gt;- Change Parsing Standard&lt;br&gt;- Replace them&lt;br&gt;- Remove them&lt;br&gt;- Cancel&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>Неможливо зберегти з параметром &lt;b&gt;Лише роздільник&lt;/b&gt;.&lt;br&gt;&lt;br&gt;%1 Ви можете:&lt;br&gt;&lt;br&gt;- змінити стандарт розбору&lt;br&gt;- замінити їх&lt;br&gt;- видалити їх&lt;br&gt;- скасувати&lt;br&gt;&lt;br&gt;Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Replace line breaks with:</source>
        <translation>Замінити розриви рядків на:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власне</translation>
    </message>
    <message>
        <source>Custom Line Break Replacement:</source>
        <translation>Власна заміна розриву рядка:</translation>
    </message>
    <message>
        <source>Select a different Parsing Standard:</source>
        <translation>Виберіть інший стандарт розбору:</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Усі в лапках</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Лапки за потреби</translation>
    </message>
    <message>
        <source>This file has been changed externally.

</source>
        <translation>Цей файл було змінено ззовні.

</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Перезавантажити його?</translation>
    </message>
    <message>
        <source>This file has been changed externally, </source>
        <translation>Цей файл було змінено ззовні, </translation>
    </message>
    <message>
        <source>but you have unsaved changes.

</source>
        <translation>але у вас є незбережені зміни.

</translation>
    </message>
    <message>
        <source>Would you like to reload the file or ignore the external changes?</source>
        <translation>Перезавантажити файл чи ігнорувати зовнішні зміни?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезавантажити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезавантажувати</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ігнорувати</translation>
    </message>
    <message>
        <source>This file has been deleted or moved by another program.

</source>
        <translation>Цей файл було видалено або переміщено іншою програмою.

</translation>
    </message>
    <message>
        <source>Your changes are still open. Would you like to save them to another file?</source>
        <translation>Ваші зміни досі відкриті. Зберегти їх в інший файл?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Пізніше</translation>
    </message>
    <message>
        <source>This Stream Edit file has been changed externally, </source>
        <translation>Цей файл потокового редагування було змінено ззовні, </translation>
    </message>
    <message>
        <source>Would you like to save your changes to another file, or reload the file and discard them?</source>
        <translation>Зберегти ваші зміни в інший файл чи перезавантажити файл і відкинути їх?</translation>
    </message>
    <message>
        <source>Stream Edit file changed externally. Reloading...</source>
        <translation>Файл потокового редагування змінено ззовні. Перезавантаження...</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Команди роздільника:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Команди кодування:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Команди фільтрів:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Команди розмірів таблиці:</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фільтр</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>The launcher host is not available.</source>
        <translation>Засіб запуску недоступний.</translation>
    </message>
    <message>
        <source>No plugin launcher query has the id &quot;%1&quot;.</source>
        <translation>Жоден запит засобу запуску від плагінів не має ідентифікатора «%1».</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Зміни клітинок скасовано.</translation>
    </message>
    <message>
        <source>Applying cell values...</source>
        <translation>Застосування значень клітинок...</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Оновлювати автоматично.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Запитувати, що робити.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ігнорувати (нічого не робити).</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Місяць день рік</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День місяць рік</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Рік місяць день</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десяткова крапка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Введіть власний домен</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Приклад: %1</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Поведінка в разі зовнішньої зміни файлу:</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок дати:</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>Режим роботи з файлом:</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Випадковий (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядкований за часом (v7)</translation>
    </message>
    <message>
        <source>Select UUID type:</source>
        <translation>Виберіть тип UUID:</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Виберіть шрифт:</translation>
    </message>
    <message>
        <source>Select a Text Editor Font:</source>
        <translation>Виберіть шрифт текстового редактора:</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Виберіть домен карти:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Виберіть домен пошукової системи:</translation>
    </message>
    <message>
        <source>Enter a web address such as %1.</source>
        <translation>Введіть веб-адресу, наприклад %1.</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Введіть власний домен карти:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приклад: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/maps?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Можна включити частину з ресурсом і ключем параметра, наприклад &lt;b&gt;%1/maps?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;&amp;bull; Схему (&lt;b&gt;https://&lt;/b&gt;) і префікс вебвузла (&lt;b&gt;www.&lt;/b&gt;) можна за бажанням включити.</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Введіть власний домен пошукової системи:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Приклади:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;bull; The resource/parameter key part may be included, for example &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;&amp;bull; Можна включити частину з ресурсом і ключем параметра, наприклад &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Якщо її не вказати, буде використано &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The scheme part (&lt;b&gt;https://&lt;/b&gt;) and the web-host prefix (&lt;b&gt;www.&lt;/b&gt;) may optionally be included.</source>
        <translation>&lt;br&gt;Схему (&lt;b&gt;https://&lt;/b&gt;) і префікс вебвузла (&lt;b&gt;www.&lt;/b&gt;) можна за бажанням включити.</translation>
    </message>
    <message>
        <source>Include Header Row?</source>
        <translation>Включити рядок заголовка?</translation>
    </message>
    <message>
        <source>Include Header</source>
        <translation>Включити заголовок</translation>
    </message>
    <message>
        <source>Exclude Header</source>
        <translation>Без заголовка</translation>
    </message>
    <message>
        <source>How would you like to handle the header rows?</source>
        <translation>Як обробити рядки заголовка?</translation>
    </message>
    <message>
        <source>There are multiple header rows in the file. Markdown only allows one header row.</source>
        <translation>У файлі кілька рядків заголовка. Markdown дозволяє лише один рядок заголовка.</translation>
    </message>
    <message>
        <source>Use only the last header row</source>
        <translation>Використати лише останній рядок заголовка</translation>
    </message>
    <message>
        <source>Create a table without headers</source>
        <translation>Створити таблицю без заголовків</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Приклад: 2020-04-10</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Приклад: 1586509063</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Приклад: 1586509063578</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Приклад: 43931.3729166667</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Власний формат</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Приклад: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Підказка:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example date/time is now, %1</source>
        <translation>&lt;br&gt;• Приклад дати/часу — поточний момент, %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;• Рік: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;• Місяць: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (квіт.), &lt;b&gt;MMMM&lt;/b&gt; (квітень)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;• День: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (ср), &lt;b&gt;dddd&lt;/b&gt; (середа)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;• Година: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, лише 24-годинний формат), &lt;b&gt;HH&lt;/b&gt; (05, лише 24-годинний формат)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;• Хвилини: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;• Секунди: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;• AM/PM: &lt;b&gt;AP&lt;/b&gt; або &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; або &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Текст, який не слід розбирати, беріть у подвійні лапки. Символ екранування — \.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Приклад: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматично визначений формат</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Приклад: 2020-04-10T08:57:02Z (T і Z необов&apos;язкові, мілісекунди дозволено)</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Виберіть формат, з якого перетворити:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Натисніть Enter для автоматично визначеного формату.</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Введіть поточний формат дати:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Мілісекунди: &lt;b&gt;z&lt;/b&gt; або &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Виберіть формат, у який перетворити:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Натисніть Enter для власного формату.</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Приклад: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Введіть новий формат дати:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;• Частки секунди: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Приклад: </translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Приклад: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Виберіть поточний формат дати/часу:</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Введіть формат дати/часу:</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Приклад: 42137.24 або 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Приклад: 42137,24 або 42.137,24</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Вважається, що зараз числа мають протилежний формат.)</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>Виберіть, які файли експортувати:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Поточний файл</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Усі відкриті файли</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Виберіть формат експорту:</translation>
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
        <translation>Виберіть, куди зберегти файл:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Виберіть, куди зберегти файли:</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Папки, з яких походять файли</translation>
    </message>
    <message>
        <source>Originating Folder</source>
        <translation>Папка, з якої походить файл</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Інша папка</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Зберегти в папку</translation>
    </message>
    <message>
        <source>JSON File (*.json);;All Files (*.*)</source>
        <translation>Файл JSON (*.json);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>XML File (*.xml);;All Files (*.*)</source>
        <translation>Файл XML (*.xml);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без назви</translation>
    </message>
    <message>
        <source>Export Unsaved File</source>
        <translation>Експорт незбереженого файлу</translation>
    </message>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Наведений нижче файл уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Наведені нижче файли вже існують. Перезаписати їх?</translation>
    </message>
    <message>
        <source>The file was closed before it could be exported.</source>
        <translation>Файл закрито до того, як його вдалося експортувати.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>These files would be exported to the same file, so nothing was exported:</source>
        <translation>Ці файли експортувалися б в один і той самий файл, тому нічого не експортовано:</translation>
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
        <translation>%1 -&gt; %2 — помилка: %3
</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Експорт завершено</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Успішно виконано такі експорти:</translation>
    </message>
    <message>
        <source>Export Incomplete</source>
        <translation>Експорт не завершено</translation>
    </message>
    <message>
        <source>Not every export could be performed:</source>
        <translation>Не всі експорти вдалося виконати:</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Показати експортовані файли у файловій системі.</translation>
    </message>
    <message>
        <source>The delimiter can be one or more characters.</source>
        <translation>Роздільник може складатися з одного або кількох символів.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Щоб не використовувати роздільник, натисніть Enter. Усі дані буде показано в стовпці 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляції введіть &lt;b&gt;\t&lt;/b&gt; або &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для пробілу введіть пробіл, &lt;b&gt;\s&lt;/b&gt; або &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Задати роздільник:</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Задати кодування:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Задати кінець рядка:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Виберіть параметр розбору:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Закрити папку:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Перейти до файлу:</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Відкрити нещодавній файл:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Перейменувати файл:</translation>
    </message>
    <message>
        <source>The file could not be renamed:
%1</source>
        <translation>Не вдалося перейменувати файл:
%1</translation>
    </message>
    <message>
        <source>Rename Folder:</source>
        <translation>Перейменувати папку:</translation>
    </message>
    <message>
        <source>The destination folder doesn&apos;t exist.</source>
        <translation>Папка призначення не існує.</translation>
    </message>
    <message>
        <source>A folder already exists there.</source>
        <translation>Там уже є папка.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Ім&apos;я копії файлу:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Виберіть ім&apos;я, відмінне від початкового.</translation>
    </message>
    <message>
        <source>The file could not be copied:
%1</source>
        <translation>Не вдалося скопіювати файл:
%1</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Однаковий текст для всіх клітинок.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Різний текст для кожної клітинки.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартний</translation>
    </message>
    <message>
        <source>Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a</source>
        <translation>Приклад: b1b5cb6b-346b-49f4-9843-f5116e039e5a</translation>
    </message>
    <message>
        <source>Standard (Upper case)</source>
        <translation>Стандартний (великі літери)</translation>
    </message>
    <message>
        <source>Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A</source>
        <translation>Приклад: B1B5CB6B-346B-49F4-9843-F5116E039E5A</translation>
    </message>
    <message>
        <source>Braced</source>
        <translation>У фігурних дужках</translation>
    </message>
    <message>
        <source>Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</source>
        <translation>Приклад: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}</translation>
    </message>
    <message>
        <source>Braced (Upper case)</source>
        <translation>У фігурних дужках (великі літери)</translation>
    </message>
    <message>
        <source>Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</source>
        <translation>Приклад: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Виберіть варіант дописування в кінець:</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Виберіть варіант дописування на початок:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Дописати в кінець такий текст:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Дописати на початок такий текст:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Текстові значення розділяйте пробілами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Текст із пробілами беріть у подвійні лапки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Для тексту з подвійними лапками використовуйте \ як символ екранування (тобто \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Для чисел перше число — початкове значення, друге — крок.</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Дописати в кінець таку послідовність:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Дописати на початок таку послідовність:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Заповнити виділені клітинки послідовністю:</translation>
    </message>
    <message>
        <source>Select Format:</source>
        <translation>Виберіть формат:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0.0 to 1.0.</source>
        <translation>&lt;br&gt;• Натисніть Enter для діапазону від 0.0 до 1.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;• Введіть одне число для діапазону від 0.0 до цього числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Діапазон: розділіть мінімум і максимум знаком &lt;b&gt;-&lt;/b&gt;. Приклад: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Окремі значення: розділяйте комою або пробілом. Приклад: &lt;b&gt;1.2,3.6,5&lt;/b&gt; або &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можна задати кілька діапазонів. Приклад: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;• Не можна поєднувати діапазони й окремі значення. Якщо спробувати, окремі значення буде проігноровано.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;• Натисніть Enter для діапазону від 0 до 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;• Введіть одне число для діапазону від 0 до цього числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Діапазон: розділіть мінімум і максимум знаком &lt;b&gt;-&lt;/b&gt;. Приклад: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Окремі значення: розділяйте комою або пробілом. Приклад: &lt;b&gt;1,3,5&lt;/b&gt; або &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можна поєднувати діапазони й окремі значення. Приклад: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;• Можна також задати кілька діапазонів. Приклад: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;• Числа вибираються за рівномірним розподілом.</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Введіть діапазон або значення, з яких вибирати:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Перший номер ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Має бути цілим числом.</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Загальна кількість цифр:</translation>
    </message>
    <message>
        <source>Must be a whole number from 0 to %1.</source>
        <translation>Має бути цілим числом від 0 до %1.</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Не виділено рядок або стовпець)</translation>
    </message>
    <message>
        <source>Pattern Filter</source>
        <translation>Фільтр за шаблоном</translation>
    </message>
    <message>
        <source>Use %1 filter patterns, wildcards, comparisons, or regular expressions.</source>
        <translation>Використовуйте шаблони фільтрів %1, символи підстановки, порівняння або регулярні вирази.</translation>
    </message>
    <message>
        <source>Use a SQL WHERE clause with column names from the last header row.</source>
        <translation>Використовуйте SQL-вираз WHERE з назвами стовпців з останнього рядка заголовка.</translation>
    </message>
    <message>
        <source>Saved Filter Syntax:</source>
        <translation>Синтаксис збереженого фільтра:</translation>
    </message>
    <message>
        <source>Filter Syntax:</source>
        <translation>Синтаксис фільтра:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; або &lt;b&gt;G&lt;/b&gt; -&gt; стовпець G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; Column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;&lt;/b&gt; або &lt;b&gt;&apos;last_name&apos;&lt;/b&gt; -&gt; стовпець з назвою last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; або &lt;b&gt;r25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt; or &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; або &lt;b&gt;row25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Стовпець або рядок для фільтрування:</translation>
    </message>
    <message>
        <source>Will show only %1 that match one of the filter strings.</source>
        <translation>Серед %1 буде показано лише ті, що відповідають одному з шаблонів фільтра.</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>стовпців</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>рядків</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — символ підстановки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;abc*&lt;/b&gt; відповідає &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; і &lt;b&gt;&amp;&lt;/b&gt; — оператори АБО та І.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; відповідає &lt;b&gt;def123abc&lt;/b&gt; або &lt;b&gt;ghi&lt;/b&gt;, але не &lt;b&gt;abc&lt;/b&gt; чи &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) відповідає лише фразам, які не задовольняють умову.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;!*abc*&lt;/b&gt; відповідає &lt;b&gt;def&lt;/b&gt;, але не &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; і &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНШЕ та БІЛЬШЕ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;&amp;lt;50&lt;/b&gt; відповідає &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; і &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНШЕ АБО ДОРІВНЮЄ та БІЛЬШЕ АБО ДОРІВНЮЄ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;&amp;lt;=50&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; і &lt;b&gt;-&lt;/b&gt; після числа також означають МЕНШЕ АБО ДОРІВНЮЄ та БІЛЬШЕ АБО ДОРІВНЮЄ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;50+&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;70&lt;/b&gt;, але не &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; між двома числами відповідає числам МІЖ ними (включно).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;0-10&lt;/b&gt; відповідає &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; і &lt;b&gt;10&lt;/b&gt;, але не &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags at the start of the pattern:</source>
        <translation>&lt;br&gt;• Прапорці-префікси на початку шаблону:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: Case sensitive</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/c&lt;/b&gt;: з урахуванням регістру</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: Regular expressions</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/r&lt;/b&gt;: регулярні вирази</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: Partial cell match (don&apos;t need to surround with &apos;*&apos;.)</source>
        <translation>&lt;br&gt;&lt;tab&gt;• &lt;b&gt;/p&lt;/b&gt;: часткова відповідність клітинки (не потрібно оточувати символами &apos;*&apos;.)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Combine flags in any order. Flags must be followed by a space.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Прапорці можна поєднувати в будь-якому порядку. Після прапорців має бути пробіл.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Example: &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;&lt;tab&gt;Приклад: &lt;b&gt;/c Red&lt;/b&gt; або &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; як перший символ вмикає регулярні вирази й ігнорує весь наведений вище синтаксис.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — символ екранування. Використовуйте його, щоб шукати наведені вище символи.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;тобто &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; або &lt;b&gt;\#&lt;/b&gt;). Використовуйте &lt;b&gt;\/&lt;/b&gt;, щоб шукати скісну риску, коли вона є першим символом.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Примітка: &lt;b&gt;#&lt;/b&gt; потрібно екранувати, лише якщо це перший символ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions are case sensitive.</source>
        <translation>&lt;br&gt;Пошук не враховує регістр, якщо не використано &lt;b&gt;/c&lt;/b&gt;. Регулярні вирази з &lt;b&gt;#&lt;/b&gt; враховують регістр.</translation>
    </message>
    <message>
        <source>View/Edit Filter for %1:</source>
        <translation>Переглянути/змінити фільтр для %1:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Стовпець або рядок:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Додати новий фільтр</translation>
    </message>
    <message>
        <source>View/Edit Filter:</source>
        <translation>Переглянути/змінити фільтр:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Очистити фільтр:</translation>
    </message>
    <message>
        <source>Type a WHERE condition.</source>
        <translation>Введіть умову WHERE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Use column names from the last header row. Quote names with spaces, like &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Використовуйте назви стовпців з останнього рядка заголовка. Назви з пробілами беріть у лапки, наприклад &lt;b&gt;&amp;quot;Order Total&amp;quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Supported syntax: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt;, and &lt;b&gt;IS NULL&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Підтримуваний синтаксис: &lt;b&gt;=&lt;/b&gt;, &lt;b&gt;!=&lt;/b&gt;, &lt;b&gt;&amp;lt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;lt;&lt;/b&gt;, &lt;b&gt;&amp;lt;=&lt;/b&gt;, &lt;b&gt;&amp;gt;&lt;/b&gt;, &lt;b&gt;&amp;gt;=&lt;/b&gt;, &lt;b&gt;AND&lt;/b&gt;, &lt;b&gt;OR&lt;/b&gt;, &lt;b&gt;NOT&lt;/b&gt;, &lt;b&gt;LIKE&lt;/b&gt;, &lt;b&gt;IN&lt;/b&gt;, &lt;b&gt;BETWEEN&lt;/b&gt; та &lt;b&gt;IS NULL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Examples: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Приклади: &lt;b&gt;Status = &apos;Active&apos;&lt;/b&gt;, &lt;b&gt;Amount &amp;gt; 0&lt;/b&gt;, &lt;b&gt;Name LIKE &apos;A%&apos;&lt;/b&gt;.</translation>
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
        <translation>Швидкий SQL-фільтр:</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Рядок </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Рядки </translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Стовпець </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Стовпці </translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; або &lt;b&gt;row1-5&lt;/b&gt; -&gt; рядки 1–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; або &lt;b&gt;A&lt;/b&gt; -&gt; стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; рядки 1–5, стовпці A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; або &lt;b&gt;column 8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; або &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; стовпці 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; рядки 1–5, стовпці 2–3</translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Рядки/стовпці, які приховати:</translation>
    </message>
    <message>
        <source>Columns to Hide:</source>
        <translation>Стовпці, які приховати:</translation>
    </message>
    <message>
        <source>Rows to Hide:</source>
        <translation>Рядки, які приховати:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; рядки 1, 3 і 5–7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; стовпці A–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; стовпці A, C і E–G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; або &lt;b&gt;column 8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; або &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; стовпці 3–9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; або &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; стовпці 1, 3 і 5–7</translation>
    </message>
    <message>
        <source>(No rows selected)</source>
        <translation>(Не виділено жодного рядка)</translation>
    </message>
    <message>
        <source>(Please enter row ranges only)</source>
        <translation>(Введіть лише діапазони рядків)</translation>
    </message>
    <message>
        <source>(No columns selected)</source>
        <translation>(Не виділено жодного стовпця)</translation>
    </message>
    <message>
        <source>(Please enter column ranges only)</source>
        <translation>(Введіть лише діапазони стовпців)</translation>
    </message>
    <message>
        <source>(Could not read &quot;%1&quot;)</source>
        <translation>(Не вдалося прочитати «%1»)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; рядок 25, поточний стовпець</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8A&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; або &lt;b&gt;8A&lt;/b&gt; -&gt; рядок 8, стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; або &lt;b&gt;row25&lt;/b&gt; -&gt; рядок 25, поточний стовпець</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8, поточний рядок</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt;, or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25c8&lt;/b&gt;, &lt;b&gt;25 8&lt;/b&gt; або &lt;b&gt;c8 25&lt;/b&gt; -&gt; рядок 25, стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt;, or &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt;, &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; або &lt;b&gt;5&amp;quot;last_name&amp;quot;&lt;/b&gt; -&gt; рядок 5, стовпець з назвою last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;row 7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; або &lt;b&gt;row 7&lt;/b&gt; -&gt; рядок 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; or &lt;b&gt;r7&lt;/b&gt; -&gt; Row 7</source>
        <translation>&lt;br&gt;• &lt;b&gt;7&lt;/b&gt; або &lt;b&gt;r7&lt;/b&gt; -&gt; рядок 7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; Row 5, column named last_name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;last_name&amp;quot;5&lt;/b&gt; або &lt;b&gt;&apos;last_name&apos;5&lt;/b&gt; -&gt; рядок 5, стовпець з назвою last_name</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; or &lt;b&gt;7-25&lt;/b&gt; -&gt; Rows 7-25</source>
        <translation>&lt;br&gt;• &lt;b&gt;7 25&lt;/b&gt; або &lt;b&gt;7-25&lt;/b&gt; -&gt; рядки 7–25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; -&gt; стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; or &lt;b&gt;7A&lt;/b&gt; -&gt; Cell A7</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7&lt;/b&gt; або &lt;b&gt;7A&lt;/b&gt; -&gt; клітинка A7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; -&gt; стовпці A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; Rows 7-9, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7-C9&lt;/b&gt; -&gt; рядки 7–9, стовпці A–C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; Rows 3-7, Columns B-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 B-E&lt;/b&gt; -&gt; рядки 3–7, стовпці B–E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A7, 12, C-E&lt;/b&gt; -&gt; кілька діапазонів</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;A-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; або &lt;b&gt;A-cinf&lt;/b&gt; -&gt; діапазони до нескінченності</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3&lt;/b&gt; -&gt; стовпець 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; Row 7, Column 3</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3&lt;/b&gt; -&gt; рядок 7, стовпець 3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-c5&lt;/b&gt; -&gt; стовпці 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; Rows 7-9, Columns 3-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3-r9c5&lt;/b&gt; -&gt; рядки 7–9, стовпці 3–5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; Same as r3c2-r7c5</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7 c2-5&lt;/b&gt; -&gt; те саме, що r3c2-r7c5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; Multiple ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;r7c3, 12, c5-c7&lt;/b&gt; -&gt; кілька діапазонів</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt;, or &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; Ranges to infinity</source>
        <translation>&lt;br&gt;• &lt;b&gt;m-inf&lt;/b&gt;, &lt;b&gt;5-inf&lt;/b&gt; або &lt;b&gt;c3-cinf&lt;/b&gt; -&gt; діапазони до нескінченності</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; Current main cell</source>
        <translation>&lt;br&gt;• &lt;b&gt;m&lt;/b&gt; -&gt; поточна основна клітинка</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; Extends rows and columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;inf&lt;/b&gt; -&gt; продовжує рядки й стовпці до кінця</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; Extends rows to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;rinf&lt;/b&gt; -&gt; продовжує рядки до кінця</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; Extends columns to the end</source>
        <translation>&lt;br&gt;• &lt;b&gt;cinf&lt;/b&gt; -&gt; продовжує стовпці до кінця</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Locations are case insensitive. Use double or single quotes for column names. The words m, inf, rinf, and cinf are reserved in any case.</source>
        <translation>&lt;br&gt;• Розташування не залежать від регістру. Назви стовпців беріть у подвійні або одинарні лапки. Слова m, inf, rinf і cinf зарезервовані в будь-якому регістрі.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Separate multiple ranges with commas. Commas inside double- or single-quoted column names are allowed.</source>
        <translation>&lt;br&gt;• Кілька діапазонів розділяйте комами. Коми всередині назв стовпців у подвійних або одинарних лапках дозволені.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A&lt;/b&gt; або &lt;b&gt;a&lt;/b&gt; -&gt; стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; or &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-C&lt;/b&gt; або &lt;b&gt;&apos;last_name&apos;-G&lt;/b&gt; -&gt; діапазони стовпців</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt;, or &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; Column ranges</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-7&lt;/b&gt;, &lt;b&gt;c3-c7&lt;/b&gt; або &lt;b&gt;&apos;last_name&apos;-7&lt;/b&gt; -&gt; діапазони стовпців</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; Multiple columns by name</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;quot;first_name&amp;quot;, &apos;last_name&apos;&lt;/b&gt; -&gt; кілька стовпців за назвою</translation>
    </message>
    <message>
        <source>(No range selected)</source>
        <translation>(Не виділено діапазон)</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Введіть розділювач:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May contain multiple characters.</source>
        <translation>&lt;br&gt;• Може складатися з кількох символів.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no separator.</source>
        <translation>&lt;br&gt;• Натисніть Enter, щоб не використовувати розділювач.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\n&lt;/b&gt; for newline.</source>
        <translation>&lt;br&gt;• Введіть &lt;b&gt;\n&lt;/b&gt; для нового рядка.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Type &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Введіть &lt;b&gt;\t&lt;/b&gt; для табуляції.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• May be multiple characters.</source>
        <translation>&lt;br&gt;• Може бути кілька символів.</translation>
    </message>
    <message>
        <source>Include Separators for Empty Cells?</source>
        <translation>Додавати розділювачі для порожніх клітинок?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Keep separator characters where empty selected cells appear.</source>
        <translation>Залишати розділювачі там, де трапляються порожні виділені клітинки.</translation>
    </message>
    <message>
        <source>Skip empty selected cells when building the joined value.</source>
        <translation>Пропускати порожні виділені клітинки під час з&apos;єднання значень.</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Введіть індекс і кількість символів:</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Введіть індекс:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Щоб залишити перші 4 символи, введіть &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Щоб залишити все, крім останніх 4 символів, введіть &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Щоб залишити останні 4 символи, введіть &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Щоб залишити все, крім перших 4 символів, введіть &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Розділяйте числа пробілами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Індекси:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;• Додатні числа — індекси зліва (індекс першого символу — 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;• Від&apos;ємні числа — індекси справа (індекс останнього символу — -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Кількість символів:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;• Додатні числа залишають символи праворуч від індексу.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;• Від&apos;ємні числа залишають символи ліворуч від індексу.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;rem I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Приклад: введення &lt;b&gt;2 5&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; стає &lt;b&gt;rem I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Ips&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Приклад: введення &lt;b&gt;-5 3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; стає &lt;b&gt;Ips&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Example: Input &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;em I&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Приклад: введення &lt;b&gt;7 -4&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; стає &lt;b&gt;em I&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Потрібно ввести один дійсний індекс.</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Потрібно ввести два числа — індекс і кількість символів.</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Дублювати вміст клітинок до:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Кількість стовпців:</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Кількість рядків:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Кількість стовпців:</translation>
    </message>
    <message>
        <source>Must be a whole number from 1 to %1.</source>
        <translation>Має бути цілим числом від 1 до %1.</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Поточний файл)</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1</source>
        <translation>Не вдалося відкрити файл:
%1</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Виберіть файл, з якого брати дані:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Натисніть Enter для поточного файлу.</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Введіть ключовий стовпець джерела:</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Для виділеного стовпця залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Введіть стовпці значень джерела:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Для всіх стовпців, крім ключового, введіть *.</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Виберіть файл, у який записати дані:</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Введіть ключовий стовпець призначення:</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Введіть стовпець значень призначення:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Для першого стовпця після ключового залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Вставити нові стовпці чи перезаписати наявні?</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Вставити нові стовпці</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Перезаписати наявні стовпці</translation>
    </message>
    <message>
        <source>Enter the value for cells with mismatched keys:</source>
        <translation>Введіть значення для клітинок, ключі яких не знайдено:</translation>
    </message>
    <message>
        <source>To leave them empty, leave blank and hit enter.</source>
        <translation>Щоб залишити їх порожніми, залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Перейти до клітинки:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Виділити до клітинки:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Перемістити до клітинки:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Або ж перетягніть клітинки в інше місце, утримуючи Shift і ліву кнопку миші.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Перемістити ліворуч від стовпця:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Перемістити над рядком:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Перейти до стовпця:</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введіть назву стовпця:</translation>
    </message>
    <message>
        <source>Select Range:</source>
        <translation>Виділити діапазон:</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Має бути цілим числом від %1 до %2.</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задати висоту виділених рядків</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задати ширину виділених стовпців</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value from 1 to %1.</source>
        <translation>Недійсна висота рядка. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value from 1 to %1.</source>
        <translation>Недійсна ширина стовпця. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задати типову висоту рядка</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задати типову ширину стовпця</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Мінімальна кількість стовпців таблиці:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Мінімальна кількість рядків таблиці:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Кількість резервних стовпців:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Кількість резервних рядків:</translation>
    </message>
    <message>
        <source>Table Font Size (Whole Number):</source>
        <translation>Розмір шрифту таблиці (ціле число):</translation>
    </message>
    <message>
        <source>Text Editor Font Size (Whole Number):</source>
        <translation>Розмір шрифту текстового редактора (ціле число):</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Кількість десяткових знаків:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Кількість стовпців заголовка:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Кількість рядків заголовка:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Індекс першого стовпця:</translation>
    </message>
    <message>
        <source>It can be positive, negative, or 0.</source>
        <translation>Може бути додатним, від&apos;ємним або 0.</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Індекс першого рядка:</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Задати типову ширину стовпця:</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Задати типову висоту рядка:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Задати максимальну ширину стовпця:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value from 1 to %1.</source>
        <translation>Недійсна максимальна ширина стовпця. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задати максимальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Задати максимальну висоту рядка:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value from 1 to %1.</source>
        <translation>Недійсна максимальна висота рядка. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задати максимальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Minimum Column Width:</source>
        <translation>Задати мінімальну ширину стовпця:</translation>
    </message>
    <message>
        <source>Invalid minimum column width. Enter a value from 1 to %1.</source>
        <translation>Недійсна мінімальна ширина стовпця. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задати мінімальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Set Minimum Row Height:</source>
        <translation>Задати мінімальну висоту рядка:</translation>
    </message>
    <message>
        <source>Invalid minimum row height. Enter a value from 1 to %1.</source>
        <translation>Недійсна мінімальна висота рядка. Введіть значення від 1 до %1.</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задати мінімальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Задати ширину виділених стовпців:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Задати висоту виділених рядків:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Немає збережених фільтрів</translation>
    </message>
    <message>
        <source>(ask)</source>
        <translation>(запитати)</translation>
    </message>
    <message>
        <source>Apply Saved Filter</source>
        <translation>Застосувати збережений фільтр</translation>
    </message>
    <message>
        <source>Invalid SQL Filter</source>
        <translation>Недійсний SQL-фільтр</translation>
    </message>
    <message>
        <source>Enter the row or column where this saved filter should run.</source>
        <translation>Введіть рядок або стовпець, де має виконуватися цей збережений фільтр.</translation>
    </message>
    <message>
        <source>Enter a row or column.</source>
        <translation>Введіть рядок або стовпець.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Leave it blank to ask for a location when the filter is run.</source>
        <translation>&lt;br&gt;Залиште поле порожнім, щоб розташування запитувалося під час запуску фільтра.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Examples:</source>
        <translation>&lt;br&gt;Приклади:</translation>
    </message>
    <message>
        <source>Run Saved Filter At:</source>
        <translation>Виконати збережений фільтр у:</translation>
    </message>
    <message>
        <source>Saved Filter Location:</source>
        <translation>Розташування збереженого фільтра:</translation>
    </message>
    <message>
        <source>(Will ask for a location when run)</source>
        <translation>(Розташування буде запитано під час запуску)</translation>
    </message>
    <message>
        <source>When this saved filter runs, it will show only rows or columns that match one of the filter strings.</source>
        <translation>Під час запуску цей збережений фільтр покаже лише рядки або стовпці, що відповідають одному з шаблонів фільтра.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — символ підстановки. Приклад: &lt;b&gt;abc*&lt;/b&gt; відповідає &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; і &lt;b&gt;&amp;&lt;/b&gt; — оператори АБО та І. Приклад: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; відповідає &lt;b&gt;def123abc&lt;/b&gt; або &lt;b&gt;ghi&lt;/b&gt;, але не &lt;b&gt;abc&lt;/b&gt; чи &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) відповідає лише фразам, які не задовольняють умову. Приклад: &lt;b&gt;!*abc*&lt;/b&gt; відповідає &lt;b&gt;def&lt;/b&gt;, але не &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; і &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНШЕ та БІЛЬШЕ. Приклад: &lt;b&gt;&amp;lt;50&lt;/b&gt; відповідає &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; і &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНШЕ АБО ДОРІВНЮЄ та БІЛЬШЕ АБО ДОРІВНЮЄ. Приклад: &lt;b&gt;&amp;lt;=50&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also LESS THAN OR EQUAL and GREATER THAN OR EQUAL. Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; і &lt;b&gt;-&lt;/b&gt; після числа також означають МЕНШЕ АБО ДОРІВНЮЄ та БІЛЬШЕ АБО ДОРІВНЮЄ. Приклад: &lt;b&gt;50+&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;70&lt;/b&gt;, але не &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive). Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; між двома числами відповідає числам МІЖ ними (включно). Приклад: &lt;b&gt;0-10&lt;/b&gt; відповідає &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; і &lt;b&gt;10&lt;/b&gt;, але не &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Prefix flags can change matching: &lt;b&gt;/c&lt;/b&gt; is case sensitive, &lt;b&gt;/r&lt;/b&gt; uses regular expressions, and &lt;b&gt;/p&lt;/b&gt; matches anywhere in the cell. Combine them in any order. Flags must be followed by a space, like &lt;b&gt;/c Red&lt;/b&gt; or &lt;b&gt;/rp Cat&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• Прапорці-префікси змінюють пошук: &lt;b&gt;/c&lt;/b&gt; враховує регістр, &lt;b&gt;/r&lt;/b&gt; вмикає регулярні вирази, а &lt;b&gt;/p&lt;/b&gt; шукає будь-де в клітинці. Поєднуйте їх у будь-якому порядку. Після прапорців має бути пробіл, наприклад &lt;b&gt;/c Red&lt;/b&gt; або &lt;b&gt;/rp Cat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character still uses regular expressions like before and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; як перший символ, як і раніше, вмикає регулярні вирази й ігнорує весь наведений вище синтаксис.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;). Use &lt;b&gt;\/&lt;/b&gt; to match a slash when it is the first character.</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — символ екранування. Використовуйте його, щоб шукати наведені вище символи (тобто &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; або &lt;b&gt;\#&lt;/b&gt;). Використовуйте &lt;b&gt;\/&lt;/b&gt;, щоб шукати скісну риску, коли вона є першим символом.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character. &lt;b&gt;/&lt;/b&gt; only needs to be escaped if it is the first character and would otherwise be read as flags, like &lt;b&gt;/c Red&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Примітка: &lt;b&gt;#&lt;/b&gt; потрібно екранувати, лише якщо це перший символ. &lt;b&gt;/&lt;/b&gt; потрібно екранувати, лише якщо це перший символ і інакше його було б прочитано як прапорці, наприклад &lt;b&gt;/c Red&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Matching is case insensitive unless &lt;b&gt;/c&lt;/b&gt; is used. &lt;b&gt;#&lt;/b&gt; regular expressions stay case sensitive as before.</source>
        <translation>&lt;br&gt;Пошук не враховує регістр, якщо не використано &lt;b&gt;/c&lt;/b&gt;. Регулярні вирази з &lt;b&gt;#&lt;/b&gt;, як і раніше, враховують регістр.</translation>
    </message>
    <message>
        <source>Saved Filter Pattern:</source>
        <translation>Шаблон збереженого фільтра:</translation>
    </message>
    <message>
        <source>The table this filter was opened for is closed.</source>
        <translation>Таблицю, для якої було відкрито цей фільтр, закрито.</translation>
    </message>
    <message>
        <source>Open a table to filter.</source>
        <translation>Відкрийте таблицю, щоб фільтрувати.</translation>
    </message>
    <message>
        <source>Applying the SQL filter...</source>
        <translation>Застосування SQL-фільтра...</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Фільтр збережено.</translation>
    </message>
    <message>
        <source>Filter applied to %1.</source>
        <translation>Фільтр застосовано до %1.</translation>
    </message>
    <message>
        <source>• For example: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt;, or &lt;b&gt;|&lt;/b&gt;</source>
        <translation>• Наприклад: &lt;b&gt;,&lt;/b&gt;, &lt;b&gt;;&lt;/b&gt; або &lt;b&gt;|&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter or &lt;b&gt;\t&lt;/b&gt; for tab.</source>
        <translation>&lt;br&gt;• Натисніть Enter або введіть &lt;b&gt;\t&lt;/b&gt; для табуляції.</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Виберіть спосіб розділення:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Розділити за роздільником</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Розділити за індексом</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Введіть роздільник:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• Press enter for no delimiter. It will separate each character.</source>
        <translation>&lt;br&gt;• Натисніть Enter, щоб не використовувати роздільник. Буде розділено кожен символ.</translation>
    </message>
    <message>
        <source>• Separate numbers with spaces.</source>
        <translation>• Розділяйте числа пробілами.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Введіть індекси:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; becomes &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Приклад: введення &lt;b&gt;2 4 -3&lt;/b&gt; -&gt; &lt;b&gt;Lorem Ipsum&lt;/b&gt; стає &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Потрібно ввести дійсний індекс (або індекси).</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Кількість рядків (або стовпців — див. приклади нижче):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 рядків</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 стовпців</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Кількість стовпців (або рядків — див. приклади нижче):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 стовпців</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; або &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 рядків</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Форму не задано)</translation>
    </message>
    <message>
        <source>row</source>
        <translation>рядок</translation>
    </message>
    <message>
        <source>column</source>
        <translation>стовпець</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Select Parse Format:</source>
        <translation>Виберіть формат розбору:</translation>
    </message>
    <message>
        <source>Auto-Detect Format</source>
        <translation>Визначити формат автоматично</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Роздільник</translation>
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
        <translation>(табуляція)</translation>
    </message>
    <message>
        <source>Insert or Overwrite?</source>
        <translation>Вставити чи перезаписати?</translation>
    </message>
    <message>
        <source>Insert New Columns</source>
        <translation>Вставити нові стовпці</translation>
    </message>
    <message>
        <source>Overwrite Existing Data</source>
        <translation>Перезаписати наявні дані</translation>
    </message>
    <message>
        <source>Select Paste Format:</source>
        <translation>Виберіть формат вставлення:</translation>
    </message>
    <message>
        <source>Table (Skip Blank Cells)</source>
        <translation>Таблиця (пропускати порожні клітинки)</translation>
    </message>
    <message>
        <source>Straight Text (single column)</source>
        <translation>Звичайний текст (один стовпець)</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Виберіть тему:</translation>
    </message>
    <message>
        <source>Default Light Theme:</source>
        <translation>Типова світла тема:</translation>
    </message>
    <message>
        <source>Default Dark Theme:</source>
        <translation>Типова темна тема:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Виберіть мову:</translation>
    </message>
    <message>
        <source>Checking for empty cells...</source>
        <translation>Перевірка порожніх клітинок...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Створити файл</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>New File:</source>
        <translation>Новий файл:</translation>
    </message>
    <message>
        <source>New Folder:</source>
        <translation>Нова папка:</translation>
    </message>
    <message>
        <source>A file or folder already exists there.</source>
        <translation>Там уже є файл або папка.</translation>
    </message>
    <message>
        <source>File failed to create.</source>
        <translation>Не вдалося створити файл.</translation>
    </message>
    <message>
        <source>Folder failed to create.</source>
        <translation>Не вдалося створити папку.</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Виберіть один або кілька файлів для відкриття.</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Файли таблиць (%1)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Ви дійсно хочете видалити файл %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Не видаляти</translation>
    </message>
    <message>
        <source>The file could not be deleted:
%1</source>
        <translation>Не вдалося видалити файл:
%1</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be found.</source>
        <translation>Не вдалося знайти папку даних програми.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be created.</source>
        <translation>Не вдалося створити папку даних програми.</translation>
    </message>
    <message>
        <source>The application data folder couldn&apos;t be opened.</source>
        <translation>Не вдалося відкрити папку даних програми.</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files:</source>
        <translation>Політика BOM для наявних файлів Юнікоду:</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Зберігати наявний стан BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Завжди записувати BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Ніколи не записувати BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записувати BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записувати BOM</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Прикріплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Окрема</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files:</source>
        <translation>Політика BOM для нових файлів UTF-8:</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files:</source>
        <translation>Політика BOM для нових файлів UTF-16 і UTF-32:</translation>
    </message>
    <message>
        <source>Console Panel Placement:</source>
        <translation>Розташування панелі консолі:</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement:</source>
        <translation>Розташування панелі аналізу даних:</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement:</source>
        <translation>Розташування панелі текстового редактора:</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Перемкнути автодобір ширини стовпців</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Перемкнути автодобір висоти рядків</translation>
    </message>
    <message>
        <source>Use DAP</source>
        <translation>Використовувати DAP</translation>
    </message>
    <message>
        <source>Use PyCharm Debug Server</source>
        <translation>Використовувати сервер налагодження PyCharm</translation>
    </message>
    <message>
        <source>Set Up Debugging</source>
        <translation>Налаштувати налагодження</translation>
    </message>
    <message>
        <source>Debug Setup:</source>
        <translation>Налаштування налагодження:</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The selected Terminal Command has no syntax.</source>
        <translation>Вибрана команда терміналу не має синтаксису.</translation>
    </message>
    <message>
        <source>Could not open the terminal.</source>
        <translation>Не вдалося відкрити термінал.</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Термінал зайнятий виконанням іншої команди.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити все</translation>
    </message>
    <message numerus="yes">
        <source>Make %1 replacements across %2 files?</source>
        <translation>
            <numerusform>Виконати %1 заміну у %2 файлах?</numerusform>
            <numerusform>Виконати %1 заміни у %2 файлах?</numerusform>
            <numerusform>Виконати %1 замін у %2 файлах?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do Not Replace</source>
        <translation>Не замінювати</translation>
    </message>
    <message>
        <source>Preparing script edits...</source>
        <translation>Підготовка змін скрипту...</translation>
    </message>
    <message>
        <source>Invalid script operations payload: %1</source>
        <translation>Недійсні дані операцій скрипту: %1</translation>
    </message>
    <message>
        <source>No active table.</source>
        <translation>Немає активної таблиці.</translation>
    </message>
    <message>
        <source>No active model.</source>
        <translation>Немає активної моделі.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Виконати скрипт</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Інша операція з клітинками вже виконується.</translation>
    </message>
    <message>
        <source>The script ended an undo group that was not open.</source>
        <translation>Скрипт завершив групу скасування, яку не було відкрито.</translation>
    </message>
    <message>
        <source>Invalid plugin writes payload: %1</source>
        <translation>Недійсні дані записів плагіна: %1</translation>
    </message>
    <message>
        <source>Invalid script command payload.</source>
        <translation>Недійсні дані команди скрипту.</translation>
    </message>
    <message>
        <source>Script command payload is missing a command name.</source>
        <translation>У даних команди скрипту немає назви команди.</translation>
    </message>
    <message>
        <source>Unknown script command: %1</source>
        <translation>Невідома команда скрипту: %1</translation>
    </message>
    <message>
        <source>The launcher was cancelled.</source>
        <translation>Засіб запуску скасовано.</translation>
    </message>
    <message>
        <source>The command did not complete.</source>
        <translation>Команду не виконано до кінця.</translation>
    </message>
    <message>
        <source>The script edit was cancelled.</source>
        <translation>Зміну скриптом скасовано.</translation>
    </message>
    <message>
        <source>Run Script: Resize Row(s)/Column(s)</source>
        <translation>Виконати скрипт: змінити розмір рядків/стовпців</translation>
    </message>
    <message>
        <source>Invalid script filter operation payload: %1</source>
        <translation>Недійсні дані операції фільтра скрипту: %1</translation>
    </message>
    <message>
        <source>The script filter operation is not valid for the current table state.</source>
        <translation>Операція фільтра скрипту недійсна для поточного стану таблиці.</translation>
    </message>
    <message>
        <source>A script undo group is already active.</source>
        <translation>Група скасування скрипту вже активна.</translation>
    </message>
    <message>
        <source>The value of %1 must be true or false.</source>
        <translation>Значення %1 має бути true або false.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number of at least %2.</source>
        <translation>Значення %1 має бути цілим числом, не меншим за %2.</translation>
    </message>
    <message>
        <source>The value of %1 must be a whole number.</source>
        <translation>Значення %1 має бути цілим числом.</translation>
    </message>
    <message>
        <source>Setting access failed: %1</source>
        <translation>Помилка доступу до параметра: %1</translation>
    </message>
    <message>
        <source>Invalid script setting payload.</source>
        <translation>Недійсні дані параметра скрипту.</translation>
    </message>
    <message>
        <source>Unknown script setting: %1</source>
        <translation>Невідомий параметр скрипту: %1</translation>
    </message>
    <message>
        <source>Unknown script setting action.</source>
        <translation>Невідома дія з параметром скрипту.</translation>
    </message>
    <message>
        <source>Unknown encoding.</source>
        <translation>Невідоме кодування.</translation>
    </message>
    <message>
        <source>Unknown parsing standard.</source>
        <translation>Невідомий стандарт розбору.</translation>
    </message>
    <message>
        <source>Unknown line ending.</source>
        <translation>Невідомий кінець рядка.</translation>
    </message>
    <message>
        <source>Unknown date ordering.</source>
        <translation>Невідомий порядок дати.</translation>
    </message>
    <message>
        <source>Unknown file handling mode.</source>
        <translation>Невідомий режим роботи з файлами.</translation>
    </message>
    <message>
        <source>Unknown number format.</source>
        <translation>Невідомий формат чисел.</translation>
    </message>
    <message>
        <source>Unsupported table setting.</source>
        <translation>Непідтримуваний параметр таблиці.</translation>
    </message>
    <message>
        <source>Unknown BOM policy.</source>
        <translation>Невідома політика BOM.</translation>
    </message>
    <message>
        <source>Unknown language.</source>
        <translation>Невідома мова.</translation>
    </message>
    <message>
        <source>Unknown refresh behavior.</source>
        <translation>Невідома поведінка під час оновлення.</translation>
    </message>
    <message>
        <source>Unknown UUID type.</source>
        <translation>Невідомий тип UUID.</translation>
    </message>
    <message>
        <source>Unknown font: %1</source>
        <translation>Невідомий шрифт: %1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>Невідома тема: %1</translation>
    </message>
    <message>
        <source>Unknown panel placement.</source>
        <translation>Невідоме розташування панелі.</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Об&apos;єднання не дало результату.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Об&apos;єднання не створило таблицю.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Не вдалося відкрити результат об&apos;єднання.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Відкриття об&apos;єднаної таблиці...</translation>
    </message>
    <message>
        <source>The external text editor &quot;%1&quot; could not be started. Choose another one in the &quot;External Text Editor&quot; setting.</source>
        <translation>Не вдалося запустити зовнішній текстовий редактор «%1». Виберіть інший у параметрі «Зовнішній текстовий редактор».</translation>
    </message>
    <message>
        <source>Stop macro recording</source>
        <translation>Зупинити запис макросу</translation>
    </message>
    <message>
        <source>Macro Recording</source>
        <translation>Запис макросу</translation>
    </message>
    <message>
        <source>Stop recording the current macro?</source>
        <translation>Зупинити запис поточного макросу?</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Продовжити запис</translation>
    </message>
    <message>
        <source>The Stop Recording Macro command is not available.</source>
        <translation>Команда зупинки запису макросу недоступна.</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовий редактор</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>File Analysis - %1</source>
        <translation>Аналіз файлу — %1</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Відкрити або закрити бічну панель (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Відкрити або закрити властивості файлу (%1)</translation>
    </message>
    <message>
        <source>Running the SQL query...</source>
        <translation>Виконання SQL-запиту...</translation>
    </message>
    <message>
        <source>Stream Edit</source>
        <translation>Потокове редагування</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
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
        <translation>Фільтри: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Роздільник: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Роздільники (завантаження, збереження): %1, %2</translation>
    </message>
    <message>
        <source>Transposed</source>
        <translation>Транспоновано</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сума: -      Середнє: -</translation>
    </message>
    <message>
        <source>Sum: ...    Mean: ...</source>
        <translation>Сума: ...    Середнє: ...</translation>
    </message>
    <message>
        <source>%L1 %2 x %L3 %4</source>
        <translation type="vanished">%L1 %2 x %L3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <translation type="vanished">Виділено: %1 %2</translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="vanished">клітинка</translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="vanished">клітинок</translation>
    </message>
    <message>
        <source>Selected: %1 %2, %3 %4</source>
        <translation type="vanished">Виділено: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Виділено: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Довжина вмісту клітинки: %1</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Запис...</translation>
    </message>
    <message>
        <source>The script open_table operation is missing a filepath.</source>
        <translation>В операції скрипту open_table не вказано filepath.</translation>
    </message>
    <message>
        <source>The set_values entries array must contain objects.</source>
        <translation>Масив записів set_values має містити об&apos;єкти.</translation>
    </message>
    <message>
        <source>Unsupported script operation: %1</source>
        <translation>Непідтримувана операція скрипту: %1</translation>
    </message>
    <message>
        <source>Failed to create the &quot;%1&quot; script command.</source>
        <translation>Не вдалося створити команду скрипту «%1».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; script operation is not valid for the current table state.</source>
        <translation>Операція скрипту «%1» недійсна для поточного стану таблиці.</translation>
    </message>
    <message>
        <source>Invalid script sort_data payload.</source>
        <translation>Недійсні дані sort_data скрипту.</translation>
    </message>
    <message>
        <source>Invalid script sort payload.</source>
        <translation>Недійсні дані сортування скрипту.</translation>
    </message>
    <message>
        <source>Invalid script duplicate direction.</source>
        <translation>Недійсний напрямок дублювання скрипту.</translation>
    </message>
    <message>
        <source>Invalid script line ending type.</source>
        <translation>Недійсний тип кінця рядка скрипту.</translation>
    </message>
    <message>
        <source>Invalid script encoding type.</source>
        <translation>Недійсний тип кодування скрипту.</translation>
    </message>
    <message>
        <source>Invalid script parsing standard.</source>
        <translation>Недійсний стандарт розбору скрипту.</translation>
    </message>
    <message>
        <source>Invalid script resize operation payload.</source>
        <translation>Недійсні дані операції зміни розміру скрипту.</translation>
    </message>
    <message>
        <source>Script selection has an invalid main cell.</source>
        <translation>Виділення скрипту має недійсну основну клітинку.</translation>
    </message>
    <message>
        <source>Script selection main cell must identify one cell.</source>
        <translation>Основна клітинка виділення скрипту має вказувати одну клітинку.</translation>
    </message>
    <message>
        <source>Script selection main cell is outside the selection.</source>
        <translation>Основна клітинка виділення скрипту лежить поза виділенням.</translation>
    </message>
    <message>
        <source>Internal script range error.</source>
        <translation>Внутрішня помилка діапазону скрипту.</translation>
    </message>
    <message>
        <source>Script operation &quot;%1&quot; has an invalid &quot;%2&quot; payload.</source>
        <translation>Операція скрипту «%1» має недійсні дані «%2».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Відкрити &amp;нещодавній файл</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантаження</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Розташування файлу</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Д&amp;ані</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переміщення</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Вставлення</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Дублювання</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортування</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Фільтр</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>При&amp;ховати/Показати</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Транспонування</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Регістр</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Числа</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>&amp;Кілька клітинок</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>&amp;Обробка тексту</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Виділення</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Пошук</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ви&amp;гляд</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Розмір &amp;таблиці</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Розмір &amp;сітки</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>Вигляд сітки</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>Мітки рядків і стовпців</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Заголовки</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>&amp;Області</translation>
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
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>П&amp;ерехід</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Зв&apos;язатися з нами</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 рядок</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 рядок</numerusform>
            <numerusform>%1 рядки</numerusform>
            <numerusform>%1 рядків</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 стовпець</translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 стовпець</numerusform>
            <numerusform>%1 стовпці</numerusform>
            <numerusform>%1 стовпців</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 клітинка</translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 клітинка</numerusform>
            <numerusform>%1 клітинки</numerusform>
            <numerusform>%1 клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Виділено: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Виділено: %1, %2</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Об&apos;єднання файлів — %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Параметри об&apos;єднання</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Попередній перегляд результату</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Додайте принаймні два файли, щоб почати налаштовувати об&apos;єднання.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об&apos;єднати</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Скасування об&apos;єднання...</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Стовпці (позначте ключові стовпці)</translation>
    </message>
    <message>
        <source>Highlighted columns are present in the selected file. Check columns that identify matching records across files.</source>
        <translation>Підсвічені стовпці є у вибраному файлі. Позначте стовпці, за якими визначаються відповідні записи в різних файлах.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Вибір записів</translation>
    </message>
    <message>
        <source>Controls which keyed records appear in the merged output. Disabled until at least one key column is checked.</source>
        <translation>Визначає, які записи з ключами потрапляють до результату об&apos;єднання. Недоступно, доки не позначено принаймні один ключовий стовпець.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Об&apos;єднання множин</translation>
    </message>
    <message>
        <source>Include every record whose key appears in any selected file.</source>
        <translation>Включати кожен запис, ключ якого є в будь-якому з вибраних файлів.</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Перетин</translation>
    </message>
    <message>
        <source>Include only records whose key appears in every selected file.</source>
        <translation>Включати лише записи, ключ яких є в кожному з вибраних файлів.</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Порядок рядків</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>За файлами в порядку списку</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>За зростанням</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>За спаданням</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Конфлікти стовпців</translation>
    </message>
    <message>
        <source>Controls how non-key columns with the same name are handled. Disabled until at least one key column is checked.</source>
        <translation>Визначає, як обробляються неключові стовпці з однаковою назвою. Недоступно, доки не позначено принаймні один ключовий стовпець.</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Включити всі стовпці</translation>
    </message>
    <message>
        <source>Keep each source column and add a file label so duplicate column names remain separate.</source>
        <translation>Зберігати кожен вихідний стовпець і додавати мітку файлу, щоб однакові назви стовпців залишалися окремими.</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Поєднати</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, joining non-empty text values.</source>
        <translation>Об&apos;єднувати однойменні стовпці в один вихідний стовпець, з&apos;єднуючи непорожні текстові значення.</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Вибрати одне</translation>
    </message>
    <message>
        <source>Merge same-named columns into one output column, taking one non-empty value by the selected rule.</source>
        <translation>Об&apos;єднувати однойменні стовпці в один вихідний стовпець, беручи одне непорожнє значення за вибраним правилом.</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Особлива обробка чисел</translation>
    </message>
    <message>
        <source>When all conflicting values are numbers, combine them with the selected numeric calculation instead of text handling.</source>
        <translation>Якщо всі конфліктні значення — числа, поєднувати їх вибраним числовим обчисленням замість обробки як тексту.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Place the file label before the original column name.</source>
        <translation>Розміщувати мітку файлу перед початковою назвою стовпця.</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>Place the file label after the original column name.</source>
        <translation>Розміщувати мітку файлу після початкової назви стовпця.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Use each source file name as the label for duplicate columns.</source>
        <translation>Використовувати ім&apos;я кожного вихідного файлу як мітку для однакових стовпців.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Use the source file&apos;s list position as the label for duplicate columns.</source>
        <translation>Використовувати позицію вихідного файлу в списку як мітку для однакових стовпців.</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Розділювач:</translation>
    </message>
    <message>
        <source>Text inserted between the file label and the original column name.</source>
        <translation>Текст, що вставляється між міткою файлу й початковою назвою стовпця.</translation>
    </message>
    <message>
        <source>Text used to join multiple non-empty values in a combined column.</source>
        <translation>Текст, яким з&apos;єднуються кілька непорожніх значень у поєднаному стовпці.</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Пріоритетний файл</translation>
    </message>
    <message>
        <source>Use the selected file&apos;s value when it is present, then fall back to the first non-empty value.</source>
        <translation>Використовувати значення з вибраного файлу, якщо воно є, інакше — перше непорожнє значення.</translation>
    </message>
    <message>
        <source>Preferred source file for Pick One conflicts.</source>
        <translation>Пріоритетний вихідний файл для конфліктів «Вибрати одне».</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Перше непорожнє</translation>
    </message>
    <message>
        <source>Use the first non-empty value in file-list order.</source>
        <translation>Використовувати перше непорожнє значення в порядку списку файлів.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Розмах</translation>
    </message>
    <message>
        <source>Numeric calculation used when all conflicting values are numbers.</source>
        <translation>Числове обчислення, що застосовується, коли всі конфліктні значення — числа.</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Параметри поточного файлу</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Попередній перегляд поточного файлу</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Попередній перегляд поточного файлу — %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрізано)</translation>
    </message>
    <message numerus="yes">
        <source> %1 rows with a repeated key were left out.</source>
        <translation>
            <numerusform> Пропущено %1 рядок з повторюваним ключем.</numerusform>
            <numerusform> Пропущено %1 рядки з повторюваним ключем.</numerusform>
            <numerusform> Пропущено %1 рядків з повторюваним ключем.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Додайте принаймні два файли для попереднього перегляду об&apos;єднання.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Помилка попереднього перегляду: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Остаточний результат може відрізнятися, оскільки для попереднього перегляду файли обрізано)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Попередній перегляд оновлено.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Виберіть принаймні два файли для об&apos;єднання.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Об&apos;єднання...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Помилка об&apos;єднання.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Об&apos;єднання файлів...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Засіб запуску</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 — непідтримуваний тип файлу.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 уже є в списку.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Додано %1</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Вибрати файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Підтримувані файли (%1)</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Додати файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Виберіть з відкритих вкладок, нещодавніх файлів або папок бічної панелі.</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Переміщено %1</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Вилучено %1</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Вилучити цей файл</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>Open URL</source>
        <translation>Відкрити URL-адресу</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Підготовка до завантаження файлу...</translation>
    </message>
    <message>
        <source>Loading...
%1%</source>
        <translation>Завантаження...
%1%</translation>
    </message>
    <message>
        <source>Preparing to save file...</source>
        <translation>Підготовка до збереження файлу...</translation>
    </message>
    <message>
        <source>Saving...
%1%</source>
        <translation>Збереження...
%1%</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Створити файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Засіб запуску команд</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
</context>
<context>
    <name>PivotTable</name>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсія</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. відхилення</translation>
    </message>
    <message>
        <source>Copy Selected Cells</source>
        <translation>Копіювати виділені клітинки</translation>
    </message>
    <message>
        <source>Copy Entire Table</source>
        <translation>Копіювати всю таблицю</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Загальний підсумок</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Загальний підсумок</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Заголовки ліворуч</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Заголовки вгорі</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Додати виділені стовпці</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистити дані</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Поміняти місцями ліві й верхні</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсія</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. відхилення</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Обчислення зведеної таблиці...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Обчислення зведеної таблиці зупинено.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Заповніть список «Дані», щоб побачити таблиці.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Скористайтеся кнопкою &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Додати виділені стовпці</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Виберіть принаймні один показник.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Також виберіть принаймні один показник.</translation>
    </message>
</context>
<context>
    <name>PlatformRegularFile</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» не є звичайним файлом.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Не вказано ім&apos;я файлу.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не існує.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chain of links that does not end.</source>
        <translation>«%1» — ланцюжок посилань, що не закінчується.</translation>
    </message>
</context>
<context>
    <name>PluginCompatibility</name>
    <message>
        <source>Plugin ABI does not match this application (required revision %1). Rebuild or update the plugin.</source>
        <translation>ABI плагіна не відповідає цій програмі (потрібна ревізія %1). Перезберіть або оновіть плагін.</translation>
    </message>
    <message>
        <source>Plugin manifest and binary ABI revisions disagree.</source>
        <translation>Ревізії ABI в маніфесті та двійковому файлі плагіна не збігаються.</translation>
    </message>
    <message>
        <source>Plugin was built for a different operating system.</source>
        <translation>Плагін зібрано для іншої операційної системи.</translation>
    </message>
    <message>
        <source>Plugin does not contain the application&apos;s CPU architecture (%1).</source>
        <translation>Плагін не містить архітектури процесора цієї програми (%1).</translation>
    </message>
    <message>
        <source>Plugin uses incompatible C++ runtime settings. Rebuild it with the application&apos;s toolchain.</source>
        <translation>Плагін використовує несумісні параметри середовища виконання C++. Перезберіть його інструментами збирання програми.</translation>
    </message>
    <message>
        <source>Plugin requires an incompatible Qt runtime (%1; application runtime %2).</source>
        <translation>Плагін потребує несумісного середовища Qt (%1; середовище програми %2).</translation>
    </message>
    <message>
        <source>Plugin and application debug/release modes do not match.</source>
        <translation>Режими debug/release плагіна й програми не збігаються.</translation>
    </message>
    <message>
        <source>Invalid minimum application version in plugin metadata.</source>
        <translation>Недійсна мінімальна версія програми в метаданих плагіна.</translation>
    </message>
    <message>
        <source>Requires Zelbrix %1 or newer.</source>
        <translation>Потрібен Zelbrix %1 або новіший.</translation>
    </message>
</context>
<context>
    <name>PluginFindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>З урахуванням регістру (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+shift+r)</source>
        <translation>Регулярні вирази (alt+shift+r)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Лише ціле слово (alt+shift+w)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрити (esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Знайти назад</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Знайти все</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Замінити далі</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Замінити назад</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити все</translation>
    </message>
</context>
<context>
    <name>PluginFindResultsWidget</name>
    <message>
        <source>0 matches found.</source>
        <translation>Збігів не знайдено.</translation>
    </message>
    <message>
        <source>1 match found:</source>
        <translation>Знайдено 1 збіг:</translation>
    </message>
    <message numerus="yes">
        <source>%n matches found:</source>
        <translation>
            <numerusform>Знайдено %n збіг:</numerusform>
            <numerusform>Знайдено %n збіги:</numerusform>
            <numerusform>Знайдено %n збігів:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PluginManager</name>
    <message>
        <source>Formulas</source>
        <translation>Формули</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скрипти</translation>
    </message>
    <message>
        <source>Failed to create destination directory: </source>
        <translation>Не вдалося створити папку призначення: </translation>
    </message>
    <message>
        <source>Failed to create destination directory: %1</source>
        <translation>Не вдалося створити папку призначення: %1</translation>
    </message>
    <message>
        <source>Failed to remove existing file: %1</source>
        <translation>Не вдалося видалити наявний файл: %1</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;: %2.</source>
        <translation>Не вдалося відкрити вихідний файл «%1»: %2.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>Failed to open destination file &apos;%1&apos;: %2.</source>
        <translation>Не вдалося відкрити файл призначення «%1»: %2.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2.</source>
        <translation>Не вдалося прочитати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;: %2.</source>
        <translation>Не вдалося записати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Plugin installation canceled.</source>
        <translation>Встановлення плагіна скасовано.</translation>
    </message>
    <message>
        <source>Source directory does not exist: </source>
        <translation>Вихідна папка не існує: </translation>
    </message>
    <message>
        <source>Failed to create shared Python directory: %1</source>
        <translation>Не вдалося створити спільну папку Python: %1</translation>
    </message>
    <message>
        <source>Failed to create plugin uninstall marker directory: %1</source>
        <translation>Не вдалося створити папку позначок видалення плагінів: %1</translation>
    </message>
    <message>
        <source>Failed to write plugin uninstall marker: %1</source>
        <translation>Не вдалося записати позначку видалення плагіна: %1</translation>
    </message>
    <message>
        <source>Failed to mark plugin for removal: %1</source>
        <translation>Не вдалося позначити плагін для видалення: %1</translation>
    </message>
    <message>
        <source>Failed to remove directory: %1</source>
        <translation>Не вдалося видалити папку: %1</translation>
    </message>
    <message>
        <source>Failed to remove file: %1</source>
        <translation>Не вдалося видалити файл: %1</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Не вдалося створити тимчасову папку.</translation>
    </message>
    <message>
        <source>Failed to extract package: </source>
        <translation>Не вдалося розпакувати пакет: </translation>
    </message>
    <message>
        <source>Missing manifest.json in package.</source>
        <translation>У пакеті відсутній manifest.json.</translation>
    </message>
    <message>
        <source>Invalid manifest.json.</source>
        <translation>Недійсний manifest.json.</translation>
    </message>
    <message>
        <source>Missing plugin_id in manifest.json.</source>
        <translation>У manifest.json відсутній plugin_id.</translation>
    </message>
    <message>
        <source>Invalid plugin_id in manifest.json.</source>
        <translation>Недійсний plugin_id у manifest.json.</translation>
    </message>
    <message>
        <source>Signature validation failed: </source>
        <translation>Перевірка підпису не вдалася: </translation>
    </message>
    <message>
        <source>Failed to copy plugin files: </source>
        <translation>Не вдалося скопіювати файли плагіна: </translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Не вдалося перемістити «%1» до «%2».</translation>
    </message>
    <message>
        <source>Failed to install shared Python files: </source>
        <translation>Не вдалося встановити спільні файли Python: </translation>
    </message>
    <message>
        <source>Failed to create plugin config directory.</source>
        <translation>Не вдалося створити папку конфігурації плагіна.</translation>
    </message>
    <message>
        <source>Plugin files installed but failed to load.</source>
        <translation>Файли плагіна встановлено, але його не вдалося завантажити.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python capability.</source>
        <translation>У пакеті залежностей Python відсутня можливість python.</translation>
    </message>
    <message>
        <source>Python dependency package is missing the python payload.</source>
        <translation>У пакеті залежностей Python відсутній вміст python.</translation>
    </message>
    <message>
        <source>Failed to install Python dependency metadata: </source>
        <translation>Не вдалося встановити метадані залежностей Python: </translation>
    </message>
    <message>
        <source>Symbolic links are not allowed in plugin packages: </source>
        <translation>Символьні посилання в пакетах плагінів заборонені: </translation>
    </message>
    <message>
        <source>Expected plugin library missing: %1</source>
        <translation>Відсутня очікувана бібліотека плагіна: %1</translation>
    </message>
    <message>
        <source>Expected plugin library is not loadable: %1</source>
        <translation>Очікувану бібліотеку плагіна неможливо завантажити: %1</translation>
    </message>
    <message>
        <source>Plugins are disabled for this session.</source>
        <translation>Плагіни вимкнено для цього сеансу.</translation>
    </message>
    <message>
        <source>Skipped after an interrupted plugin startup. Select Retry to try again.</source>
        <translation>Пропущено після перерваного запуску плагінів. Виберіть «Повторити», щоб спробувати знову.</translation>
    </message>
    <message>
        <source>Could not write the plugin startup recovery record.</source>
        <translation>Не вдалося записати запис відновлення запуску плагінів.</translation>
    </message>
    <message>
        <source>Plugin does not implement the %1 plugin interface.</source>
        <translation>Плагін не реалізує інтерфейс плагінів %1.</translation>
    </message>
    <message>
        <source>Failed to create plugin instance.</source>
        <translation>Не вдалося створити екземпляр плагіна.</translation>
    </message>
    <message>
        <source>Plugin object could not be converted to the %1 plugin interface.</source>
        <translation>Об&apos;єкт плагіна неможливо перетворити на інтерфейс плагінів %1.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; is already loaded from %2.</source>
        <translation>Плагін з назвою «%1» уже завантажено з %2.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Помилка ініціалізації плагіна.</translation>
    </message>
    <message>
        <source>Plugin was not found.</source>
        <translation>Плагін не знайдено.</translation>
    </message>
    <message>
        <source>Could not clear the plugin startup recovery record.</source>
        <translation>Не вдалося очистити запис відновлення запуску плагінів.</translation>
    </message>
    <message>
        <source>Plugin could not be loaded.</source>
        <translation>Не вдалося завантажити плагін.</translation>
    </message>
    <message>
        <source>Warning: This plugin cannot run until the Python Dependency package is installed.</source>
        <translation>Попередження: цей плагін не працюватиме, доки не встановлено пакет залежностей Python.</translation>
    </message>
    <message>
        <source>Disabled: plugin signature or file hash validation failed.</source>
        <translation>Вимкнено: перевірка підпису плагіна або хешів файлів не вдалася.</translation>
    </message>
    <message>
        <source>Disabled: %1</source>
        <translation>Вимкнено: %1</translation>
    </message>
    <message>
        <source>Python Dependency</source>
        <translation>Залежності Python</translation>
    </message>
    <message>
        <source>Installed shared embedded Python runtime and Python support files used by Python-based plugins.</source>
        <translation>Встановлено спільне вбудоване середовище Python і файли підтримки Python для плагінів на основі Python.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>An example plugin demonstrating the %1 plugin system.</source>
        <translation>Приклад плагіна, що демонструє систему плагінів %1.</translation>
    </message>
    <message>
        <source>Adds Python-based formulas to %1 so users can compute values directly in cells.</source>
        <translation>Додає до %1 формули на основі Python, щоб обчислювати значення безпосередньо в клітинках.</translation>
    </message>
    <message>
        <source>Adds Python-based scripts to %1 with launcher queries and undo-command access.</source>
        <translation>Додає до %1 скрипти на основі Python із запитами засобу запуску й доступом до команд скасування.</translation>
    </message>
    <message>
        <source>Terminal Commands</source>
        <translation>Команди терміналу</translation>
    </message>
    <message>
        <source>Adds reusable terminal commands to %1 so shell workflows can be launched from the current table context.</source>
        <translation>Додає до %1 багаторазові команди терміналу, щоб запускати сценарії оболонки в контексті поточної таблиці.</translation>
    </message>
    <message>
        <source>Plugin not found: </source>
        <translation>Плагін не знайдено: </translation>
    </message>
    <message>
        <source>Failed to remove shared Python files: </source>
        <translation>Не вдалося видалити спільні файли Python: </translation>
    </message>
    <message>
        <source>Failed to remove plugin config directory: </source>
        <translation>Не вдалося видалити папку конфігурації плагіна: </translation>
    </message>
    <message>
        <source>Cannot open file for hash verification: </source>
        <translation>Не вдалося відкрити файл для перевірки хешу: </translation>
    </message>
    <message>
        <source>Hash mismatch for: </source>
        <translation>Хеш не збігається для: </translation>
    </message>
    <message>
        <source>Unsafe path in hashes.json: </source>
        <translation>Небезпечний шлях у hashes.json: </translation>
    </message>
    <message>
        <source>Unsupported filesystem entry in plugin package: </source>
        <translation>Непідтримуваний елемент файлової системи в пакеті плагіна: </translation>
    </message>
    <message>
        <source>Unsafe file path in plugin package: </source>
        <translation>Небезпечний шлях до файлу в пакеті плагіна: </translation>
    </message>
    <message>
        <source>Failed to remove Python bytecode cache file: </source>
        <translation>Не вдалося видалити файл кешу байт-коду Python: </translation>
    </message>
    <message>
        <source>Signed file missing from plugin package: </source>
        <translation>У пакеті плагіна відсутній підписаний файл: </translation>
    </message>
    <message>
        <source>Unsigned file present in plugin package: </source>
        <translation>У пакеті плагіна є непідписаний файл: </translation>
    </message>
    <message>
        <source>Expected plugin library is not signed: </source>
        <translation>Очікувана бібліотека плагіна не підписана: </translation>
    </message>
    <message>
        <source>Missing signature.json.</source>
        <translation>Відсутній signature.json.</translation>
    </message>
    <message>
        <source>Invalid signature.json.</source>
        <translation>Недійсний signature.json.</translation>
    </message>
    <message>
        <source>Missing signature field in signature.json.</source>
        <translation>У signature.json відсутнє поле signature.</translation>
    </message>
    <message>
        <source>Missing hashes.json.</source>
        <translation>Відсутній hashes.json.</translation>
    </message>
    <message>
        <source>Ed25519 signature verification failed.</source>
        <translation>Перевірка підпису Ed25519 не вдалася.</translation>
    </message>
    <message>
        <source>Invalid hashes.json.</source>
        <translation>Недійсний hashes.json.</translation>
    </message>
    <message>
        <source>No files listed in hashes.json.</source>
        <translation>У hashes.json не вказано жодного файлу.</translation>
    </message>
    <message>
        <source>Invalid plugin manifest.</source>
        <translation>Недійсний маніфест плагіна.</translation>
    </message>
    <message>
        <source>Plugin does not implement the Zelbrix plugin interface.</source>
        <translation>Плагін не реалізує інтерфейс плагінів Zelbrix.</translation>
    </message>
    <message>
        <source>Missing manifest.json in plugin package root.</source>
        <translation>У корені пакета плагіна відсутній manifest.json.</translation>
    </message>
</context>
<context>
    <name>PluginNetworkPolicy</name>
    <message>
        <source>No data arrived for %1 seconds.</source>
        <translation>Дані не надходили протягом %1 с.</translation>
    </message>
</context>
<context>
    <name>PluginsManagerWidget</name>
    <message>
        <source>Plugins</source>
        <translation>Плагіни</translation>
    </message>
    <message>
        <source>Install and manage plugins. Loaded plugin actions appear under Tools and in the Utilities panel. Drag and drop files or click Install from File.</source>
        <translation>Встановлюйте плагіни й керуйте ними. Дії завантажених плагінів з&apos;являються в меню «Інструменти» та на панелі утиліт. Перетягніть файли або натисніть «Встановити з файлу».</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Встановити з файлу...</translation>
    </message>
    <message>
        <source>Install plugin from a file</source>
        <translation>Встановити плагін з файлу</translation>
    </message>
    <message>
        <source>Download Plugins...</source>
        <translation>Завантажити плагіни...</translation>
    </message>
    <message>
        <source>Download plugins from the %1 catalog</source>
        <translation>Завантажити плагіни з каталогу %1</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>Встановлені плагіни</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>%1 (%2 available)</source>
        <translation>%1 (доступно: %2)</translation>
    </message>
    <message>
        <source>Version %1 is installed. Version %2 is available.</source>
        <translation>Встановлено версію %1. Доступна версія %2.</translation>
    </message>
    <message>
        <source>View documentation</source>
        <translation>Переглянути документацію</translation>
    </message>
    <message>
        <source>Documentation unavailable</source>
        <translation>Документація недоступна</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message>
        <source>Retry loading this plugin</source>
        <translation>Повторити завантаження цього плагіна</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>Немає доступних оновлень</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Confirm Uninstall</source>
        <translation>Підтвердження видалення</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the plugin &quot;%1&quot;?</source>
        <translation>Ви дійсно хочете видалити плагін «%1»?</translation>
    </message>
    <message>
        <source>Select Plugin Package</source>
        <translation>Вибрати пакет плагіна</translation>
    </message>
    <message>
        <source>Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)</source>
        <translation>Пакети плагінів (*.zbrx-plugin *.zbrx-dependency);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>PreferenceDisplay</name>
    <message>
        <source>Text editor</source>
        <translation>Текстовий редактор</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Scripts plugin</source>
        <translation>Плагін скриптів</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Formulas plugin</source>
        <translation>Плагін формул</translation>
    </message>
    <message>
        <source>Terminal Command</source>
        <translation>Команда терміналу</translation>
    </message>
    <message>
        <source>Terminal Commands plugin</source>
        <translation>Плагін команд терміналу</translation>
    </message>
    <message>
        <source>%1 plugin</source>
        <translation>Плагін %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFileWriter</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Не вдалося записати файл.</translation>
    </message>
</context>
<context>
    <name>PreferenceFiles</name>
    <message>
        <source>&quot;%1&quot; names no plug-in folder.</source>
        <translation>«%1» не вказує папку плагіна.</translation>
    </message>
    <message>
        <source>The configuration folder is unknown.</source>
        <translation>Папка конфігурації невідома.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не вдалося записати файл.</translation>
    </message>
    <message>
        <source>A different backup already exists at &quot;%1&quot;.</source>
        <translation>За адресою «%1» уже є інша резервна копія.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Налаштування — %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Параметри розширень файлів</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагіни</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Друк — %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>The preview shows the first %1 of the %2 pages; all of them are printed.</source>
        <translation>Попередній перегляд показує перші сторінки (%1 з %2); друкуються всі.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Не вдалося створити файл PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Перевірте, чи існує папка і чи маєте ви право запису в неї.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Помилка друку</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Не вдалося почати друк.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Перевірте підключення й параметри принтера.</translation>
    </message>
    <message>
        <source>An unknown error occurred while creating the PDF.</source>
        <translation>Під час створення PDF сталася невідома помилка.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF створено</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Файл PDF успішно створено.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Відкрити файл чи папку, що його містить?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exporting to PDF...</source>
        <translation>Експорт у PDF...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Параметри сторінки</translation>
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
        <translation>Власне</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верхнє</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліве</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праве</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Нижнє</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюйми</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Міліметри</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Розмір сторінки:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Орієнтація:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Одиниці:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Друк у файл (PDF)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Розбирати за копіями</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>У зворотному порядку</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Розташування:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Вихідний файл:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копії:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>По довгому краю (книжкова)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>По короткому краю (альбомна)</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Двосторонній друк:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Діапазон друку</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Друкувати все</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Діапазон сторінок:</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Приклад: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Поточна сторінка</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Виділені рядки</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Лише виділене:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Параметри CSV</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Заголовки:</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Заголовки рядків</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Заголовки стовпців</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Мітки:</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Мітки рядків</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Мітки стовпців</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Лінії сітки:</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Лінії сітки рядків</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Лінії сітки стовпців</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>По центру сторінки:</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикалі</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонталі</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Інше:</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Номери сторінок</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>По рядках</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>По стовпцях</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Порядок сторінок:</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Зберегти файл PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Файли PDF (*.pdf);;Усі файли (*)</translation>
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
        <translation>Не вдалося запустити процес Python: </translation>
    </message>
    <message>
        <source>Install Python 3 or put it on PATH, then close this tab and start the console again.
</source>
        <translation>Встановіть Python 3 або додайте його до PATH, потім закрийте цю вкладку й запустіть консоль знову.
</translation>
    </message>
    <message>
        <source>Python process exited.
</source>
        <translation>Процес Python завершився.
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копіювати весь вивід</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистити історію команд</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копіювати історію команд</translation>
    </message>
    <message>
        <source>Save Output to File...</source>
        <translation>Зберегти вивід у файл...</translation>
    </message>
    <message>
        <source>Save Output</source>
        <translation>Зберегти вивід</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>Unable to save output to %1.</source>
        <translation>Не вдалося зберегти вивід у %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(empty table)</source>
        <translation>(порожня таблиця)</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Не вибрано файл для стовпця A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Не вибрано стовпець для A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Не вибрано файл для стовпця B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Не вибрано стовпець для B.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Виберіть принаймні два файли для об&apos;єднання.</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Для об&apos;єднання потрібні принаймні два дійсні файли.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Ця конфігурація об&apos;єднання не дала жодного рядка.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Не вдалося прочитати %1</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Не вдалося записати результат об&apos;єднання: %1</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Не вдалося створити файл результату об&apos;єднання: %1</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Не вдалося завершити файл результату об&apos;єднання: %1</translation>
    </message>
    <message>
        <source>The quoted column name is incomplete.</source>
        <translation>Назва стовпця в лапках неповна.</translation>
    </message>
    <message>
        <source>Could not parse &quot;%1&quot; as a cell, row, or column.</source>
        <translation>Не вдалося розпізнати «%1» як клітинку, рядок або стовпець.</translation>
    </message>
    <message>
        <source>The range is incomplete.</source>
        <translation>Діапазон неповний.</translation>
    </message>
    <message>
        <source>Use a quoted column name by itself or with one row number.</source>
        <translation>Використовуйте назву стовпця в лапках окремо або з одним номером рядка.</translation>
    </message>
    <message>
        <source>Use a row number with quoted column name &quot;%1&quot;.</source>
        <translation>Використовуйте номер рядка з назвою стовпця в лапках «%1».</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; is duplicated.</source>
        <translation>Назва стовпця «%1» повторюється.</translation>
    </message>
    <message>
        <source>Column name &quot;%1&quot; was not found.</source>
        <translation>Назву стовпця «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Row %1 is not valid.</source>
        <translation>Рядок %1 недійсний.</translation>
    </message>
    <message>
        <source>That column is not valid.</source>
        <translation>Цей стовпець недійсний.</translation>
    </message>
    <message>
        <source>Column %1 is not valid.</source>
        <translation>Стовпець %1 недійсний.</translation>
    </message>
    <message>
        <source>A lone infinity token needs a finite start.</source>
        <translation>Окремий знак нескінченності потребує скінченного початку.</translation>
    </message>
    <message>
        <source>A range needs a finite start.</source>
        <translation>Діапазон потребує скінченного початку.</translation>
    </message>
    <message>
        <source>Row-to-column ranges are not supported.</source>
        <translation>Діапазони від рядка до стовпця не підтримуються.</translation>
    </message>
    <message>
        <source>That range is not supported.</source>
        <translation>Цей діапазон не підтримується.</translation>
    </message>
    <message>
        <source>Use one row range and one column range.</source>
        <translation>Використовуйте один діапазон рядків і один діапазон стовпців.</translation>
    </message>
    <message>
        <source>No table is active.</source>
        <translation>Немає активної таблиці.</translation>
    </message>
    <message>
        <source>Enter a range.</source>
        <translation>Введіть діапазон.</translation>
    </message>
    <message>
        <source>There is an empty range between commas.</source>
        <translation>Між комами є порожній діапазон.</translation>
    </message>
    <message>
        <source>Use one cell, row, or column, or two of them separated by a space or &apos;-&apos;.</source>
        <translation>Використовуйте одну клітинку, рядок чи стовпець або два з них, розділені пробілом чи &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Invalid range &quot;%1&quot;: %2</source>
        <translation>Недійсний діапазон «%1»: %2</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Клітинка %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Row %1, Columns %2</source>
        <translation>Рядок %1, стовпці %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Rows %1, Column %2</source>
        <translation>Рядки %1, стовпець %2</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Рядки %1</translation>
    </message>
    <message>
        <source>Rows %1, Columns %2</source>
        <translation>Рядки %1, стовпці %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Стовпці %1</translation>
    </message>
    <message>
        <source>Cell changes canceled.</source>
        <translation>Зміни клітинок скасовано.</translation>
    </message>
    <message>
        <source>The set_cells payload must be an array.</source>
        <translation>Дані set_cells мають бути масивом.</translation>
    </message>
    <message>
        <source>The set_cells array must contain objects.</source>
        <translation>Масив set_cells має містити об&apos;єкти.</translation>
    </message>
    <message>
        <source>Each set_cells entry must contain valid row and col values.</source>
        <translation>Кожен запис set_cells має містити дійсні значення row і col.</translation>
    </message>
    <message>
        <source>The set_cells payload cannot contain duplicate coordinates.</source>
        <translation>Дані set_cells не можуть містити повторюваних координат.</translation>
    </message>
    <message>
        <source>Invalid script range coordinates.</source>
        <translation>Недійсні координати діапазону скрипту.</translation>
    </message>
    <message>
        <source>Invalid script filter type.</source>
        <translation>Недійсний тип фільтра скрипту.</translation>
    </message>
    <message>
        <source>Script filters require row or column ranges.</source>
        <translation>Фільтри скрипту потребують діапазонів рядків або стовпців.</translation>
    </message>
    <message>
        <source>Missing range object.</source>
        <translation>Відсутній об&apos;єкт діапазону.</translation>
    </message>
    <message>
        <source>Invalid script range.</source>
        <translation>Недійсний діапазон скрипту.</translation>
    </message>
    <message>
        <source>Missing script range.</source>
        <translation>Відсутній діапазон скрипту.</translation>
    </message>
    <message>
        <source>Invalid script range type.</source>
        <translation>Недійсний тип діапазону скрипту.</translation>
    </message>
    <message>
        <source>A macro recording is already in progress.</source>
        <translation>Запис макросу вже триває.</translation>
    </message>
    <message>
        <source>No macro recording is in progress.</source>
        <translation>Запис макросу не виконується.</translation>
    </message>
    <message>
        <source>Could not migrate configuration file: %1</source>
        <translation>Не вдалося перенести файл конфігурації: %1</translation>
    </message>
    <message>
        <source>Configuration Migration</source>
        <translation>Перенесення конфігурації</translation>
    </message>
    <message>
        <source>An unfinished configuration migration no longer matched the configuration files. It was set aside in %1, and the files were left as they are.

%2</source>
        <translation>Незавершене перенесення конфігурації більше не відповідало файлам конфігурації. Його відкладено в %1, а файли залишено як є.

%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>%1 It was set aside as %2, and the program starts with the defaults of that file.</source>
        <translation>%1 Його відкладено як %2, і програма запускається з типовими значеннями цього файлу.</translation>
    </message>
    <message>
        <source>Configuration migration could not finish. Your original files have been preserved.

%1</source>
        <translation>Не вдалося завершити перенесення конфігурації. Ваші початкові файли збережено.

%1</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>Назва не може бути порожньою.</translation>
    </message>
    <message>
        <source>An item named &quot;%1&quot; already exists.</source>
        <translation>Елемент з назвою «%1» уже існує.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Не вдалося відкласти нечитабельний файл «%1»: %2</translation>
    </message>
    <message>
        <source>The application config folder could not be created.</source>
        <translation>Не вдалося створити папку конфігурації програми.</translation>
    </message>
    <message>
        <source>The unreadable file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Нечитабельний файл «%1» збережено як «%2».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» не є звичайним файлом.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без назви</translation>
    </message>
    <message>
        <source>Enter a SQL WHERE condition.</source>
        <translation>Введіть SQL-умову WHERE.</translation>
    </message>
    <message>
        <source>%1 requires exactly one argument at character %2.</source>
        <translation>%1 потребує рівно одного аргументу (символ %2).</translation>
    </message>
    <message>
        <source>%1 requires exactly %2 arguments at character %3.</source>
        <translation>%1 потребує рівно %2 аргументів (символ %3).</translation>
    </message>
    <message>
        <source>%1 requires at least %2 arguments at character %3.</source>
        <translation>%1 потребує щонайменше %2 аргументів (символ %3).</translation>
    </message>
    <message>
        <source>%1 requires %2 to %3 arguments at character %4.</source>
        <translation>%1 потребує від %2 до %3 аргументів (символ %4).</translation>
    </message>
    <message>
        <source>The condition is too long: it can have at most %1 terms and operators.</source>
        <translation>Умова задовга: вона може мати щонайбільше %1 членів та операторів.</translation>
    </message>
    <message>
        <source>Unexpected token &apos;%1&apos; at character %2.</source>
        <translation>Неочікувана лексема «%1» (символ %2).</translation>
    </message>
    <message>
        <source>Condition nested too deeply at character %1.</source>
        <translation>Умова має завелику вкладеність (символ %1).</translation>
    </message>
    <message>
        <source>Expected NULL after IS at character %1.</source>
        <translation>Після IS очікується NULL (символ %1).</translation>
    </message>
    <message>
        <source>Expected AND in BETWEEN expression at character %1.</source>
        <translation>У виразі BETWEEN очікується AND (символ %1).</translation>
    </message>
    <message>
        <source>Expected &apos;(&apos; after IN at character %1.</source>
        <translation>Після IN очікується &apos;(&apos; (символ %1).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after IN list at character %1.</source>
        <translation>Після списку IN очікується &apos;)&apos; (символ %1).</translation>
    </message>
    <message>
        <source>Unsupported operator &apos;%1&apos; at character %2.</source>
        <translation>Непідтримуваний оператор «%1» (символ %2).</translation>
    </message>
    <message>
        <source>Unsupported function &apos;%1&apos; at character %2.</source>
        <translation>Непідтримувана функція «%1» (символ %2).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; after %1 arguments at character %2.</source>
        <translation>Після аргументів %1 очікується &apos;)&apos; (символ %2).</translation>
    </message>
    <message>
        <source>Expected &apos;)&apos; at character %1.</source>
        <translation>Очікується &apos;)&apos; (символ %1).</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos; at character %2.</source>
        <translation>Недійсне число «%1» (символ %2).</translation>
    </message>
    <message>
        <source>Expected a value, column name, or expression at character %1.</source>
        <translation>Очікується значення, назва стовпця або вираз (символ %1).</translation>
    </message>
    <message>
        <source>Column name &apos;%1&apos; is ambiguous. Use a unique header name.</source>
        <translation>Назва стовпця «%1» неоднозначна. Використовуйте унікальну назву заголовка.</translation>
    </message>
    <message>
        <source>Unknown column &apos;%1&apos;. Column names come from the last header row.</source>
        <translation>Невідомий стовпець «%1». Назви стовпців беруться з останнього рядка заголовка.</translation>
    </message>
    <message>
        <source>Unterminated string literal at character %1.</source>
        <translation>Незавершений рядковий літерал (символ %1).</translation>
    </message>
    <message>
        <source>Unterminated quoted identifier at character %1.</source>
        <translation>Незавершений ідентифікатор у лапках (символ %1).</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos; at character %2.</source>
        <translation>Неочікуваний символ «%1» (символ %2).</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Computing
histogram...</source>
        <translation>Обчислення
гістограми...</translation>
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
        <translation>Заголовок знімка відновлення завеликий.</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Операцію відновлення скасовано.</translation>
    </message>
    <message>
        <source>The recovery snapshot is damaged or uses an unsupported format.</source>
        <translation>Знімок відновлення пошкоджено або він має непідтримуваний формат.</translation>
    </message>
    <message>
        <source>The recovery file could not be written completely.</source>
        <translation>Не вдалося повністю записати файл відновлення.</translation>
    </message>
    <message>
        <source>Recovery file &quot;%1&quot;: %2</source>
        <translation>Файл відновлення «%1»: %2</translation>
    </message>
    <message>
        <source>Could not lock the recovery file for writing: %1</source>
        <translation>Не вдалося заблокувати файл відновлення для запису: %1</translation>
    </message>
    <message>
        <source>Could not replace the file: %1</source>
        <translation>Не вдалося замінити файл: %1</translation>
    </message>
    <message>
        <source>Could not open the file for writing: %1</source>
        <translation>Не вдалося відкрити файл для запису: %1</translation>
    </message>
    <message>
        <source>Could not delete recovery file: %1</source>
        <translation>Не вдалося видалити файл відновлення: %1</translation>
    </message>
    <message>
        <source>The recovery file list contains an invalid location.</source>
        <translation>Список файлів відновлення містить недійсне розташування.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостатньо пам&apos;яті.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains an invalid file location.</source>
        <translation>Знімок відновлення містить недійсне розташування файлу.</translation>
    </message>
    <message>
        <source>The recovery file list could not be read.</source>
        <translation>Не вдалося прочитати список файлів відновлення.</translation>
    </message>
    <message>
        <source>The recovery folder could not be created.</source>
        <translation>Не вдалося створити папку відновлення.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table data.</source>
        <translation>Знімок відновлення містить недійсні дані таблиці.</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The recovery operation could not be completed.</source>
        <translation>Не вдалося завершити операцію відновлення.</translation>
    </message>
    <message>
        <source>A recovery operation is already in progress.</source>
        <translation>Операція відновлення вже виконується.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Вікно відновлення</translation>
    </message>
    <message>
        <source>The copy of this unsaved document is missing. It cannot be restored.</source>
        <translation>Копія цього незбереженого документа відсутня. Його неможливо відновити.</translation>
    </message>
    <message>
        <source>The Recovery Window startup preference could not be saved.</source>
        <translation>Не вдалося зберегти параметр запуску вікна відновлення.</translation>
    </message>
    <message>
        <source>The recovered document could not be opened.</source>
        <translation>Не вдалося відкрити відновлений документ.</translation>
    </message>
    <message>
        <source>Recovering document...</source>
        <translation>Відновлення документа...</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Закрийте %1, перш ніж замінювати його.</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Автозбереження знімка відновлення</translation>
    </message>
    <message>
        <source>Recovery operation canceled.</source>
        <translation>Операцію відновлення скасовано.</translation>
    </message>
    <message>
        <source>Preserving recovery source...</source>
        <translation>Збереження джерела відновлення...</translation>
    </message>
    <message>
        <source>The file was saved, but its recovery snapshot could not be updated.

%1</source>
        <translation>Файл збережено, але його знімок відновлення не вдалося оновити.

%1</translation>
    </message>
    <message>
        <source>Moving recovery files...</source>
        <translation>Переміщення файлів відновлення...</translation>
    </message>
    <message>
        <source>Saving recovery snapshot...</source>
        <translation>Збереження знімка відновлення...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The source data could not be loaded.</source>
        <translation>Не вдалося завантажити вихідні дані.</translation>
    </message>
    <message>
        <source>The source data has changed since this recovery snapshot was created. The recovery files have been retained.</source>
        <translation>Вихідні дані змінилися після створення цього знімка відновлення. Файли відновлення збережено.</translation>
    </message>
    <message>
        <source>The recovery snapshot contains invalid table dimensions.</source>
        <translation>Знімок відновлення містить недійсні розміри таблиці.</translation>
    </message>
</context>
<context>
    <name>RecoveryWindow</name>
    <message>
        <source>This file is open with unsaved changes. Close it before applying a recovery decision.</source>
        <translation>Цей файл відкрито з незбереженими змінами. Закрийте його, перш ніж застосовувати рішення щодо відновлення.</translation>
    </message>
    <message>
        <source>Recovery Window</source>
        <translation>Вікно відновлення</translation>
    </message>
    <message>
        <source>No recovery snapshots were found.</source>
        <translation>Знімків відновлення не знайдено.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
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
        <translation>Час знімка</translation>
    </message>
    <message>
        <source>For checked files:</source>
        <translation>Для позначених файлів:</translation>
    </message>
    <message>
        <source>Keep the recovered version only. Delete the last saved file.</source>
        <translation>Залишити лише відновлену версію. Видалити останній збережений файл.</translation>
    </message>
    <message>
        <source>Keep the last saved version only. Delete its recovery snapshot.</source>
        <translation>Залишити лише останню збережену версію. Видалити її знімок відновлення.</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the recovered version.</source>
        <translation>Залишити обидві версії. Використати початкове ім&apos;я для відновленої версії.</translation>
    </message>
    <message>
        <source>The last saved version will be appended with &quot;before_recovery&quot;.</source>
        <translation>До імені останньої збереженої версії буде додано «before_recovery».</translation>
    </message>
    <message>
        <source>Keep both versions. Use the original name for the last saved version.</source>
        <translation>Залишити обидві версії. Використати початкове ім&apos;я для останньої збереженої версії.</translation>
    </message>
    <message>
        <source>The recovered version will be appended with &quot;recovered&quot;.</source>
        <translation>До імені відновленої версії буде додано «recovered».</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Відкрити:</translation>
    </message>
    <message>
        <source>Recovered files</source>
        <translation>Відновлені файли</translation>
    </message>
    <message>
        <source>Last saved files</source>
        <translation>Останні збережені файли</translation>
    </message>
    <message>
        <source>For checked unsaved documents:</source>
        <translation>Для позначених незбережених документів:</translation>
    </message>
    <message>
        <source>Open in an unsaved table.</source>
        <translation>Відкрити в незбереженій таблиці.</translation>
    </message>
    <message>
        <source>Discard.</source>
        <translation>Відкинути.</translation>
    </message>
    <message>
        <source>Show this window at startup when applicable.</source>
        <translation>Показувати це вікно під час запуску, коли це доречно.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>The original file is missing. Its recovery data is still available.</source>
        <translation>Початковий файл відсутній. Його дані відновлення досі доступні.</translation>
    </message>
    <message>
        <source>(unsaved document)</source>
        <translation>(незбережений документ)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>Zelbrix closed improperly and the following recovery snapshots were found. How would you like to handle them?</source>
        <translation>Zelbrix було закрито некоректно, і знайдено наведені нижче знімки відновлення. Що з ними зробити?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This will delete the recovery files for these documents. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Буде видалено файли відновлення цих документів. Ви впевнені?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>This will delete the last saved versions of these files and replace them with their recovered versions. Are you sure?&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Буде видалено останні збережені версії цих файлів і замінено їх відновленими версіями. Ви впевнені?&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>These files have multiple pending snapshots. Their recovered versions will be saved as separate files and the originals will be kept.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Ці файли мають кілька знімків в очікуванні. Їхні відновлені версії буде збережено як окремі файли, а початкові файли залишаться.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Replace Saved Versions</source>
        <translation>Замінити збережені версії</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Видалити файли відновлення</translation>
    </message>
    <message>
        <source>Applied to %1 of %2 selected items.</source>
        <translation>Застосовано до %1 з %2 вибраних елементів.</translation>
    </message>
    <message>
        <source>Recovery was canceled.</source>
        <translation>Відновлення скасовано.</translation>
    </message>
    <message>
        <source>Hover over a file name for details.</source>
        <translation>Наведіть вказівник на ім&apos;я файлу, щоб побачити подробиці.</translation>
    </message>
    <message>
        <source>Close %1 before replacing it.</source>
        <translation>Закрийте %1, перш ніж замінювати його.</translation>
    </message>
    <message>
        <source>The file could not be closed for recovery.</source>
        <translation>Не вдалося закрити файл для відновлення.</translation>
    </message>
    <message>
        <source>The destination already exists: %1</source>
        <translation>Місце призначення вже існує: %1</translation>
    </message>
    <message>
        <source>Could not preserve the last saved file: %1</source>
        <translation>Не вдалося зберегти останній збережений файл: %1</translation>
    </message>
    <message>
        <source>Could not save the recovered file: %1</source>
        <translation>Не вдалося зберегти відновлений файл: %1</translation>
    </message>
    <message>
        <source>The recovered file was saved, but the previous version could not be deleted: %1</source>
        <translation>Відновлений файл збережено, але попередню версію не вдалося видалити: %1</translation>
    </message>
    <message>
        <source>Deleting recovery files...</source>
        <translation>Видалення файлів відновлення...</translation>
    </message>
    <message>
        <source>Recovering file...</source>
        <translation>Відновлення файлу...</translation>
    </message>
</context>
<context>
    <name>RegularFileRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB.</source>
        <translation>«%1» більший за %2 МіБ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Не вдалося прочитати «%1».</translation>
    </message>
</context>
<context>
    <name>ScratchFolder</name>
    <message>
        <source>The temporary folder is not available.</source>
        <translation>Тимчасова папка недоступна.</translation>
    </message>
    <message>
        <source>The temporary folder &apos;%1&apos; could not be locked.</source>
        <translation>Не вдалося заблокувати тимчасову папку «%1».</translation>
    </message>
</context>
<context>
    <name>ScriptedLauncherController</name>
    <message>
        <source>Enter a value.</source>
        <translation>Введіть значення.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer.</source>
        <translation>«%1» не є дійсним цілим числом.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>«%1» не є дійсним числом.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid cell location.</source>
        <translation>«%1» не є дійсним розташуванням клітинки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid range.</source>
        <translation>«%1» не є дійсним діапазоном.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column name.</source>
        <translation>«%1» не є дійсною назвою стовпця.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid row number.</source>
        <translation>«%1» не є дійсним номером рядка.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column letter.</source>
        <translation>«%1» не є дійсною літерою стовпця.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid column number.</source>
        <translation>«%1» не є дійсним номером стовпця.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid.</source>
        <translation>«%1» недійсне.</translation>
    </message>
    <message>
        <source>The custom query validator failed.</source>
        <translation>Помилка власного перевіряльника запиту.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Помилка перевірки</translation>
    </message>
    <message>
        <source>The value does not meet the required criteria.</source>
        <translation>Значення не відповідає потрібним умовам.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Недійсне введення</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Недійсне ціле число</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Недійсне число</translation>
    </message>
</context>
<context>
    <name>ScriptsPlugin</name>
    <message>
        <source>Script Manager</source>
        <translation>Диспетчер скриптів</translation>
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
        <translation>Автодобір</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Без автодобору</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Без урахування регістру</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Визначати</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Не визначати</translation>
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
        <translation>Закріплено</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Не закріплено</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Підсвічено</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Не підсвічено</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Don&apos;t Ignore</source>
        <translation>Не ігнорувати</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Зберігаються</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Не зберігаються</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Затінено</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Не затінено</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показано</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Приховано</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Прив&apos;язувати</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Не прив&apos;язувати</translation>
    </message>
    <message>
        <source>Suppress</source>
        <translation>Приховувати</translation>
    </message>
    <message>
        <source>Don&apos;t Suppress</source>
        <translation>Не приховувати</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронізувати</translation>
    </message>
    <message>
        <source>Don&apos;t Sync</source>
        <translation>Не синхронізувати</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записувати</translation>
    </message>
    <message>
        <source>Don’t Write</source>
        <translation>Не записувати</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодування</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт розбору</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Кінець рядка</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записувати BOM</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Зберігати з кінцевими роздільниками</translation>
    </message>
    <message>
        <source>Ignore Table Transpose When Saving</source>
        <translation>Ігнорувати транспонування таблиці під час збереження</translation>
    </message>
    <message>
        <source>BOM Policy for Existing Unicode Files</source>
        <translation>Політика BOM для наявних файлів Юнікоду</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-8 Files</source>
        <translation>Політика BOM для нових файлів UTF-8</translation>
    </message>
    <message>
        <source>BOM Policy for New UTF-16 and UTF-32 Files</source>
        <translation>Політика BOM для нових файлів UTF-16 і UTF-32</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Поведінка в разі зовнішньої зміни файлу</translation>
    </message>
    <message>
        <source>External Text Editor</source>
        <translation>Зовнішній текстовий редактор</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Зберігати після кожної зміни</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Видаляти зайві рядки/стовпці під час збереження файлу</translation>
    </message>
    <message>
        <source>Auto-Save Recovery Snapshot</source>
        <translation>Автозбереження знімка відновлення</translation>
    </message>
    <message>
        <source>Auto-Suggest When Editing</source>
        <translation>Автопідказки під час редагування</translation>
    </message>
    <message>
        <source>File Handling Mode</source>
        <translation>Режим роботи з файлами</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Зберігати сортування й фільтри під час оновлення файлу</translation>
    </message>
    <message>
        <source>Let Cell Editor Panel Consume Navigation Keystrokes</source>
        <translation>Панель редактора клітинок обробляє клавіші навігації</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Сортування з урахуванням регістру</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Порядок дати</translation>
    </message>
    <message>
        <source>UUID Type</source>
        <translation>Тип UUID</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показувати панель вкладок</translation>
    </message>
    <message>
        <source>Show Side Bar</source>
        <translation>Показувати бічну панель</translation>
    </message>
    <message>
        <source>Show Utilities Panel</source>
        <translation>Показувати панель утиліт</translation>
    </message>
    <message>
        <source>Show Text Editor Panel</source>
        <translation>Показувати панель текстового редактора</translation>
    </message>
    <message>
        <source>Show Data Analysis Panel</source>
        <translation>Показувати панель аналізу даних</translation>
    </message>
    <message>
        <source>Show Console Panel</source>
        <translation>Показувати панель консолі</translation>
    </message>
    <message>
        <source>Show Cell Editor Panel</source>
        <translation>Показувати панель редактора клітинок</translation>
    </message>
    <message>
        <source>Show Side Bar Open Files</source>
        <translation>Показувати відкриті файли на бічній панелі</translation>
    </message>
    <message>
        <source>Show Side Bar Folders</source>
        <translation>Показувати папки на бічній панелі</translation>
    </message>
    <message>
        <source>Text Editor Panel Placement</source>
        <translation>Розташування панелі текстового редактора</translation>
    </message>
    <message>
        <source>Data Analysis Panel Placement</source>
        <translation>Розташування панелі аналізу даних</translation>
    </message>
    <message>
        <source>Console Panel Placement</source>
        <translation>Розташування панелі консолі</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Прив&apos;язка до рядка після прокручування</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Прив&apos;язка до стовпця після прокручування</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Show White Space</source>
        <translation>Показувати пробіли</translation>
    </message>
    <message>
        <source>Preserve Editor State Between Sessions</source>
        <translation>Зберігати стан редактора між сеансами</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Мінімальна кількість рядків таблиці</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Мінімальна кількість стовпців таблиці</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Кількість резервних рядків</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Кількість резервних стовпців</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Типова висота рядка</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Типова ширина стовпця</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Автодобір висоти рядків</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Автодобір ширини стовпців</translation>
    </message>
    <message>
        <source>Minimum Row Height for Auto-Fit</source>
        <translation>Мінімальна висота рядка для автодобору</translation>
    </message>
    <message>
        <source>Minimum Column Width for Auto-Fit</source>
        <translation>Мінімальна ширина стовпця для автодобору</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Максимальна висота рядка для автодобору</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Максимальна ширина стовпця для автодобору</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Затіняти кожен другий рядок</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Затіняти кожен другий стовпець</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Підсвічувати рядок основної виділеної клітинки</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Підсвічувати стовпець основної виділеної клітинки</translation>
    </message>
    <message>
        <source>Fade Outside of Data Region</source>
        <translation>Затемнювати поза областю даних</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Показувати мітки стовпців</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Показувати мітки рядків</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Індекс першого рядка</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Індекс першого стовпця</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Позначати стовпці літерами</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Кількість рядків заголовка</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Кількість стовпців заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Підсвічувати рядки заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Підсвічувати стовпці заголовка</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Закріпити рядки заголовка</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Закріпити стовпці заголовка</translation>
    </message>
    <message>
        <source>Sync Panes</source>
        <translation>Синхронізувати області</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Default Light Theme</source>
        <translation>Типова світла тема</translation>
    </message>
    <message>
        <source>Default Dark Theme</source>
        <translation>Типова темна тема</translation>
    </message>
    <message>
        <source>Table Font</source>
        <translation>Шрифт таблиці</translation>
    </message>
    <message>
        <source>Table Font Size</source>
        <translation>Розмір шрифту таблиці</translation>
    </message>
    <message>
        <source>Text Editor Font</source>
        <translation>Шрифт текстового редактора</translation>
    </message>
    <message>
        <source>Text Editor Font Size</source>
        <translation>Розмір шрифту текстового редактора</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Пошукова система</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Онлайн-карта</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Увімкнути перевірку оновлень</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Визначати тип імпортованого файлу під час відкриття</translation>
    </message>
    <message>
        <source>Suppress Auto-Fit Warnings</source>
        <translation>Приховувати попередження автодобору</translation>
    </message>
    <message>
        <source>Undo History Memory Limit (MiB)</source>
        <translation>Обмеження пам&apos;яті для історії скасування (МіБ)</translation>
    </message>
</context>
<context>
    <name>SettingsManagerWidget</name>
    <message>
        <source>Month Day Year</source>
        <translation>Місяць день рік</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День місяць рік</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Рік місяць день</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Зберігати стан BOM</translation>
    </message>
    <message>
        <source>Always write</source>
        <translation>Завжди записувати</translation>
    </message>
    <message>
        <source>Never write</source>
        <translation>Ніколи не записувати</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редагування</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим лише для читання</translation>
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
        <translation>Роздільник записів (Record Separator)</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записувати BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записувати BOM</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Десяткова крапка (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Десяткова кома (1.234,56)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Закріплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Окремо</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Оновлювати автоматично.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Запитувати, що робити.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ігнорувати (нічого не робити).</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Випадковий (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядкований за часом (v7)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Глобальні параметри</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Глобальні параметри одразу застосовуються до всіх файлів.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Типові параметри таблиці</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Типові параметри таблиці застосовуються лише до щойно відкритих файлів.&lt;br&gt;Щоб змінити параметри поточного файлу, скористайтеся панеллю властивостей файлу.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Відновити типові параметри</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Restore the default values of all settings?</source>
        <translation>Відновити типові значення всіх параметрів?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>ShortcutCaptureDialog</name>
    <message>
        <source>Add Shortcut</source>
        <translation>Додати сполучення клавіш</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Змінити сполучення клавіш</translation>
    </message>
    <message>
        <source>Press the shortcut you want, then click Save.</source>
        <translation>Натисніть потрібне сполучення клавіш, потім натисніть «Зберегти».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>ShortcutKeys</name>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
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
        <translation>Додати альтернативне сполучення клавіш</translation>
    </message>
    <message>
        <source>Click to record this shortcut</source>
        <translation>Клацніть, щоб записати це сполучення клавіш</translation>
    </message>
    <message>
        <source>Edit this shortcut</source>
        <translation>Змінити це сполучення клавіш</translation>
    </message>
    <message>
        <source>Delete this shortcut</source>
        <translation>Видалити це сполучення клавіш</translation>
    </message>
</context>
<context>
    <name>ShortcutsManagerWidget</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Edit by clicking on a shortcut. Add more with the &quot;+&quot; button. Delete with &quot;x&quot;.</source>
        <translation>Щоб змінити сполучення клавіш, клацніть його. Додайте нові кнопкою «+». Видаляйте кнопкою «x».</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Відновити типові сполучення клавіш</translation>
    </message>
    <message>
        <source>No conflicts</source>
        <translation>Немає конфліктів</translation>
    </message>
    <message>
        <source>Showing Conflicts (%1)</source>
        <translation>Показано конфлікти (%1)</translation>
    </message>
    <message>
        <source>Show Conflicts (%1)</source>
        <translation>Показати конфлікти (%1)</translation>
    </message>
    <message>
        <source>Show only commands with shortcut conflicts.</source>
        <translation>Показувати лише команди з конфліктами сполучень клавіш.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found. Click to return to the full shortcuts list.</source>
        <translation>Конфліктів сполучень клавіш не знайдено. Клацніть, щоб повернутися до повного списку сполучень клавіш.</translation>
    </message>
    <message>
        <source>No shortcut conflicts found.</source>
        <translation>Конфліктів сполучень клавіш не знайдено.</translation>
    </message>
    <message>
        <source>Not a valid shortcut: %1</source>
        <translation>Недійсне сполучення клавіш: %1</translation>
    </message>
    <message>
        <source>Restore the default shortcuts of all commands?</source>
        <translation>Відновити типові сполучення клавіш для всіх команд?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>The following shortcuts appear on multiple commands.</source>
        <translation>Наведені нижче сполучення клавіш призначено кільком командам.</translation>
    </message>
    <message>
        <source>If left unresolved, these shortcuts won&apos;t work on any of the commands.</source>
        <translation>Якщо конфлікт не усунути, ці сполучення клавіш не працюватимуть для жодної з команд.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Would you like to close anyway or stay and fix them?</source>
        <translation>&lt;br&gt;Все одно закрити чи залишитися й виправити їх?</translation>
    </message>
    <message>
        <source>&amp;Stay and Fix</source>
        <translation>&amp;Залишитися й виправити</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Close All Other Files</source>
        <translation>Закрити всі інші файли</translation>
    </message>
    <message>
        <source>Close All Files Above</source>
        <translation>Закрити всі файли вище</translation>
    </message>
    <message>
        <source>Close All Files Below</source>
        <translation>Закрити всі файли нижче</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Перейменувати папку</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Створити файл</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Reveal Folder in File System</source>
        <translation>Показати папку у файловій системі</translation>
    </message>
    <message>
        <source>Open Terminal to Folder</source>
        <translation>Відкрити термінал у папці</translation>
    </message>
    <message>
        <source>Remove Folder from Side Bar</source>
        <translation>Вилучити папку з бічної панелі</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Приховати бічну панель</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Відкриті файли</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Приховати відкриті файли</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Показати відкриті файли</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Приховати папки</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Показати папки</translation>
    </message>
</context>
<context>
    <name>SplitFileExecutor</name>
    <message>
        <source>No source table to split.</source>
        <translation>Немає вихідної таблиці для розділення.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Не вказано вихідну папку.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Не вдалося створити вихідну папку: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Розділення не створило жодного вихідного файлу.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Не вдалося записати файл розділення: %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Розділення скасовано.</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Порожні)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Non-Numeric</source>
        <translation>Нечислові</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>Split File - %1</source>
        <translation>Розділення файлу — %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Вибрати стовпець</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Введіть назву стовпця:</translation>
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
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Немає)</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Приклад: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 мається на увазі, якщо не вказано явно.</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Space)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(У круглих дужках)</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Рівні частини</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Діапазони</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Розділювачі</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Кількість файлів</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Рядків на файл</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Стовпців на файл</translation>
    </message>
    <message>
        <source>Column to Evaluate:</source>
        <translation>Стовпець для оцінювання:</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Вибрати...</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Групувати за:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Starting Letter</source>
        <translation>Початкова літера</translation>
    </message>
    <message>
        <source>Numerical Value</source>
        <translation>Числове значення</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Щоразу, коли змінюється</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Поєднувати записи з однаковим значенням</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Задати явно (розділяти пробілом або комою)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Кількість літер на групу</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Кількість частин</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Початкові рядки (розділяти пробілом або комою):</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Використати виділені рядки</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Початкові стовпці (розділяти пробілом або комою):</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Використати виділені стовпці</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Умови</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Порожні рядки</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Стовпець:</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Містить</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Подальша дія</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Відкрити файли після розділення</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Папка збереження</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Імена файлів</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Пронумеровані</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>За індексами рядків/стовпців</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>За групою</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>По рядках</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>По стовпцях</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Куди додати текст</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Розділювач:</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Параметри файлу</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Успадкувати параметри початкового файлу</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Кількість частин за рядками</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Кількість частин за стовпцями</translation>
    </message>
    <message>
        <source>This Dimension</source>
        <translation>Цей вимір</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Недійсні параметри розділення</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Ваші параметри розділення недійсні; якщо продовжити, для %1 не буде створено жодних частин.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... і ще %1</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Наведені нижче файли вже існують:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Перезаписати його</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Перезаписати їх</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Додати номер</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Помилка розділення</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Немає доступної вихідної таблиці.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Не вдалося виконати розділення.</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Розділення не створило жодного вихідного файлу.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Розділення файлу...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
</context>
<context>
    <name>SqlFilterEditorWidget</name>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Saved Filters</source>
        <translation>Збережені фільтри</translation>
    </message>
    <message>
        <source>Overwrite Saved Filter</source>
        <translation>Перезаписати збережений фільтр</translation>
    </message>
    <message>
        <source>A filter named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Фільтр з назвою «%1» уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>The filter could not be renamed.</source>
        <translation>Не вдалося перейменувати фільтр.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Go to Filter:</source>
        <translation>Перейти до фільтра:</translation>
    </message>
    <message>
        <source>No saved filters</source>
        <translation>Немає збережених фільтрів</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без назви</translation>
    </message>
    <message>
        <source>New SQL Filter</source>
        <translation>Новий SQL-фільтр</translation>
    </message>
    <message>
        <source>SQL Filter Command:</source>
        <translation>Команда SQL-фільтра:</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Незбережені зміни</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Зберегти зміни перед закриттям?</translation>
    </message>
    <message>
        <source>The filter could not be saved.</source>
        <translation>Не вдалося зберегти фільтр.</translation>
    </message>
    <message>
        <source>Filter saved.</source>
        <translation>Фільтр збережено.</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Не вдалося перезавантажити файл.</translation>
    </message>
    <message>
        <source>New Filter</source>
        <translation>Новий фільтр</translation>
    </message>
    <message>
        <source>Show All Filters</source>
        <translation>Показати всі фільтри</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Застосувати фільтр</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Зберегти фільтр</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрити вкладку</translation>
    </message>
</context>
<context>
    <name>SqlQueryEditorWidget</name>
    <message>
        <source>New SQL Query</source>
        <translation>Новий SQL-запит</translation>
    </message>
    <message>
        <source>SELECT * FROM csv;</source>
        <translation>SELECT * FROM csv;</translation>
    </message>
    <message>
        <source>SQL Query Command:</source>
        <translation>Команда SQL-запиту:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Виконати запит</translation>
    </message>
    <message>
        <source>Save Query</source>
        <translation>Зберегти запит</translation>
    </message>
    <message>
        <source>Insert into query</source>
        <translation>Вставити в запит</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Закрити файл</translation>
    </message>
    <message>
        <source>Tables and columns</source>
        <translation>Таблиці й стовпці</translation>
    </message>
    <message>
        <source>Saved Queries</source>
        <translation>Збережені запити</translation>
    </message>
    <message>
        <source>New Query</source>
        <translation>Новий запит</translation>
    </message>
    <message>
        <source>Show All Queries</source>
        <translation>Показати всі запити</translation>
    </message>
    <message>
        <source>Overwrite Saved Query</source>
        <translation>Перезаписати збережений запит</translation>
    </message>
    <message>
        <source>A query named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Запит з назвою «%1» уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>The query could not be saved.</source>
        <translation>Не вдалося зберегти запит.</translation>
    </message>
    <message>
        <source>Query saved.</source>
        <translation>Запит збережено.</translation>
    </message>
    <message>
        <source>The query could not be renamed.</source>
        <translation>Не вдалося перейменувати запит.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Go to Query:</source>
        <translation>Перейти до запиту:</translation>
    </message>
    <message>
        <source>No saved queries</source>
        <translation>Немає збережених запитів</translation>
    </message>
    <message>
        <source>The file could not be reloaded.</source>
        <translation>Не вдалося перезавантажити файл.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Незбережені зміни</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Зберегти зміни перед закриттям?</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без назви</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрити вкладку</translation>
    </message>
</context>
<context>
    <name>SqlQueryExecutor</name>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; has no columns.</source>
        <translation>Таблиця «%1» не має стовпців.</translation>
    </message>
    <message>
        <source>The Qt SQLite driver isn&apos;t available.</source>
        <translation>Драйвер Qt SQLite недоступний.</translation>
    </message>
    <message>
        <source>The query result is too large: a result can have at most %1 rows, %2 columns, %3 cells and %4 MB of text.</source>
        <translation>Результат запиту завеликий: результат може мати щонайбільше %1 рядків, %2 стовпців, %3 клітинок і %4 МБ тексту.</translation>
    </message>
    <message>
        <source>Only one SELECT statement can be exported.</source>
        <translation>Експортувати можна лише одну інструкцію SELECT.</translation>
    </message>
    <message>
        <source>Enter a SQL SELECT query.</source>
        <translation>Введіть SQL-запит SELECT.</translation>
    </message>
    <message>
        <source>Only read-only SELECT queries can be exported.</source>
        <translation>Експортувати можна лише запити SELECT, що тільки читають дані.</translation>
    </message>
    <message>
        <source>Only queries that return a result set can be exported.</source>
        <translation>Експортувати можна лише запити, які повертають набір результатів.</translation>
    </message>
    <message>
        <source>The query didn&apos;t return any columns.</source>
        <translation>Запит не повернув жодного стовпця.</translation>
    </message>
    <message>
        <source>The query needs more memory than the %1 MB it may use, and was stopped.</source>
        <translation>Запит потребує більше пам&apos;яті, ніж дозволені %1 МБ, і його зупинено.</translation>
    </message>
</context>
<context>
    <name>SqlResultStorage</name>
    <message>
        <source>The result table could not be made.</source>
        <translation>Не вдалося створити таблицю результату.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; of the result holds characters that the encoding %2 cannot represent.</source>
        <translation>Стовпець «%1» результату містить символи, яких не може передати кодування %2.</translation>
    </message>
</context>
<context>
    <name>StagedIniFile</name>
    <message>
        <source>its copy could not be made: %1</source>
        <translation>не вдалося створити його копію: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <translation>Кількість точок даних</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсія</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мінімум</translation>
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
        <translation>Назва стовпця</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Приховати стовпці без даних</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Ті самі стовпці</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Усі стовпці</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Виділені клітинки</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Виділення за стовпцями</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Обчислення статистики...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>New Table</source>
        <translation>Нова таблиця</translation>
    </message>
    <message>
        <source>Show All Tabs</source>
        <translation>Показати всі вкладки</translation>
    </message>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Приховати панель вкладок</translation>
    </message>
    <message>
        <source>Close All Other Files</source>
        <translation>Закрити всі інші файли</translation>
    </message>
    <message>
        <source>Close All Files to the Left</source>
        <translation>Закрити всі файли ліворуч</translation>
    </message>
    <message>
        <source>Close All Files to the Right</source>
        <translation>Закрити всі файли праворуч</translation>
    </message>
    <message>
        <source>No Open Tabs</source>
        <translation>Немає відкритих вкладок</translation>
    </message>
</context>
<context>
    <name>TableData</name>
    <message>
        <source>The cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The encoding was not changed.</source>
        <translation>Клітинка в рядку %1, стовпці %2 містить символи, яких не може передати кодування %3. Кодування не змінено.</translation>
    </message>
    <message>
        <source>The text for the cell in row %1, column %2 holds characters that the encoding %3 cannot represent. The cell was not changed.</source>
        <translation>Текст для клітинки в рядку %1, стовпці %2 містить символи, яких не може передати кодування %3. Клітинку не змінено.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read.</source>
        <translation>Не вдалося прочитати файл «%1».</translation>
    </message>
    <message>
        <source>Failed to create temp file &apos;%1&apos;.</source>
        <translation>Не вдалося створити тимчасовий файл «%1».</translation>
    </message>
    <message>
        <source>The table is still loading.</source>
        <translation>Таблиця ще завантажується.</translation>
    </message>
    <message>
        <source>No file path was specified.</source>
        <translation>Не вказано шлях до файлу.</translation>
    </message>
    <message>
        <source>The CSV data could not be compressed as gzip.</source>
        <translation>Не вдалося стиснути дані CSV у gzip.</translation>
    </message>
    <message>
        <source>The temporary gzip file could not replace the destination file.</source>
        <translation>Тимчасовий файл gzip не вдалося підставити замість файлу призначення.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Changing the encoding...</source>
        <translation>Зміна кодування...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Збереження файлу...</translation>
    </message>
    <message>
        <source>Counting cells with line breaks...</source>
        <translation>Підрахунок клітинок із розривами рядків...</translation>
    </message>
    <message>
        <source>The requested table range is invalid.</source>
        <translation>Запитаний діапазон таблиці недійсний.</translation>
    </message>
    <message>
        <source>Another cell operation is already in progress.</source>
        <translation>Інша операція з клітинками вже виконується.</translation>
    </message>
    <message>
        <source>Summarizing table data...</source>
        <translation>Підсумовування даних таблиці...</translation>
    </message>
    <message>
        <source>Reading table data...</source>
        <translation>Читання даних таблиці...</translation>
    </message>
    <message>
        <source>Script table read canceled.</source>
        <translation>Читання таблиці скриптом скасовано.</translation>
    </message>
    <message>
        <source>Failed to send script table data.</source>
        <translation>Не вдалося надіслати дані таблиці скрипту.</translation>
    </message>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сума: -      Середнє: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Сума: %1      Середнє: %2</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>The page range selects no page of the %1 pages.</source>
        <translation>Діапазон сторінок не вибирає жодної сторінки (усього сторінок: %1).</translation>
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
        <translation>Таблиця може мати щонайбільше %1 рядків і %2 стовпців.</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Auto-fitting row heights...</source>
        <translation>Автодобір висоти рядків...</translation>
    </message>
    <message>
        <source>Auto-fitting column widths...</source>
        <translation>Автодобір ширини стовпців...</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1) and columns (%2).
</source>
        <translation>Цей файл має багато рядків (%1) і стовпців (%2).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will take a while.
</source>
        <translation>Увімкнено автодобір висоти рядків і ширини стовпців, тому завантаження триватиме довго.
</translation>
    </message>
    <message>
        <source>Would you like to disable them?</source>
        <translation>Вимкнути їх?</translation>
    </message>
    <message>
        <source>This file has a lot of rows (%1).
</source>
        <translation>Цей файл має багато рядків (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height is enabled, so loading will take a while.
</source>
        <translation>Увімкнено автодобір висоти рядків, тому завантаження триватиме довго.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Row Height?</source>
        <translation>Вимкнути автодобір висоти рядків?</translation>
    </message>
    <message>
        <source>This file has a lot of columns (%1).
</source>
        <translation>Цей файл має багато стовпців (%1).
</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width is enabled, so loading will take a while.
</source>
        <translation>Увімкнено автодобір ширини стовпців, тому завантаження триватиме довго.
</translation>
    </message>
    <message>
        <source>Would you like to disable Auto-Fit Column Width?</source>
        <translation>Вимкнути автодобір ширини стовпців?</translation>
    </message>
    <message>
        <source>&amp;Disable Auto-Fit</source>
        <translation>&amp;Вимкнути автодобір</translation>
    </message>
    <message>
        <source>&amp;Keep Auto-Fit</source>
        <translation>&amp;Залишити автодобір</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Більше не запитувати</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Копіювання...</translation>
    </message>
    <message>
        <source>The table is read-only: change its mode with &quot;Set File Handling Mode&quot; to edit it.</source>
        <translation>Таблиця доступна лише для читання: щоб редагувати її, змініть режим командою «Задати режим роботи з файлами».</translation>
    </message>
    <message>
        <source>its filters</source>
        <translation>її фільтрів</translation>
    </message>
    <message>
        <source>its hidden rows and columns, which show again</source>
        <translation>її прихованих рядків і стовпців, які знову показано</translation>
    </message>
    <message>
        <source>The table was read again in %1 without %2.</source>
        <translation>Таблицю знову прочитано в %1 без %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Зберегти зміни у %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save discards the changes and reloads the file.</source>
        <translation>«Не зберігати» відкидає зміни й перезавантажує файл.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не зберігати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Filling cells with random integers...</source>
        <translation>Заповнення клітинок випадковими цілими числами...</translation>
    </message>
    <message>
        <source>Filling cells with random decimals...</source>
        <translation>Заповнення клітинок випадковими дробовими числами...</translation>
    </message>
    <message>
        <source>Filling cells with UUIDs...</source>
        <translation>Заповнення клітинок UUID...</translation>
    </message>
    <message>
        <source>Filling cells with series...</source>
        <translation>Заповнення клітинок послідовністю...</translation>
    </message>
    <message>
        <source>Add ID Column</source>
        <translation>Додати стовпець ID</translation>
    </message>
    <message>
        <source>Updating Filters...</source>
        <translation>Оновлення фільтрів...</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Заміна...</translation>
    </message>
    <message>
        <source>Resize Column(s)</source>
        <translation>Змінити розмір стовпців</translation>
    </message>
    <message>
        <source>Resize Row(s)</source>
        <translation>Змінити розмір рядків</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>З&apos;єднати виділені клітинки по горизонталі зі зсувом решти рядка ліворуч</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Розділити виділені клітинки по горизонталі зі зсувом решти рядка праворуч</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Перейти за виділеними гіперпосиланнями</translation>
    </message>
    <message>
        <source>No valid links found.</source>
        <translation>Дійсних посилань не знайдено.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Відкрити посилання</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Відкрити посилання (%1)?</translation>
    </message>
    <message>
        <source>Open link with the &quot;%1&quot; scheme?</source>
        <translation>Відкрити посилання зі схемою «%1»?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>This link uses a URL scheme that is not opened automatically. Opening it can launch another application. Only continue if you trust this CSV content.</source>
        <translation>Це посилання використовує схему URL, яка не відкривається автоматично. Відкриття може запустити іншу програму. Продовжуйте, лише якщо довіряєте цьому вмісту CSV.</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Написати листи на виділені адреси ел. пошти</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Дійсних адрес ел. пошти не знайдено.</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Не вдалося зберегти файл.</translation>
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
        <translation>Цей файл має незбережені зміни.

</translation>
    </message>
    <message>
        <source>Would you like to save the file first, discard the changes, or cancel?</source>
        <translation>Спершу зберегти файл, відкинути зміни чи скасувати?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Відкинути</translation>
    </message>
    <message>
        <source>Applying cell edits...</source>
        <translation>Застосування змін клітинок...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Вставлення...</translation>
    </message>
    <message>
        <source>Parse Selected Cell Contents as Table</source>
        <translation>Розібрати вміст виділених клітинок як таблицю</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Перемкнути автодобір ширини стовпців</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Перемкнути автодобір висоти рядків</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задати максимальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Set Minimum Column Width for Auto-Fit</source>
        <translation>Задати мінімальну ширину стовпця для автодобору</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задати максимальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Minimum Row Height for Auto-Fit</source>
        <translation>Задати мінімальну висоту рядка для автодобору</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задати ширину виділених стовпців</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задати висоту виділених рядків</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задати типову висоту рядка</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задати типову ширину стовпця</translation>
    </message>
    <message>
        <source>Resize Row(s)/Column(s)</source>
        <translation>Змінити розмір рядків/стовпців</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Дублювання вмісту клітинок...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Пошук повторюваних рядків...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Пошук повторюваних стовпців...</translation>
    </message>
    <message>
        <source>Deleting cell contents...</source>
        <translation>Видалення вмісту клітинок...</translation>
    </message>
    <message>
        <source>Converting to upper case...</source>
        <translation>Перетворення на великі літери...</translation>
    </message>
    <message>
        <source>Converting to lower case...</source>
        <translation>Перетворення на малі літери...</translation>
    </message>
    <message>
        <source>Converting to title case...</source>
        <translation>Перетворення на «Кожне Слово З Великої»...</translation>
    </message>
    <message>
        <source>Converting to upper camel case...</source>
        <translation>Перетворення на UpperCamelCase...</translation>
    </message>
    <message>
        <source>Converting to lower camel case...</source>
        <translation>Перетворення на lowerCamelCase...</translation>
    </message>
    <message>
        <source>Converting to upper snake case...</source>
        <translation>Перетворення на UPPER_SNAKE_CASE...</translation>
    </message>
    <message>
        <source>Converting to lower snake case...</source>
        <translation>Перетворення на lower_snake_case...</translation>
    </message>
    <message>
        <source>Converting to acronyms...</source>
        <translation>Перетворення на абревіатури...</translation>
    </message>
    <message>
        <source>Converting date/time format...</source>
        <translation>Перетворення формату дати/часу...</translation>
    </message>
    <message>
        <source>Converting number format...</source>
        <translation>Перетворення формату чисел...</translation>
    </message>
    <message>
        <source>Keeping left parts of cells...</source>
        <translation>Збереження лівих частин клітинок...</translation>
    </message>
    <message>
        <source>Keeping middle parts of cells...</source>
        <translation>Збереження середніх частин клітинок...</translation>
    </message>
    <message>
        <source>Keeping right parts of cells...</source>
        <translation>Збереження правих частин клітинок...</translation>
    </message>
    <message>
        <source>Removing leading zeros...</source>
        <translation>Видалення початкових нулів...</translation>
    </message>
    <message>
        <source>Setting decimal places...</source>
        <translation>Задання кількості десяткових знаків...</translation>
    </message>
    <message>
        <source>Zero filling cells...</source>
        <translation>Доповнення клітинок нулями...</translation>
    </message>
    <message>
        <source>Trimming cells...</source>
        <translation>Обрізання пробілів у клітинках...</translation>
    </message>
    <message>
        <source>Prepending to cells...</source>
        <translation>Дописування на початок клітинок...</translation>
    </message>
    <message>
        <source>Appending to cells...</source>
        <translation>Дописування в кінець клітинок...</translation>
    </message>
    <message>
        <source>Filling cells...</source>
        <translation>Заповнення клітинок...</translation>
    </message>
    <message>
        <source>Copying main cell contents...</source>
        <translation>Копіювання вмісту основної клітинки...</translation>
    </message>
</context>
<context>
    <name>TerminalCommandsPlugin</name>
    <message>
        <source>Terminal Commands</source>
        <translation>Команди терміналу</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Failed to start process</source>
        <translation>Не вдалося запустити процес</translation>
    </message>
    <message>
        <source>Process crashed</source>
        <translation>Процес аварійно завершився</translation>
    </message>
    <message>
        <source>Process timed out</source>
        <translation>Час очікування процесу вичерпано</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Помилка читання</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Помилка запису</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Terminal session closed. Use Start New Terminal Session from the context menu to restart.
</source>
        <translation>Сеанс терміналу закрито. Щоб почати знову, виберіть «Почати новий сеанс терміналу» в контекстному меню.
</translation>
    </message>
    <message>
        <source>Interactive %1 REPL is not supported in this terminal. Run the interpreter with arguments or modules instead.
</source>
        <translation>Інтерактивний REPL %1 у цьому терміналі не підтримується. Запускайте інтерпретатор з аргументами або модулями.
</translation>
    </message>
    <message>
        <source>cd: %1: No such file or directory
</source>
        <translation>cd: %1: немає такого файлу чи папки
</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копіювати весь вивід</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Копіювати останню команду й вивід</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копіювати історію команд</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистити історію команд</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Завершити виконувану команду</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Почати новий сеанс терміналу</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Перейти до папки поточного файлу</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Зберегти вивід...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Відкрити робочу папку</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Копіювати шлях до робочої папки</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Зберегти вивід терміналу</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*.*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Не вдалося зберегти вивід терміналу в %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Папку не знайдено</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Робоча папка %1 не існує.</translation>
    </message>
    <message>
        <source>No current file directory is available.
</source>
        <translation>Немає доступної папки поточного файлу.
</translation>
    </message>
    <message>
        <source>Directory does not exist: %1
</source>
        <translation>Папка не існує: %1
</translation>
    </message>
    <message>
        <source>Working directory is already set to %1
</source>
        <translation>Робочою папкою вже є %1
</translation>
    </message>
    <message>
        <source>Working directory changed to %1
</source>
        <translation>Робочу папку змінено на %1
</translation>
    </message>
</context>
<context>
    <name>TextEditorPanelWidget</name>
    <message>
        <source>Move Text Editor Panel back into MainWindow</source>
        <translation>Повернути панель текстового редактора в головне вікно</translation>
    </message>
    <message>
        <source>Open Text Editor Panel in a Window</source>
        <translation>Відкрити панель текстового редактора в окремому вікні</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>SQL-запит</translation>
    </message>
    <message>
        <source>SQL Filter</source>
        <translation>SQL-фільтр</translation>
    </message>
    <message>
        <source>Close Text Editor Panel</source>
        <translation>Закрити панель текстового редактора</translation>
    </message>
</context>
<context>
    <name>TextEditorTools</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Немає результатів</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>Замінено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 збіг</numerusform>
            <numerusform>%1 збіги</numerusform>
            <numerusform>%1 збігів</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> з </translation>
    </message>
</context>
<context>
    <name>TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation>Текстовий редактор</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Harvest Moon</source>
        <translation>Жнивний місяць</translation>
    </message>
    <message>
        <source>Vintage Dark</source>
        <translation>Темна вінтажна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized темна</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized світла</translation>
    </message>
    <message>
        <source>Retro Green</source>
        <translation>Ретро зелена</translation>
    </message>
    <message>
        <source>Grayscale Dark</source>
        <translation>Відтінки сірого темна</translation>
    </message>
    <message>
        <source>Grayscale Light</source>
        <translation>Відтінки сірого світла</translation>
    </message>
    <message>
        <source>None More Black</source>
        <translation>Чорніше нікуди</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Кіберпанк</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепія</translation>
    </message>
    <message>
        <source>Radiant Red</source>
        <translation>Сяйливий червоний</translation>
    </message>
    <message>
        <source>Nightfall Blue</source>
        <translation>Вечірній синій</translation>
    </message>
    <message>
        <source>Kind of Blue</source>
        <translation>Майже синій</translation>
    </message>
    <message>
        <source>Vintage Light</source>
        <translation>Світла вінтажна</translation>
    </message>
    <message>
        <source>Velvet Purple</source>
        <translation>Оксамитовий фіолетовий</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Відновити файл</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Закрити посібник</translation>
    </message>
    <message>
        <source>Tutorial - %1</source>
        <translation>Посібник — %1</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Застосування фільтрів...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Скасування фільтрів...</translation>
    </message>
    <message>
        <source>Duplicating cell contents...</source>
        <translation>Дублювання вмісту клітинок...</translation>
    </message>
    <message>
        <source>Moving cell contents...</source>
        <translation>Переміщення вмісту клітинок...</translation>
    </message>
    <message>
        <source>Cancelling cell operation...</source>
        <translation>Скасування операції з клітинками...</translation>
    </message>
    <message>
        <source>Undoing cell operation...</source>
        <translation>Відміна операції з клітинками...</translation>
    </message>
    <message>
        <source>Duplicating columns...</source>
        <translation>Дублювання стовпців...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Скасування дублювання стовпців...</translation>
    </message>
    <message>
        <source>Duplicating rows...</source>
        <translation>Дублювання рядків...</translation>
    </message>
    <message>
        <source>Undoing duplicated rows...</source>
        <translation>Скасування дублювання рядків...</translation>
    </message>
    <message>
        <source>Inserting rows...</source>
        <translation>Вставлення рядків...</translation>
    </message>
    <message>
        <source>Inserting columns...</source>
        <translation>Вставлення стовпців...</translation>
    </message>
    <message>
        <source>Undoing inserted rows...</source>
        <translation>Скасування вставлення рядків...</translation>
    </message>
    <message>
        <source>Undoing inserted columns...</source>
        <translation>Скасування вставлення стовпців...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Вставлення...</translation>
    </message>
    <message>
        <source>Cancelling paste...</source>
        <translation>Переривання вставлення...</translation>
    </message>
    <message>
        <source>Undoing paste...</source>
        <translation>Скасування вставлення...</translation>
    </message>
    <message>
        <source>Removing filtered/hidden data...</source>
        <translation>Видалення відфільтрованих/прихованих даних...</translation>
    </message>
    <message>
        <source>Undoing removed filtered/hidden data...</source>
        <translation>Скасування видалення відфільтрованих/прихованих даних...</translation>
    </message>
    <message>
        <source>Removing columns...</source>
        <translation>Видалення стовпців...</translation>
    </message>
    <message>
        <source>Undoing removed columns...</source>
        <translation>Скасування видалення стовпців...</translation>
    </message>
    <message>
        <source>Removing rows...</source>
        <translation>Видалення рядків...</translation>
    </message>
    <message>
        <source>Undoing removed rows...</source>
        <translation>Скасування видалення рядків...</translation>
    </message>
    <message>
        <source>Replace line breaks</source>
        <translation>Замінити розриви рядків</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Сортування...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Скасування сортування...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Переривання сортування...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Переривання скасування сортування...</translation>
    </message>
    <message>
        <source>Splitting cells...</source>
        <translation>Розділення клітинок...</translation>
    </message>
    <message>
        <source>Joining cells...</source>
        <translation>З&apos;єднання клітинок...</translation>
    </message>
    <message>
        <source>The undo history reached its memory limit: older steps can no longer be undone.</source>
        <translation>Історія скасування досягла обмеження пам&apos;яті: старіші кроки більше не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Виключити порожні клітинки</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Той самий стовпець</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Виділений стовпець</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Лише виділені значення</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Усі, крім виділених</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Видалити фільтр</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Обчислення унікальних значень...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Sorting unique values...</source>
        <translation>Сортування унікальних значень...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filtering by the selected values needs a result of one column.</source>
        <translation>Для фільтрування за виділеними значеннями потрібен результат з одного стовпця.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Копіювання...</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматично визначений формат</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Власний формат</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Формат ISO 8601</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Формат ISO 8601 (лише дата)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Час Unix (секунди)</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Час Unix (мілісекунди)</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Формат Excel</translation>
    </message>
    <message>
        <source>There is not enough memory for this operation: its %1 cells need about %2 MB, and %3 MB are free.</source>
        <translation>Недостатньо пам&apos;яті для цієї операції: її %1 клітинок потребують близько %2 МБ, а вільно %3 МБ.</translation>
    </message>
    <message>
        <source>Select a text editor.</source>
        <translation>Виберіть текстовий редактор.</translation>
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Виконувані файли (*.exe)</translation>
    </message>
    <message>
        <source>Any files(*)</source>
        <translation>Усі файли(*)</translation>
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
        <translation>ISO 8859-1 (західноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (центральноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (південноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (північноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (латиниця/кирилиця)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (латиниця/арабська)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (латиниця/грецька)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (латиниця/іврит)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (турецька)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (скандинавська)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (балтійська)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (кельтська)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (південно-східноєвропейська)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (центральноєвропейська)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (кирилиця)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (західноєвропейська, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (грецька)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (турецька)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (іврит)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (арабська)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (балтійська)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (в&apos;єтнамська)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (корейська)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (корейська)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (японська)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (японська)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (японська)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (китайська)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (китайська)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (китайська)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (українська)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (російська)</translation>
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
        <translation>Роздільник записів (Record Separator)</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Лише роздільник</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Усі в лапках</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Лапки за потреби</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Значення, розділені символами ASCII</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>Режим потокового редагування</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Режим попереднього перегляду</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>Режим лише для читання</translation>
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
        <translation>Недійсний стандарт</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>Preserve BOM state</source>
        <translation>Зберігати стан BOM</translation>
    </message>
    <message>
        <source>Always write BOM</source>
        <translation>Завжди записувати BOM</translation>
    </message>
    <message>
        <source>Never write BOM</source>
        <translation>Ніколи не записувати BOM</translation>
    </message>
    <message>
        <source>Preserve existing BOM state</source>
        <translation>Зберігати наявний стан BOM</translation>
    </message>
    <message>
        <source>Write BOM</source>
        <translation>Записувати BOM</translation>
    </message>
    <message>
        <source>Do not write BOM</source>
        <translation>Не записувати BOM</translation>
    </message>
    <message>
        <source>(No cell selected)</source>
        <translation>(Не виділено клітинку)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Cell %1%2</source>
        <translation>Клітинка %1%2</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>Рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Columns %1</source>
        <translation>Стовпці %1</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не визначено</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Місяць день рік</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День місяць рік</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Рік місяць день</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десяткова крапка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Португальська (Бразилія)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>Docked</source>
        <translation>Закріплена</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Окремо</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитувати</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Random (v4)</source>
        <translation>Випадковий (v4)</translation>
    </message>
    <message>
        <source>Time-ordered (v7)</source>
        <translation>Упорядкований за часом (v7)</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фільтрів</translation>
    </message>
</context>
<context>
    <name>WaitedJob</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Не вдалося прочитати елемент «%1»</translation>
    </message>
    <message>
        <source>Failed to open archive &apos;%1&apos;: %2</source>
        <translation>Не вдалося відкрити архів «%1»: %2</translation>
    </message>
    <message>
        <source>ZIP path is empty.</source>
        <translation>Шлях до ZIP порожній.</translation>
    </message>
    <message>
        <source>No files were provided to archive.</source>
        <translation>Не надано файлів для архівування.</translation>
    </message>
    <message>
        <source>Failed to create archive directory &apos;%1&apos;</source>
        <translation>Не вдалося створити папку архіву «%1»</translation>
    </message>
    <message>
        <source>Base directory &apos;%1&apos; does not exist.</source>
        <translation>Базова папка «%1» не існує.</translation>
    </message>
    <message>
        <source>Failed to register ZIP progress callbacks</source>
        <translation>Не вдалося зареєструвати функції зворотного виклику прогресу ZIP</translation>
    </message>
    <message>
        <source>ZIP creation was canceled.</source>
        <translation>Створення ZIP скасовано.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Файл «%1» не існує або не є звичайним файлом.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not inside baseDir &apos;%2&apos;.</source>
        <translation>Файл «%1» не міститься в baseDir «%2».</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; produced an empty archive path.</source>
        <translation>Файл «%1» дав порожній шлях в архіві.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; maps to unsafe archive path &apos;%2&apos;.</source>
        <translation>Файл «%1» відповідає небезпечному шляху в архіві «%2».</translation>
    </message>
    <message>
        <source>Duplicate archive entry &apos;%1&apos;.</source>
        <translation>Повторюваний елемент архіву «%1».</translation>
    </message>
    <message>
        <source>Failed to open source file &apos;%1&apos;</source>
        <translation>Не вдалося відкрити вихідний файл «%1»</translation>
    </message>
    <message>
        <source>Failed to add archive entry &apos;%1&apos;</source>
        <translation>Не вдалося додати елемент архіву «%1»</translation>
    </message>
    <message>
        <source>Failed to finalize archive</source>
        <translation>Не вдалося завершити архів</translation>
    </message>
    <message>
        <source>Archive &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Архів «%1» не існує або не є файлом.</translation>
    </message>
    <message>
        <source>Output directory is empty.</source>
        <translation>Вихідна папка порожня.</translation>
    </message>
    <message>
        <source>Failed to create output directory &apos;%1&apos;.</source>
        <translation>Не вдалося створити вихідну папку «%1».</translation>
    </message>
    <message>
        <source>Failed to enumerate archive entries</source>
        <translation>Не вдалося перелічити елементи архіву</translation>
    </message>
    <message>
        <source>Archive has %1 entries, which exceeds the %2 entry limit.</source>
        <translation>Архів має елементів: %1, що перевищує обмеження (%2).</translation>
    </message>
    <message>
        <source>Archive extraction canceled.</source>
        <translation>Розпакування архіву скасовано.</translation>
    </message>
    <message>
        <source>Failed to stat entry at index %1</source>
        <translation>Не вдалося отримати відомості про елемент з індексом %1</translation>
    </message>
    <message>
        <source>Archive entry at index %1 has no name.</source>
        <translation>Елемент архіву з індексом %1 не має імені.</translation>
    </message>
    <message>
        <source>Blocked unsafe absolute entry path &apos;%1&apos;.</source>
        <translation>Заблоковано небезпечний абсолютний шлях елемента «%1».</translation>
    </message>
    <message>
        <source>Blocked path traversal entry &apos;%1&apos;.</source>
        <translation>Заблоковано елемент з виходом за межі шляху «%1».</translation>
    </message>
    <message>
        <source>Blocked entry escaping output directory &apos;%1&apos;.</source>
        <translation>Заблоковано елемент, що виходить за межі вихідної папки «%1».</translation>
    </message>
    <message>
        <source>Failed to create directory &apos;%1&apos;.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 per-file extraction limit.</source>
        <translation>Елемент архіву «%1» має %2 байтів, що перевищує обмеження розпакування %3 на файл.</translation>
    </message>
    <message>
        <source>Archive extraction would exceed the %1 total size limit.</source>
        <translation>Розпакування архіву перевищило б загальне обмеження розміру %1.</translation>
    </message>
    <message>
        <source>Failed to create parent directory for &apos;%1&apos;.</source>
        <translation>Не вдалося створити батьківську папку для «%1».</translation>
    </message>
    <message>
        <source>Failed to open entry &apos;%1&apos;</source>
        <translation>Не вдалося відкрити елемент «%1»</translation>
    </message>
    <message>
        <source>Failed to open output file &apos;%1&apos;: %2</source>
        <translation>Не вдалося відкрити вихідний файл «%1»: %2</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 per-file extraction limit.</source>
        <translation>Елемент архіву «%1» перевищує обмеження розпакування %2 на файл.</translation>
    </message>
    <message>
        <source>Archive extraction exceeds the %1 total size limit.</source>
        <translation>Розпакування архіву перевищує загальне обмеження розміру %1.</translation>
    </message>
    <message>
        <source>Failed to write extracted file &apos;%1&apos;: %2</source>
        <translation>Не вдалося записати розпакований файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to close archive</source>
        <translation>Не вдалося закрити архів</translation>
    </message>
    <message>
        <source>Failed to read entry at index %1</source>
        <translation>Не вдалося прочитати елемент з індексом %1</translation>
    </message>
    <message>
        <source>readEntry requires a destination buffer.</source>
        <translation>readEntry потребує буфера призначення.</translation>
    </message>
    <message>
        <source>Archive entry name is empty.</source>
        <translation>Ім&apos;я елемента архіву порожнє.</translation>
    </message>
    <message>
        <source>Blocked unsafe archive entry path &apos;%1&apos;.</source>
        <translation>Заблоковано небезпечний шлях елемента архіву «%1».</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; was not found.</source>
        <translation>Елемент архіву «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is a directory.</source>
        <translation>Елемент архіву «%1» є папкою.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; is %2 bytes, which exceeds the %3 read limit.</source>
        <translation>Елемент архіву «%1» має %2 байтів, що перевищує обмеження читання %3.</translation>
    </message>
    <message>
        <source>Archive entry &apos;%1&apos; exceeds the %2 read limit.</source>
        <translation>Елемент архіву «%1» перевищує обмеження читання %2.</translation>
    </message>
</context>
</TS>
