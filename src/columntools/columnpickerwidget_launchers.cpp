/*
 * Opens the file and column launchers, fills them with options and turns the answer back into a
 * source or a selected row. Both go through showLauncher, which replaces an open launcher, places
 * the new one and connects its signals to the picker. The answer is a plain string: a file path, a
 * key into unsavedModels, or a row number. Those keys hold only until buildFileOptions runs again,
 * since it empties and refills the map. While a launcher is open the picker also filters the
 * application's events, and both ways of ending it remove that filter.
 */
#include "columntools/columnpickerwidget.h"

#include "columntools/comparesourcehost.h"
#include "launcher/launcher.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QShortcut>
#include <QTableWidget>

#include <algorithm>

namespace {

// Marks an answer as a key into unsavedModels; onLauncherFileSelected takes any other text that is
// not empty as a path.
const QString unsavedModelKey = QStringLiteral("__compare_unsaved_model:");
const QString launcherUntitledName = QStringLiteral("untitled");

} // namespace

void ColumnPickerWidget::onLauncherClicked()
{
    openFileLauncher();
}

void ColumnPickerWidget::onColumnLauncherClicked()
{
    if (sourceModel)
        openColumnLauncher();
}

void ColumnPickerWidget::openFileLauncher()
{
    const bool sideB = sideLabel.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    showLauncher(
        sideLabel.isEmpty() ? tr("Select File") : tr("Select File for Column %1").arg(sideLabel),
        tr("Choose from open tabs, recents, or sidebar folders."), buildFileOptions(),
        [sideB](int windowWidth, int width) {
            // Side B sits at the right edge: a window of 1200 and a width of 500 give 1200 - 500 -
            // 20 = 680. The outer max keeps the left margin at 20 when the window is narrow.
            return sideB ? std::max(windowWidth - width - 20, 20) : 20;
        },
        &ColumnPickerWidget::onLauncherFileSelected);
}

void ColumnPickerWidget::openColumnLauncher()
{
    showLauncher(
        tr("Select Column"), tr("Type the name of the column:"), buildColumnOptions(),
        [](int windowWidth, int width) { return (windowWidth - width) / 2; },
        &ColumnPickerWidget::onColumnLauncherSelected);
}

void ColumnPickerWidget::showLauncher(const QString &prompt, const QString &description,
                                      std::vector<OptionData> options,
                                      const std::function<int(int, int)> &x,
                                      void (ColumnPickerWidget::*respond)(const QString &))
{
    // Has to run before launcher is overwritten, because the old popup is reached and disconnected
    // through that pointer.
    dismissLauncher();
    QWidget *top = window();
    auto *popup = new Launcher(settings, top);
    launcher = popup;
    popup->setPromptText(prompt);
    popup->setPromptDescription(description);
    popup->setOptions(std::move(options));
    // Comes after the options are set and before setGeometry below reads popup->height().
    popup->reapplyHeight();
    const int windowWidth = top->width();
    const int room = std::max(windowWidth - 40, 1);
    // Half the window, at most 750 and at least 420, unless the room between the margins is
    // smaller. A window of 1000 gives 500, one of 600 gives 420 instead of 300, and one of 300
    // gives its whole room of 260.
    const int width = std::max(std::min({ windowWidth / 2, 750, room }), std::min(room, 420));
    popup->setGeometry(x(windowWidth, width), 40, width, popup->height());
    popup->show();
    popup->raise();
    popup->putFocusInPromptEditor();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), popup);
    // Application context lets Escape dismiss the launcher wherever the focus is; as a child of
    // the popup, the shortcut disappears with it.
    escape->setContext(Qt::ApplicationShortcut);
    connect(escape, &QShortcut::activated, this, &ColumnPickerWidget::dismissLauncher);
    connect(popup, &Launcher::launcherResponseSignal, this, respond);
    connect(popup, &QObject::destroyed, this, &ColumnPickerWidget::onLauncherClosed);
    connect(popup, &Launcher::launcherClosedSignal, this, &ColumnPickerWidget::onLauncherClosed);
    qApp->installEventFilter(this);
}

void ColumnPickerWidget::onLauncherClosed()
{
    qApp->removeEventFilter(this);
    launcher = nullptr;
}

