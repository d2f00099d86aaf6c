/*
 * Runs a strip of table tabs beside a new-table and a tab-list button, and turns what the user
 * does there into signals for the owner to act on. The views list runs parallel to the strip's
 * tabs: adding, removing and moving keep both in step, and lookups from tab to table go through
 * it. Methods that bring the strip in line with the owner block the signals of strip and bar, so
 * they cause no echo. While the strip is held, heldCurrentIndex notes the wanted tab until
 * releaseStrip applies it. Mouse and drop events of the children arrive through eventFilter.
 */
#include "panes/tabs/tabbar.h"

#include "commands/commandtable.h"
#include "commands/menucommandcopy.h"
#include "core/indexaftermove.h"
#include "core/utilities_fonts.h"
#include "panes/tabs/tabletabmimedata.h"
#include "panes/tabs/tablistbutton.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace {

// A null view and a view without a model both read as untitled.
QString fileNameOf(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->getFileName() : QStringLiteral("untitled");
}

// An empty result means a table without a file, which contextMenuActions relies on to disable the
// path commands.
QString filePathOf(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

// Notes an Escape while a drag loop runs. The platform's drag filter swallows the key, so the
// watcher puts itself in front of it once the loop has started.
class EscapeWatcher : public QObject
{
public:
    EscapeWatcher()
    {
        // Qt asks the filter installed last first, and installing one again moves it to the front.
        // The zero timer fires from the drag's own event loop, and with this object as its context
        // it lapses if the watcher is gone by then.
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }
    ~EscapeWatcher() override { qApp->removeEventFilter(this); }

    bool escapePressed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // ShortcutOverride counts too, as Qt sends it ahead of the key press and the press itself
        // may be swallowed.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                escapePressed = true;
        }
        // False lets the key travel on, so that Escape still ends the drag.
        return false;
    }
};

} // namespace

