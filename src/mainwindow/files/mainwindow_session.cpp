#include "mainwindow/mainwindow.h"

#include "core/pathcompare.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <utility>

namespace {

constexpr int maxSessionColumns = PaneContainer::maxColumns;
constexpr int maxSessionPanesPerColumn = PaneContainer::maxPanesPerColumn;

int atLeastOne(int value)
{
    return std::max(1, value);
}

// Preview is never restored, and an unknown mode opens for editing.
FileHandlingModeType restoredMode(int stored)
{
    if (stored == STREAM_EDIT || stored == READ_ONLY)
        return FileHandlingModeType(stored);
    return EDIT;
}

struct OpenedTable
{
    QPointer<TableView> view;
    int horizontal = 0;
    int vertical = 0;
};

// A strip closed with its pane meanwhile is passed over.
void releaseStrips(const QList<QPointer<TabBar>> &strips)
{
    for (const QPointer<TabBar> &bar : strips) {
        if (bar)
            bar->releaseStrip();
    }
}

} // namespace

int MainWindow::openTableCount() const
{
    int count = 0;
    for (PaneView *pane : paneViews()) {
        for (TableView *view : pane->tableViews()) {
            if (!isUnmodifiedNewTable(view))
                ++count;
        }
    }
    return count;
}

void MainWindow::holdEditorState()
{
    if (editorStateHeld)
        return;
    editorStateHeld = true;
    heldActivePane = activePane;
    heldCurrentTables.clear();
    for (PaneView *pane : paneViews())
        heldCurrentTables.insert(pane, pane->currentTableView());
}

void MainWindow::releaseEditorState()
{
    editorStateHeld = false;
    heldActivePane = nullptr;
    heldCurrentTables.clear();
    Q_EMIT editorStateChangedSignal();
}

QJsonObject MainWindow::writeEditorSession() const
{
    const PaneSizes sizes = paneContainer ? paneContainer->sizes() : PaneSizes();
    const QList<PaneView *> grid = paneContainer ? paneContainer->panes() : paneViews();
    const PaneView *reference = editorStateHeld ? heldActivePane.data() : activePane.data();
    int activePaneIndex = 0;
    int counter = 0;
    QJsonArray columns;
    qsizetype next = 0;
    for (qsizetype c = 0; c < sizes.paneSizes.size(); ++c) {
        QJsonArray paneObjects;
        for (const int paneSize : sizes.paneSizes.at(c)) {
            PaneView *pane = next < grid.size() ? grid.at(next++) : nullptr;
            if (!pane)
                continue;
            if (pane == reference)
                activePaneIndex = counter;
            const TableView *current
                = editorStateHeld ? heldCurrentTables.value(pane).data() : pane->currentTableView();
            QJsonArray files;
            int activeTab = -1;
            bool currentSeen = false;
            for (TableView *view : pane->tableViews()) {
                const bool isCurrent = view == current;
                const QString path
                    = view->tableModel() ? view->tableModel()->filePath() : QString();
                if (!path.isEmpty()) {
                    const auto [horizontal, vertical] = view->editorSessionScrollPosition();
                    if (!currentSeen || isCurrent)
                        activeTab = int(files.size());
                    files.append(QJsonObject {
                        { QStringLiteral("path"), QFileInfo(path).absoluteFilePath() },
                        { QStringLiteral("mode"), int(view->fileHandlingMode) },
                        { QStringLiteral("horizontal_scroll"), horizontal },
                        { QStringLiteral("vertical_scroll"), vertical },
                    });
                }
                if (isCurrent)
                    currentSeen = true;
            }
            if (activeTab < 0 && !files.isEmpty())
                activeTab = 0;
            paneObjects.append(QJsonObject { { QStringLiteral("size"), paneSize },
                                             { QStringLiteral("active_tab"), activeTab },
                                             { QStringLiteral("files"), files } });
            ++counter;
        }
        columns.append(QJsonObject { { QStringLiteral("size"), sizes.columnSizes.value(c, 1) },
                                     { QStringLiteral("panes"), paneObjects } });
    }
    return QJsonObject { { QStringLiteral("columns"), columns },
                         { QStringLiteral("active_pane"), activePaneIndex } };
}