void ColumnPickerWidget::dismissLauncher()
{
    // Runs even with no launcher open; removing a filter that is not installed does nothing.
    qApp->removeEventFilter(this);
    if (Launcher *open = launcher) {
        launcher = nullptr;
        // A launcher closes and goes later; by then another one may be open, whose state its
        // end must not clear.
        disconnect(open, nullptr, this, nullptr);
        open->closeLauncher();
    }
}

std::vector<OptionData> ColumnPickerWidget::buildFileOptions()
{
    // The map holds guarded pointers, so a table destroyed while the launcher is open is later
    // looked up as null.
    unsavedModels.clear();
    std::vector<OptionData> options;
    QSet<QString> seen;
    // With a host its live tables are listed and openFilePaths is not used; the paths are the
    // fallback without one.
    if (const CompareSourceHost *host = findHost()) {
        for (TableModel *model : host->compareOpenTables()) {
            if (!model)
                continue;
            const QString path = model->filePath();
            if (!path.isEmpty()) {
                addFileOption(options, seen, QFileInfo(path).fileName(), path);
                continue;
            }
            // The map size before the insert numbers the keys 0, 1, 2 and so on, which keeps them
            // distinct as the map started empty.
            const QString key = unsavedModelKey + QString::number(unsavedModels.size());
            unsavedModels.insert(key, model);
            options.emplace_back(launcherUntitledName, describeUnsavedModel(model), key);
        }
    } else {
        for (const QString &path : openFilePaths)
            addFileOption(options, seen, QFileInfo(path).fileName(), path);
    }
    // The order decides which list a file appears under: one already added from the open tables or
    // the recents is skipped here.
    for (const QStringList *paths : { &recentFilePaths, &folderFilePaths }) {
        for (const QString &path : *paths)
            addFileOption(options, seen, QFileInfo(path).fileName(), path);
    }
    return options;
}

void ColumnPickerWidget::addFileOption(std::vector<OptionData> &options, QSet<QString> &seen,
                                       const QString &name, const QString &path) const
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // The canonical path resolves links and relative parts, so two spellings of one file become
    // one option. It is empty for a file that does not exist, and the absolute path then stands
    // in.
    QString key = info.canonicalFilePath();
    if (key.isEmpty())
        key = info.absoluteFilePath();
    if (seen.contains(key))
        return;
    seen.insert(key);
    options.emplace_back(name, key, key);
}

QString ColumnPickerWidget::describeUnsavedModel(const TableModel *model)
{
    const int cols = model ? model->getVisibleColCount() : 0;
    if (!model || model->getVisibleRowCount() < 1 || cols < 1)
        return QCoreApplication::translate("QObject", "(empty table)");
    QStringList cells;
    cells.reserve(cols);
    for (int col = 0; col < cols; ++col)
        cells.append(model->data(model->index(0, col), Qt::DisplayRole).toString());
    return cells.join(QLatin1String(" | "));
}

void ColumnPickerWidget::onLauncherFileSelected(const QString &response)
{
    if (response.startsWith(unsavedModelKey)) {
        // A null lookup means the table is gone; the source then stays as it was and the launcher
        // still closes.
        if (TableModel *model = unsavedModels.value(response))
            adoptModel(model, launcherUntitledName, QString());
    } else if (!response.isEmpty()) {
        setSourceFile(response);
    }
    dismissLauncher();
}

std::vector<OptionData> ColumnPickerWidget::buildColumnOptions() const
{
    std::vector<OptionData> options;
    // Rows without an item are skipped but do not shift the numbering: row 2 holding "price" shows
    // as "3: price" and answers "2".
    for (int row = 0; row < columnList->rowCount(); ++row) {
        if (const QTableWidgetItem *item = columnList->item(row, 0)) {
            // The row number answers, so two columns of one name stay two choices.
            options.emplace_back(QStringLiteral("%1: %2").arg(row + 1).arg(item->text()),
                                 item->text(), QString::number(row));
        }
    }
    return options;
}

void ColumnPickerWidget::onColumnLauncherSelected(const QString &response)
{
    dismissLauncher();
    bool isNumber = false;
    const int row = response.toInt(&isNumber);
    // The item is checked as well as the range, because scrollToItem below is given it.
    if (!isNumber || row < 0 || row >= columnList->rowCount() || !columnList->item(row, 0))
        return;
    columnList->selectRow(row);
    columnList->scrollToItem(columnList->item(row, 0));
}