TabBar::TabBar(const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
    // A dynamic property that a style sheet can match; setDropTarget flips it while a tab is
    // dragged over the bar.
    setProperty("tabDropTarget", false);
    // The bar filters its own events along with those of its children, so a tab dropped on any
    // part of it is handled by the same code.
    installEventFilter(this);

    tabStrip = new ZelbrixTabBar(this);
    newButton = new AddButton(0, this);
    listButton = new TabListButton(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(tabStrip, 1);
    row->addWidget(newButton, 0);
    row->addWidget(listButton, 0);

    tabStrip->setExpanding(false);
    tabStrip->setElideMode(Qt::ElideRight);
    QFont font(uiFontFamily());
    // The division is cut to whole points: a scale factor of 1.5 gives int(6.67), so 6.
    font.setPointSize(int(10 / Utilities::screenScaleFactor()));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    tabStrip->setFont(font);
    tabStrip->setStyleSheet(QStringLiteral("QTabBar::tab { font-family: \"%1\"; font-size: %2pt; }")
                                .arg(font.family(), QString::number(font.pointSizeF())));
    // Off because placeCloseButton puts a button of its own on each tab.
    tabStrip->setTabsClosable(false);
    tabStrip->setMovable(true);
    tabStrip->setFocusPolicy(Qt::NoFocus);
    tabStrip->setDrawBase(false);
    tabStrip->setAcceptDrops(true);
    tabStrip->installEventFilter(this);

    newButton->setFixedSize(20, 26);
    newButton->setObjectName(QStringLiteral("tab_bar_add_button"));
    newButton->setToolTip(tr("New Table"));
    newButton->setFocusPolicy(Qt::NoFocus);
    newButton->setAcceptDrops(true);
    newButton->installEventFilter(this);

    listButton->setFixedSize(20, 26);
    listButton->setObjectName(QStringLiteral("tab_bar_tab_list_button"));
    listButton->setArrowType(Qt::NoArrow);
    listButton->setAutoRaise(true);
    listButton->setToolTip(tr("Show All Tabs"));
    listButton->setFocusPolicy(Qt::NoFocus);
    listButton->setAcceptDrops(true);
    listButton->installEventFilter(this);

    createActions(commands);

    connect(tabStrip, &QTabBar::currentChanged, this, &TabBar::onIndexChanged);
    connect(tabStrip, &QTabBar::tabCloseRequested, this, &TabBar::onTabCloseRequested);
    connect(tabStrip, &QTabBar::tabMoved, this, &TabBar::onTabMoved);
    connect(newButton, &QPushButton::clicked, this, &TabBar::onNewFileCommand);
    connect(listButton, &QToolButton::clicked, this, &TabBar::onTabListButtonClicked);

    // The default blocks in the platform's drag loop until the drag ends; setDragExec can put
    // another function in its place.
    dragExec = [](QDrag *drag) { return drag->exec(Qt::MoveAction, Qt::MoveAction); };
}

// Ties a copy of a named command to a slot of this bar, so that choosing it in the tab menu acts
// on the tab under the menu. The copy is kept in menuCommands.
QAction *TabBar::copyCommand(const CommandTable &commands, const QString &name,
                             void (TabBar::*slot)())
{
    const Command copy = copyCommandWithAction(commands, name, this);
    menuCommands.push_back(copy);
    connect(copy.action, &QAction::triggered, this, slot);
    return copy.action;
}

QAction *TabBar::ownAction(const QString &text, void (TabBar::*slot)())
{
    auto *action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Separators are made once and kept, as contextMenuActions hands out the same actions for each
// menu.
QAction *TabBar::separator()
{
    auto *action = new QAction(this);
    action->setSeparator(true);
    separators.append(action);
    return action;
}

void TabBar::createActions(const CommandTable &commands)
{
    // With this policy a right click arrives as customContextMenuRequested, its position in this
    // bar's coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    closeFileAction
        = copyCommand(commands, QStringLiteral("Close File"), &TabBar::onCloseFileCommand);
    closeAllFilesAction
        = copyCommand(commands, QStringLiteral("Close All Files"), &TabBar::onCloseAllFilesCommand);
    copyFilePathAction = copyCommand(commands, QStringLiteral("Copy File Path to Clipboard"),
                                     &TabBar::onCopyFilePathToClipboardCommand);
    copyFolderPathAction = copyCommand(commands, QStringLiteral("Copy Folder Path to Clipboard"),
                                       &TabBar::onCopyFolderPathToClipboardCommand);
    copyFileNameAction = copyCommand(commands, QStringLiteral("Copy File Name to Clipboard"),
                                     &TabBar::onCopyFileNameToClipboardCommand);
    renameFileAction
        = copyCommand(commands, QStringLiteral("Rename File"), &TabBar::onRenameFileCommand);
    duplicateFileAction
        = copyCommand(commands, QStringLiteral("Duplicate File"), &TabBar::onDuplicateFileCommand);
    moveFileAction = copyCommand(commands, QStringLiteral("Move File"), &TabBar::onMoveFileCommand);
    deleteFileAction
        = copyCommand(commands, QStringLiteral("Delete File"), &TabBar::onDeleteFileCommand);
    revealFileAction = copyCommand(commands, QStringLiteral("Show (Reveal) File in File System"),
                                   &TabBar::onShowRevealFileInFileSystemCommand);
    terminalAction
        = copyCommand(commands, QStringLiteral("Open External Terminal to File's Directory"),
                      &TabBar::onOpenExternalTerminalToFilesDirectoryCommand);
    textEditorAction = copyCommand(commands, QStringLiteral("Open File in Text Editor"),
                                   &TabBar::onOpenFileInTextEditorCommand);
    newFileAction = copyCommand(commands, QStringLiteral("New File"), &TabBar::onNewFileCommand);
    hideTabBarAction = ownAction(tr("Hide Tab Bar"), &TabBar::onHideTabBarCommand);
    closeOthersAction
        = ownAction(tr("Close All Other Files"), &TabBar::onCloseAllOtherFilesCommand);
    closeLeftAction
        = ownAction(tr("Close All Files to the Left"), &TabBar::onCloseFilesLeftCommand);
    closeRightAction
        = ownAction(tr("Close All Files to the Right"), &TabBar::onCloseFilesRightCommand);
    // Four, because contextMenuActions uses separators 0 to 3.
    for (int i = 0; i < 4; ++i)
        separator();
    connect(this, &QWidget::customContextMenuRequested, this, &TabBar::onCustomContextMenu);
}

// A null table or one that already has a tab is ignored. A position out of range means right after
// the current tab: with three tabs and the second current, -1 puts the new one at index 2.
void TabBar::addTableView(TableView *view, int at)
{
    if (!view || indexOfTableView(view) >= 0)
        return;
    {
        // Inserting can change the strip's current index while views does not hold the new table
        // yet, so onIndexChanged would look up the wrong one.
        const QSignalBlocker stripBlocker(tabStrip);
        const QSignalBlocker barBlocker(this);
        if (at < 0 || at > tabStrip->count())
            at = tabStrip->count() == 0 ? 0 : currentIndex() + 1;
        const int index = tabStrip->insertTab(at, fileNameOf(view));
        tabStrip->setTabToolTip(index, filePathOf(view));
        // The table goes in at its tab's index, which keeps the two lists parallel; the cap keeps
        // the insertion in range.
        views.insert(qMin(index, int(views.size())), view);
        // A noted tab at or behind the new one has moved right: with 2 noted, an insertion at 1
        // makes it 3.
        if (heldCurrentIndex >= index)
            ++heldCurrentIndex;
        placeCloseButton(index, true);
    }
    // While hidden, the strip puts its own layout off, yet it may be keeping its room under
    // holdStrip, so the surrounding layout is told of the changed size here.
    if (tabStrip->isHidden())
        tabStrip->updateGeometry();
    // Sent after the block above has ended, as the blocker on this bar would swallow it.
    Q_EMIT tabsChangedSignal();
}

// The button stores no tab index, which a move would make stale; onCloseButtonClicked searches the
// strip for the sender instead. The strip is its parent and owns it.
void TabBar::placeCloseButton(int index, bool fixedSize)
{
    auto *button = new CloseButton(0, tabStrip);
    if (fixedSize)
        button->setFixedSize(17, 17);
    button->setProperty("fullSizeCloseSymbol", true);
    // Starts as saved until onSavedStatusChanged reads the table's real state.
    button->setSaved(true);
    tabStrip->setTabButton(index, QTabBar::RightSide, button);
    connect(button, &QPushButton::clicked, this, &TabBar::onCloseButtonClicked,
            Qt::UniqueConnection);
}

void TabBar::removeTableView(TableView *view)
{
    const int index = indexOfTableView(view);
    if (index < 0)
        return;
    {
        // Removing the current tab makes the strip pick another while views still holds the old
        // entry, so the new index could lead to the wrong table.
        const QSignalBlocker stripBlocker(tabStrip);
        const QSignalBlocker barBlocker(this);
        // If the noted tab itself goes, the note is cleared; if one to its left goes, the note
        // follows: with 3 noted, removing 1 makes it 2.
        if (index == heldCurrentIndex)
            heldCurrentIndex = -1;
        else if (index < heldCurrentIndex)
            --heldCurrentIndex;
        tabStrip->removeTab(index);
        views.removeAt(index);
    }
    if (tabStrip->isHidden())
        tabStrip->updateGeometry();
    Q_EMIT tabsChangedSignal();
}

void TabBar::updateTabText(TableView *view)
{
    const int index = indexOfTableView(view);
    if (index < 0 || index >= tabStrip->count())
        return;
    {
        const QSignalBlocker stripBlocker(tabStrip);
        const QSignalBlocker barBlocker(this);
        tabStrip->setTabText(index, fileNameOf(view));
        tabStrip->setTabToolTip(index, filePathOf(view));
    }
    Q_EMIT tabsChangedSignal();
}

void TabBar::setCurrentTableView(const TableView *view)
{
    const int index = indexOfTableView(view);
    if (index < 0 || index >= tabStrip->count())
        return;
    // A held strip is told at the release: made current, a tab of a strip whose layout is
    // pending has the strip laid out twice.
    if (tabStrip->isHeld()) {
        heldCurrentIndex = index;
        return;
    }
    // The choice came from outside, so it must not be answered with tabBarIndexChangedSignal.
    const QSignalBlocker stripBlocker(tabStrip);
    const QSignalBlocker barBlocker(this);
    tabStrip->setCurrentIndexInPlace(index);
}

// Holds nest. The first one records how the strip stood and hides it; further ones only add to the
// count, as recording again would overwrite that state with the hidden one. Each hold needs its
// own releaseStrip.
void TabBar::holdStrip()
{
    if (tabStrip->isHeld()) {
        tabStrip->hold();
        return;
    }
    // isHidden() tells the strip's own state, so a strip in a window that is not on screen yet
    // still counts as shown.
    stripShownBeforeHold = !tabStrip->isHidden();
    QSizePolicy policy = tabStrip->sizePolicy();
    stripRoomKeptBeforeHold = policy.retainSizeWhenHidden();
    // Without this the layout would give the hidden strip's room away and the two buttons would
    // jump.
    policy.setRetainSizeWhenHidden(true);
    tabStrip->setSizePolicy(policy);
    tabStrip->hide();
    tabStrip->hold();
}

void TabBar::releaseStrip()
{
    // Only the last of the holds shows the strip; none is nothing to release.
    if (tabStrip->holdCount() != 1) {
        tabStrip->release();
        return;
    }
    // Read before the note is cleared, since currentIndex() answers with the note.
    const int current = currentIndex();
    heldCurrentIndex = -1;
    if (current >= 0 && current != tabStrip->currentIndex()) {
        const QSignalBlocker stripBlocker(tabStrip);
        const QSignalBlocker barBlocker(this);
        tabStrip->setCurrentIndex(current);
    }
    tabStrip->release();
    // Asked while out of sight, so the strip only notes that it is to be laid out, and does
    // it once when shown, now or with the window.
    tabStrip->setElideMode(tabStrip->elideMode());
    if (stripShownBeforeHold)
        tabStrip->show();
    QSizePolicy policy = tabStrip->sizePolicy();
    // Put back after the strip is shown, so its room is not given up for a moment in between.
    policy.setRetainSizeWhenHidden(stripRoomKeptBeforeHold);
    tabStrip->setSizePolicy(policy);
}

// The switch for a user's choice: unlike setCurrentTableView it lets the signal out, so the owner
// follows. An index out of range does nothing.
void TabBar::switchToTab(int index)
{
    if (index < 0 || index >= tabStrip->count())
        return;
    // A held strip's own current tab may be behind: the switch is then no change to it.
    const bool behind = index == tabStrip->currentIndex() && index != currentIndex();
    heldCurrentIndex = -1;
    // With the strip at 1 and 3 noted, going to 1 is a real switch, but setCurrentIndex(1) would
    // emit nothing, so the handler is called directly.
    if (behind)
        onIndexChanged(index);
    else
        tabStrip->setCurrentIndex(index);
}

void TabBar::switchToTabOnTheLeft()
{
    const int n = tabStrip->count();
    if (n == 0)
        return;
    const int current = currentIndex();
    // Wraps round: from the first tab, or with no current tab, it goes to the last.
    switchToTab(current <= 0 ? n - 1 : current - 1);
}

void TabBar::switchToTabOnTheRight()
{
    const int n = tabStrip->count();
    if (n == 0)
        return;
    const int current = currentIndex();
    // Wraps from the last tab to the first; with no current tab, -1 + 1 also gives the first.
    switchToTab(current >= n - 1 ? 0 : current + 1);
}

// Counts the offset from the current tab's top left corner, from the first tab's when no current
// index is valid, and from the bar's own corner when there are no tabs.
QPoint TabBar::mapCurrentTabPointToGlobal(QPoint offset) const
{
    const int n = tabStrip->count();
    if (n == 0)
        return mapToGlobal(offset);
    int index = currentIndex();
    if (index < 0 || index >= n)
        index = 0;
    return tabStrip->mapToGlobal(tabStrip->tabRect(index).topLeft() + offset);
}

QPoint TabBar::mapCurrentTabPointTo(const QWidget *ancestor, QPoint offset) const
{
    if (!ancestor)
        return QPoint(0, 0);
    // Going through global coordinates works for any widget, not only one that contains the bar.
    return ancestor->mapFromGlobal(mapCurrentTabPointToGlobal(offset));
}

int TabBar::indexOfTableView(const TableView *view) const
{
    if (!view)
        return -1;
    // An entry whose table is gone reads as null and cannot match, as a null table was turned away
    // above.
    for (int i = 0; i < views.size(); ++i) {
        if (views.at(i) == view)
            return i;
    }
    return -1;
}

TableView *TabBar::tableViewAt(int index) const
{
    return index >= 0 && index < views.size() ? views.at(index).data() : nullptr;
}

int TabBar::count() const
{
    return tabStrip->count();
}

int TabBar::currentIndex() const
{
    // A table deleted with its tab left in place no longer counts as the noted one.
    if (heldCurrentIndex >= 0 && tableViewAt(heldCurrentIndex))
        return heldCurrentIndex;
    return tabStrip->currentIndex();
}

QString TabBar::tabText(int index) const
{
    return tabStrip->tabText(index);
}

// Reached from the strip's currentChanged and straight from switchToTab. An index without a live
// table, such as the -1 of an emptied strip, emits nothing.
void TabBar::onIndexChanged(int index)
{
    if (TableView *view = tableViewAt(index))
        Q_EMIT tabBarIndexChangedSignal(view);
}

void TabBar::onSavedStatusChanged(bool, TableView *view)
{
    const int index = indexOfTableView(view);
    if (index < 0 || index >= tabStrip->count())
        return;
    // The bool argument is not used: the state is read from the table's undo stack at this moment,
    // so a late signal cannot set an outdated one.
    const bool clean = view->isUndoStackClean();
    auto *button = qobject_cast<CloseButton *>(tabStrip->tabButton(index, QTabBar::RightSide));
    // A tab whose button is missing or of another type gets a new one, which the second lookup
    // then finds.
    if (!button) {
        placeCloseButton(index, false);
        button = qobject_cast<CloseButton *>(tabStrip->tabButton(index, QTabBar::RightSide));
    }
    button->setProperty("fullSizeCloseSymbol", true);
    button->setSaved(clean);
}

void TabBar::onTabMoved(int from, int to)
{
    if (from < 0 || from >= views.size() || to < 0 || to >= views.size())
        return;
    // The strip has already moved its tab, so views repeats the step: 0 to 2 turns A, B, C into B,
    // C, A. The noted index is carried through the same move.
    views.move(from, to);
    heldCurrentIndex = indexAfterMove(heldCurrentIndex, from, to);
    Q_EMIT tabsChangedSignal();
}

void TabBar::onCloseButtonClicked()
{
    QObject *button = sender();
    for (int i = 0; i < tabStrip->count(); ++i) {
        if (tabStrip->tabButton(i, QTabBar::RightSide) == button) {
            // Only asks for the close; the tab stays until the owner calls removeTableView.
            if (TableView *view = tableViewAt(i))
                Q_EMIT closeFileSignal(view);
            return;
        }
    }
}

// The caller deletes the menu. Each entry holds its tab's index as data for
// onTabListActionTriggered, so the menu is good only until the tabs change.
QMenu *TabBar::createTabListMenu()
{
    auto *menu = new QMenu(this);
    if (views.isEmpty()) {
        menu->addAction(tr("No Open Tabs"))->setEnabled(false);
        return menu;
    }
    for (int i = 0; i < views.size() && i < tabStrip->count(); ++i) {
        QAction *action = menu->addAction(tabStrip->tabText(i));
        action->setCheckable(true);
        action->setChecked(i == currentIndex());
        action->setData(i);
        action->setToolTip(tabStrip->tabToolTip(i));
        connect(action, &QAction::triggered, this, &TabBar::onTabListActionTriggered);
    }
    return menu;
}

void TabBar::onTabListButtonClicked()
{
    QMenu *menu = createTabListMenu();
    // Blocks until the menu closes, by which time the chosen entry's slot has run, so the menu can
    // be deleted right after.
    menu->exec(listButton->mapToGlobal(QPoint(0, listButton->height())));
    delete menu;
}

void TabBar::onTabListActionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (ok)
        switchToTab(index);
}

void TabBar::onTabCloseRequested(int index)
{
    if (TableView *view = tableViewAt(index))
        Q_EMIT closeFileSignal(view);
}

void TabBar::onTabsCloseRequested(std::vector<int> indexes)
{
    // The indexes become tables before anything is signalled, as they would shift while the tabs
    // close one by one. Those without a live table are left out.
    std::vector<TableView *> closing;
    for (int index : indexes) {
        if (TableView *view = tableViewAt(index))
            closing.push_back(view);
    }
    Q_EMIT closeFilesSignal(closing);
}

// Besides choosing the actions, this notes the clicked tab's index, table and path, which the
// command slots read when an action fires. It must therefore run before the menu is shown. Off the
// tabs the notes stay as they were, and the short menu has no command that reads them.
QList<QAction *> TabBar::contextMenuActions(QPoint position)
{
    const int tab = tabStrip->tabAt(tabStrip->mapFrom(this, position));
    if (tab < 0 || tab >= views.size())
        return { newFileAction, separators[0], hideTabBarAction };
    contextIndex = tab;
    contextTable = views.at(tab);
    contextPath = filePathOf(contextTable);
    // Every path command of an untitled table would reach the window as an empty path, which
    // it reads as the active table, so it would act on another table.
    const bool hasFile = !contextPath.isEmpty();
    for (QAction *action : { copyFilePathAction, copyFolderPathAction, copyFileNameAction,
                             renameFileAction, duplicateFileAction, moveFileAction,
                             deleteFileAction, revealFileAction, terminalAction, textEditorAction })
        action->setEnabled(hasFile);
    return { closeFileAction,    closeAllFilesAction, closeOthersAction,  closeLeftAction,
             closeRightAction,   separators[0],       copyFilePathAction, copyFolderPathAction,
             copyFileNameAction, separators[1],       renameFileAction,   duplicateFileAction,
             moveFileAction,     deleteFileAction,    separators[2],      revealFileAction,
             terminalAction,     textEditorAction,    separators[3],      hideTabBarAction };
}

void TabBar::onCustomContextMenu(QPoint position)
{
    // A command may destroy this bar, and the menu as its child, while exec runs. The guarded
    // pointer then reads null, and deleting null does nothing.
    QPointer<QMenu> menu = new QMenu(this);
    menu->addActions(contextMenuActions(position));
    menu->exec(mapToGlobal(position));
    delete menu.data();
}

// Takes the tabs from "from" up to but not including "to", leaving out "except" and tables that
// are gone. With five tabs and the menu on tab 2, the others are 0, 1, 3 and 4, the left ones 0
// and 1, and the right ones 3 and 4.
void TabBar::emitCloseFiles(int from, int to, int except)
{
    std::vector<TableView *> closing;
    for (int i = qMax(from, 0); i < to && i < views.size(); ++i) {
        if (i != except && views.at(i))
            closing.push_back(views.at(i));
    }
    Q_EMIT closeFilesSignal(closing);
}

void TabBar::onCloseAllOtherFilesCommand()
{
    emitCloseFiles(0, int(views.size()), contextIndex);
}

void TabBar::onCloseFilesLeftCommand()
{
    // Indexes start at 0, so -1 excludes no tab; the upper limit already leaves the clicked one
    // out.
    emitCloseFiles(0, contextIndex, -1);
}

void TabBar::onCloseFilesRightCommand()
{
    emitCloseFiles(contextIndex + 1, tabStrip->count(), -1);
}

void TabBar::onCloseFileCommand()
{
    // The close button's road: the path would name the active table for an untitled tab.
    if (contextTable)
        Q_EMIT closeFileSignal(contextTable);
}

void TabBar::onCloseAllFilesCommand()
{
    Q_EMIT closeAllFilesCommandSignal();
}

void TabBar::onCopyFilePathToClipboardCommand()
{
    // This and the other path commands send the path noted when the menu was built;
    // contextMenuActions disables them when that path is empty.
    Q_EMIT copyFilePathToClipboardCommandSignal(contextPath);
}

void TabBar::onCopyFolderPathToClipboardCommand()
{
    Q_EMIT copyFolderPathToClipboardCommandSignal(contextPath);
}

void TabBar::onCopyFileNameToClipboardCommand()
{
    Q_EMIT copyFileNameToClipboardCommandSignal(contextPath);
}

void TabBar::onRenameFileCommand()
{
    Q_EMIT renameFileCommandSignal(contextPath);
}

void TabBar::onDuplicateFileCommand()
{
    Q_EMIT duplicateFileCommandSignal(contextPath);
}

void TabBar::onMoveFileCommand()
{
    Q_EMIT moveFileCommandSignal(contextPath);
}

void TabBar::onDeleteFileCommand()
{
    Q_EMIT deleteFileCommandSignal(contextPath);
}

void TabBar::onShowRevealFileInFileSystemCommand()
{
    Q_EMIT showRevealFileInFileSystemCommandSignal(contextPath);
}

void TabBar::onOpenExternalTerminalToFilesDirectoryCommand()
{
    Q_EMIT openExternalTerminalToFilesDirectoryCommandSignal(contextPath);
}

void TabBar::onOpenFileInTextEditorCommand()
{
    Q_EMIT openFileInTextEditorCommandSignal(contextPath);
}

// Serves both the button beside the strip and the entry in the menu.
void TabBar::onNewFileCommand()
{
    Q_EMIT newFileCommandSignal();
}

void TabBar::onHideTabBarCommand()
{
    Q_EMIT hideTabBarCommandSignal();
}

void TabBar::pressMiddle(int index)
{
    middlePressTabIndex = index;
}

// A middle click closes a tab only if it was pressed and released on the same one. A press beside
// the tabs notes -1, and the test for 0 or more keeps that from matching a release that also hits
// no tab. The note is cleared either way, so a later release cannot pair with an old press.
void TabBar::releaseMiddle(int index)
{
    if (middlePressTabIndex >= 0 && index == middlePressTabIndex) {
        if (TableView *view = tableViewAt(index))
            Q_EMIT closeFileSignal(view);
    }
    middlePressTabIndex = -1;
}

bool TabBar::eventFilter(QObject *object, QEvent *event)
{
    // The strip's mouse events are looked at first. Those let through reach the drop filter, which
    // answers false for them, so the strip still gets them.
    if (object == tabStrip && filterStripMouseEvent(event))
        return true;
    if (object == tabStrip || object == this || object == newButton || object == listButton)
        return filterTabDropEvent(event);
    return QWidget::eventFilter(object, event);
}

bool TabBar::filterStripMouseEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint position = mouse->position().toPoint();
    // With a modifier key held, a press neither prepares a drag nor counts as a middle click.
    const bool plain = mouse->modifiers() == Qt::NoModifier;
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && plain) {
        pressPosition = position;
        dragHotSpot = QPoint();
        tabHotSpot = QPoint();
        dragPixmap = QPixmap();
        const int tab = tabStrip->tabAt(position);
        // Beside the tabs tabAt gives -1, which tableViewAt turns into null, so no drag can start
        // there.
        dragCandidate = tableViewAt(tab);
        if (dragCandidate) {
            // Taken before the strip sees the press, while the tab still sits in its place; later
            // the strip may be sliding it along with the mouse.
            takeDragPicture(tab, position);
            // Sent for the tab that is already current too, where the strip itself would report no
            // change.
            Q_EMIT tabBarIndexChangedSignal(dragCandidate);
        }
        // The strip needs the press for its own selecting and reordering.
        return false;
    }
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::MiddleButton && plain) {
        pressMiddle(tabStrip->tabAt(position));
        // Taken here, so neither the strip nor mousePressEvent handles the same press.
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (!dragCandidate || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // The horizontal and vertical distances are added: with a drag distance of 10, a move by 4
        // and 5 makes 9 and is not a drag yet.
        if ((position - pressPosition).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Moves along the strip are the strip's own reordering.
        if (tabStrip->rect().contains(position))
            return false;
        TableView *view = dragCandidate;
        // Cleared before the call, because the drag runs an event loop of its own and a further
        // move in it must not start a second drag.
        dragCandidate = nullptr;
        // The press position is passed, not the current one, so the picture hangs from the point
        // where the tab was grabbed.
        startTabDrag(view, pressPosition);
        return true;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        dragCandidate = nullptr;
        return false;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton && plain) {
        releaseMiddle(tabStrip->tabAt(position));
        return true;
    }
    return false;
}

void TabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && event->modifiers() == Qt::NoModifier) {
        pressMiddle(tabStrip->tabAt(event->position().toPoint()));
        return;
    }
    QWidget::mousePressEvent(event);
}

void TabBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && event->modifiers() == Qt::NoModifier) {
        releaseMiddle(tabStrip->tabAt(event->position().toPoint()));
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Keeps two hot spots, one within the picture and one within the tab, as the picture may reach
// above the tab. With the tab's top at y 2 and a press at y 12, the picture starts at 0, giving 12
// for the picture and 10 for the tab.
void TabBar::takeDragPicture(int index, QPoint position)
{
    const QRect tabRect = tabStrip->tabRect(index);
    dragHotSpot = position - tabDragRect(tabRect).topLeft();
    tabHotSpot = position - tabRect.topLeft();
    dragPixmap = grabTabPixmap(tabRect);
}

QRect TabBar::tabDragRect(const QRect &tabRect) const
{
    if (!tabRect.isValid())
        return QRect();
    // A little more than the tab itself, cut to the strip: for a tab whose top is at 0 nothing is
    // added above.
    return tabRect.adjusted(0, -2, 0, 3) & tabStrip->rect();
}

QPixmap TabBar::grabTabPixmap(const QRect &tabRect) const
{
    const QRect area = tabDragRect(tabRect);
    if (!area.isValid())
        return QPixmap();
    const QPixmap whole = tabStrip->grab();
    const qreal ratio = whole.devicePixelRatio();
    // The grabbed picture is measured in device pixels: at a ratio of 1.5, x 10 and width 100
    // become 15 and 150. Rounding may reach past the edge, so the result is cut to the picture.
    const auto scaled = [ratio](int value) { return int(std::lround(value * ratio)); };
    const QRect device
        = QRect(scaled(area.x()), scaled(area.y()), scaled(area.width()), scaled(area.height()))
        & whole.rect();
    if (device.isEmpty())
        return QPixmap();
    QPixmap part = whole.copy(device);
    // Gives the part the same ratio, so it is drawn at the tab's logical size rather than
    // enlarged.
    part.setDevicePixelRatio(ratio);
    return part;
}

void TabBar::resetTabStripAfterDrag(TableView *view)
{
    const QPoint at = tabStrip->mapFromGlobal(QCursor::pos());
    // The strip saw the press, but the drag loop takes the real release, so it is handed a made-up
    // one to end its pressed state. This passes through eventFilter as well, where it clears
    // dragCandidate.
    QMouseEvent release(QEvent::MouseButtonRelease, at, tabStrip->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabStrip, &release);
    {
        // The two moves below cancel each other out, but each would make onTabMoved change views
        // and report a change, so the signals are blocked.
        const QSignalBlocker stripBlocker(tabStrip);
        const QSignalBlocker barBlocker(this);
        // After the drag the table may be gone; null gives -1 and the tabs are left alone.
        const int index = indexOfTableView(view);
        if (index >= 0 && index < tabStrip->count()) {
            // Moving the tab away and back ends the strip's own half-done tab move.
            if (tabStrip->count() > 1) {
                const int other = index == 0 ? 1 : index - 1;
                tabStrip->moveTab(index, other);
                tabStrip->moveTab(other, index);
            }
            tabStrip->setCurrentIndex(index);
        }
    }
    tabStrip->updateGeometry();
    tabStrip->update();
}

bool TabBar::isDraggedOut(bool dropped, bool cancelled)
{
    // A drag nobody took and one ended by Escape both finish without a drop, so the key noted by
    // EscapeWatcher has to tell them apart.
    return !dropped && !cancelled;
}

void TabBar::setDragExec(DragExec exec)
{
    dragExec = std::move(exec);
}

// Runs the whole drag in one call, since dragExec returns only at its end. Events are handled
// meanwhile and may destroy the table or the drag's payload, so both are held by guarded pointers.
void TabBar::startTabDrag(TableView *view, QPoint position)
{
    QPointer<TableView> table(view);
    auto *drag = new QDrag(this);
    QPointer<TableTabMimeData> payload = new TableTabMimeData(view, this);
    drag->setMimeData(payload);
    // The picture normally dates from the press; this makes up for one that came out empty.
    if (dragPixmap.isNull()) {
        const int index = indexOfTableView(view);
        if (index >= 0 && index < tabStrip->count())
            takeDragPicture(index, position);
    }
    if (!dragPixmap.isNull()) {
        drag->setPixmap(dragPixmap);
        drag->setHotSpot(dragHotSpot);
    }
    QPixmap invisible(1, 1);
    invisible.fill(Qt::transparent);
    // A transparent pixel stands in for the copy and link cursors, so neither is drawn over the
    // tab's picture.
    drag->setDragCursor(invisible, Qt::CopyAction);
    drag->setDragCursor(invisible, Qt::LinkAction);
    // Done once before the drag, so the strip does not show a half-moved tab meanwhile, and once
    // after it for whatever state the drag left behind.
    resetTabStripAfterDrag(view);
    dragPixmap = QPixmap();

    const bool movable = tabStrip->isMovable();
    // Off during the drag, so that the strip does not reorder its tabs at the same time; the
    // former setting comes back afterwards.
    tabStrip->setMovable(false);
    bool cancelled = false;
    {
        // Lives only as long as the drag, and the key must be read before the block ends and takes
        // the watcher with it.
        EscapeWatcher watcher;
        dragExec(drag);
        cancelled = watcher.escapePressed;
    }
    tabStrip->setMovable(movable);
    resetTabStripAfterDrag(table);
    // The bar that takes the drop sets this mark on the payload in filterTabDropEvent.
    const bool dropped = payload && payload->dropped;
    // The drag owns its payload, so a payload that still exists means the drag does too and can be
    // deleted here.
    if (payload)
        drag->deleteLater();
    // A table closed during the drag is not reported.
    if (table && isDraggedOut(dropped, cancelled))
        Q_EMIT tabDraggedOutSignal(table, QCursor::pos(), tabHotSpot);
}

bool TabBar::filterTabDropEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // An enter event is a kind of move event, so one cast serves both.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // A tab is recognised by the payload's class, which works only for a drag begun in this
        // process; others are left to the widget below.
        if (!qobject_cast<const TableTabMimeData *>(drag->mimeData())) {
            setDropTarget(false);
            return false;
        }
        setDropTarget(true);
        drag->setDropAction(Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        setDropTarget(false);
        return false;
    case QEvent::Drop: {
        setDropTarget(false);
        auto *drop = static_cast<QDropEvent *>(event);
        // The event hands the payload out as const, but the mark for the source has to be written
        // on it.
        auto *payload = const_cast<TableTabMimeData *>(
            qobject_cast<const TableTabMimeData *>(drop->mimeData()));
        if (!payload)
            return false;
        // If the table has closed meanwhile, the drop is still accepted, but it is neither marked
        // nor signalled.
        if (payload->tableView) {
            payload->dropped = true;
            Q_EMIT tabDroppedOnTabBarSignal(payload->tableView, payload->sourceTabBar, this);
        }
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        return true;
    }
    default:
        return false;
    }
}

void TabBar::setDropTarget(bool on)
{
    // Move events keep arriving during a drag, so the costly restyling below runs only when the
    // state changes.
    if (property("tabDropTarget").toBool() == on)
        return;
    // Polishing applies the style anew and may replace the strip's font, so it is kept and set
    // again afterwards.
    const QFont kept = tabStrip->font();
    setProperty("tabDropTarget", on);
    for (QWidget *widget :
         { static_cast<QWidget *>(this), static_cast<QWidget *>(tabStrip),
           static_cast<QWidget *>(newButton), static_cast<QWidget *>(listButton) }) {
        // A style sheet matches a dynamic property when a widget is polished, so the change shows
        // only after unpolishing and polishing again.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        if (widget != this)
            widget->update();
    }
    tabStrip->setFont(kept);
    tabStrip->forgetTabSizes();
    update();
}