int MainWindow::restoreEditorSession(const QJsonObject &object)
{
    const QJsonArray columns = object.value(QStringLiteral("columns")).toArray();
    if (columns.isEmpty() || columns.size() > maxSessionColumns)
        return 0;
    for (const QJsonValue &column : columns) {
        const QJsonArray panesOfColumn = column.toObject().value(QStringLiteral("panes")).toArray();
        if (panesOfColumn.isEmpty() || panesOfColumn.size() > maxSessionPanesPerColumn)
            return 0;
    }
    // Only a window that shows nothing yet; its untouched placeholder does not count.
    if (paneViews().size() != 1 || openTableCount() != 0 || !paneContainer)
        return 0;
    // The sizes are only proportions, but the splitters add them up.
    const QRect area = PanelGeometry::availableScreenArea();
    int skipped = 0;
    const bool restoring = std::exchange(sessionRestoreInProgress, true);

    PaneSizes sizes;
    QList<QList<PaneView *>> grid;
    QList<QJsonObject> paneObjects;
    PaneView *existing = paneViews().constFirst();
    for (const QJsonValue &columnValue : columns) {
        const QJsonObject column = columnValue.toObject();
        sizes.columnSizes.append(atLeastOne(PanelGeometry::boundedLength(
            column.value(QStringLiteral("size")).toInt(1), area.width())));
        QList<PaneView *> columnPanes;
        QList<int> paneHeights;
        for (const QJsonValue &paneValue : column.value(QStringLiteral("panes")).toArray()) {
            const QJsonObject paneObject = paneValue.toObject();
            PaneView *pane = existing ? std::exchange(existing, nullptr) : createPane();
            columnPanes.append(pane);
            paneHeights.append(atLeastOne(PanelGeometry::boundedLength(
                paneObject.value(QStringLiteral("size")).toInt(1), area.height())));
            paneObjects.append(paneObject);
        }
        grid.append(columnPanes);
        sizes.paneSizes.append(paneHeights);
    }
    paneContainer->setColumns(grid);
    const QList<PaneView *> ordered = paneContainer->panes();
    // A shown strip lays out all its tabs and places all their close buttons three times for
    // each tab added; a held one places none of them until it is shown at the end.
    QList<QPointer<TabBar>> heldStrips;
    for (PaneView *pane : ordered) {
        if (TabBar *bar = pane ? pane->tabBar() : nullptr) {
            bar->holdStrip();
            heldStrips.append(bar);
        }
    }
    // Shown at once on a way out before the end.
    auto released = qScopeGuard([&heldStrips] { releaseStrips(heldStrips); });

    // A session of a thousand tabs is restored a table a turn of the event loop, as a
    // many-file open is, and a close asked for meanwhile waits for the restore to end.
    beginLauncherWait();
    const auto waited = qScopeGuard([this] { finishLauncherWait(); });
    makeNativeWindowBeforeTables();
    bool stopped = false;
    std::vector<OpenedTable> opened;
    for (qsizetype n = 0; n < ordered.size() && n < paneObjects.size(); ++n) {
        const QPointer<PaneView> pane = ordered.at(n);
        if (!pane)
            continue;
        const QJsonObject &paneObject = paneObjects.at(n);
        setActivePane(pane);
        const int activeTab = paneObject.value(QStringLiteral("active_tab")).toInt(0);
        QPointer<TableView> chosen;
        const QJsonArray files = paneObject.value(QStringLiteral("files")).toArray();
        skipped += int(std::max<qsizetype>(files.size() - maxSessionTabsPerPane, 0));
        // A file listed again in the same pane would open another tab of it each time, and the
        // session written at quit would keep every copy for the next start.
        QSet<QString> paneFiles;
        // A restore stopped by a close still leaves every pane a table.
        for (qsizetype k = 0; k < files.size() && k < maxSessionTabsPerPane && !stopped; ++k) {
            const QJsonObject file = files.at(k).toObject();
            const QString path = file.value(QStringLiteral("path")).toString();
            const QFileInfo info(path);
            if (path.isEmpty() || !info.isFile() || !info.isReadable())
                continue;
            const QString identity = pathIdentityKey(path);
            if (paneFiles.contains(identity))
                continue;
            paneFiles.insert(identity);
            if (!opened.empty() && !turnBetweenOpenedTables(pane)) {
                stopped = true;
                continue;
            }
            const FileHandlingModeType mode
                = restoredMode(file.value(QStringLiteral("mode")).toInt(0));
            TableView *view = createFileTableView(path, mode, false);
            if (!view)
                continue;
            setActiveTable(view, false);
            opened.push_back(
                { view, std::max(0, file.value(QStringLiteral("horizontal_scroll")).toInt(0)),
                  std::max(0, file.value(QStringLiteral("vertical_scroll")).toInt(0)) });
            if (!chosen || k <= activeTab)
                chosen = view;
        }
        if (!pane)
            continue;
        if (chosen) {
            setActiveTable(chosen, false);
        } else {
            addTableToEmptyPane(pane, true);
            setActivePane(pane);
        }
    }
    const QList<PaneView *> all = paneContainer->panes();
    const int activeIndex
        = std::clamp(object.value(QStringLiteral("active_pane")).toInt(0), 0, int(all.size()) - 1);
    setActivePane(all.at(activeIndex));
    paneContainer->setSizes(sizes);
    for (const OpenedTable &table : opened) {
        if (table.view)
            table.view->restoreEditorSessionScrollPosition(table.horizontal, table.vertical);
    }
    // The last table's turn is as full as any other's, so the strips are shown in a turn of
    // their own; from a timer, as a posted call would come before the timers already due.
    released.dismiss();
    if (opened.empty())
        releaseStrips(heldStrips);
    else
        QTimer::singleShot(1, this, [strips = std::move(heldStrips)] { releaseStrips(strips); });
    Q_EMIT editorStateChangedSignal();
    sessionRestoreInProgress = restoring;
    if (queryTablesStale)
        refreshQueryTables(activePane ? activePane->currentTableView() : nullptr);
    return skipped;
}
