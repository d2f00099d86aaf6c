#pragma once

#include "commands/command.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class AddButton;
class CommandTable;
class QAction;
class QDrag;
class QDragMoveEvent;
class QMenu;
class TabListButton;
class TableTabMimeData;
class TableView;
class ZelbrixTabBar;

// The file tabs of one pane: a strip of tabs, a plus button for a new table and a button that
// lists every tab. It keeps, in tab order, the tables whose tabs it shows (never owning them),
// and turns clicks, its context menu and tab drags into signals the window acts on.
class TabBar : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("table/view/tableview.h")

public:
    // The commands are read only here, for the texts of the context-menu entries.
    explicit TabBar(const CommandTable &commands, QWidget *parent = nullptr);

    // Inserts a tab at the index (right after the current one when negative or past the end)
    // without any index signal; the pane makes it current. Nothing for a table that has a tab
    // already.
    void addTableView(TableView *view, int at = -1);
    void removeTableView(TableView *view);
    // The file name as the text, the path as the tool tip; nothing when the table has no tab.
    void updateTabText(TableView *view);
    void setCurrentTableView(const TableView *view);
    // Between the two the strip is out of sight (its room kept): an added tab lays it out
    // without working out where the close buttons go, and a tab made current is only noted;
    // the release shows it laid out in full once. A shown strip lays every tab out and places
    // every close button three times for each tab added, which a restore of a thousand tabs
    // pays a thousand times. Holds nest; a strip already out of sight is held all the same.
    void holdStrip();
    void releaseStrip();

    void switchToTab(int index);
    // Both wrap around at the ends.
    void switchToTabOnTheLeft();
    void switchToTabOnTheRight();

    // Where a new window puts a dragged-out tab, so the tab shows under the cursor with the
    // offset it was grabbed at.
    QPoint mapCurrentTabPointToGlobal(QPoint offset) const;
    QPoint mapCurrentTabPointTo(const QWidget *ancestor, QPoint offset) const;

    // The tab of a table; negative when it has none.
    int indexOfTableView(const TableView *view) const;
    TableView *tableViewAt(int index) const;
    int count() const;
    int currentIndex() const;
    QString tabText(int index) const;
    ZelbrixTabBar *strip() const { return tabStrip; }
    AddButton *addButton() const { return newButton; }
    TabListButton *tabListButton() const { return listButton; }

    // The context menu for a click at a position of the bar, in menu order with its
    // separators. A click on a tab takes that tab as the menu's subject; entries that need a
    // file are disabled for a table without one.
    QList<QAction *> contextMenuActions(QPoint position);
    // The tab-list menu, parent the bar; the caller runs and deletes it.
    QMenu *createTabListMenu();

    QString contextFilePath() const { return contextPath; }
    int contextTabIndex() const { return contextIndex; }

    // The tab's rectangle widened for the drag picture, inside the strip.
    QRect tabDragRect(const QRect &tabRect) const;
    QPixmap grabTabPixmap(const QRect &tabRect) const;
    void resetTabStripAfterDrag(TableView *view);
    // A drag whose payload no bar took leaves the window, unless the user cancelled it.
    static bool isDraggedOut(bool dropped, bool cancelled);

    // Runs the drag loop; tests replace it, since the real loop blocks on its own events.
    using DragExec = std::function<Qt::DropAction(QDrag *)>;
    void setDragExec(DragExec exec);

Q_SIGNALS:
    void tabsChangedSignal();
    void tabBarIndexChangedSignal(TableView *view);
    void tabDroppedOnTabBarSignal(TableView *view, TabBar *source, TabBar *target);
    void tabDraggedOutSignal(TableView *view, QPoint globalPosition, QPoint tabHotSpot);
    void closeFileSignal(TableView *view);
    void closeFilesSignal(std::vector<TableView *> views);
    void closeFileCommandSignal(QString path);
    void closeAllFilesCommandSignal();
    void copyFilePathToClipboardCommandSignal(QString path);
    void copyFolderPathToClipboardCommandSignal(QString path);
    void copyFileNameToClipboardCommandSignal(QString path);
    void renameFileCommandSignal(QString path);
    void duplicateFileCommandSignal(QString path);
    void moveFileCommandSignal(QString path);
    void deleteFileCommandSignal(QString path);
    void showRevealFileInFileSystemCommandSignal(QString path);
    void openExternalTerminalToFilesDirectoryCommandSignal(QString path);
    void openFileInTextEditorCommandSignal(QString path);
    void newFileCommandSignal();
    void hideTabBarCommandSignal();

public Q_SLOTS:
    void onIndexChanged(int index);
    // The flag is not used: the tab follows the table's undo state.
    void onSavedStatusChanged(bool saved, TableView *view);
    void onTabMoved(int from, int to);
    void onCloseButtonClicked();
    void onTabListButtonClicked();
    void onTabListActionTriggered();
    void onTabCloseRequested(int index);
    void onTabsCloseRequested(std::vector<int> indexes);
    void onCustomContextMenu(QPoint position);
    void onCloseAllOtherFilesCommand();
    void onCloseFilesLeftCommand();
    void onCloseFilesRightCommand();
    void onCloseFileCommand();
    void onCloseAllFilesCommand();
    void onCopyFilePathToClipboardCommand();
    void onCopyFolderPathToClipboardCommand();
    void onCopyFileNameToClipboardCommand();
    void onRenameFileCommand();
    void onDuplicateFileCommand();
    void onMoveFileCommand();
    void onDeleteFileCommand();
    void onShowRevealFileInFileSystemCommand();
    void onOpenExternalTerminalToFilesDirectoryCommand();
    void onOpenFileInTextEditorCommand();
    void onNewFileCommand();
    void onHideTabBarCommand();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createActions(const CommandTable &commands);
    QAction *copyCommand(const CommandTable &commands, const QString &name, void (TabBar::*slot)());
    QAction *ownAction(const QString &text, void (TabBar::*slot)());
    QAction *separator();
    void placeCloseButton(int index, bool fixedSize);
    bool filterStripMouseEvent(QEvent *event);
    bool filterTabDropEvent(QEvent *event);
    void setDropTarget(bool on);
    void startTabDrag(TableView *view, QPoint pressPosition);
    void takeDragPicture(int index, QPoint pressPosition);
    void emitCloseFiles(int from, int to, int except);
    void pressMiddle(int index);
    void releaseMiddle(int index);

    QList<QPointer<TableView>> views;
    ZelbrixTabBar *tabStrip = nullptr;
    AddButton *newButton = nullptr;
    TabListButton *listButton = nullptr;
    int middlePressTabIndex = -1;
    QPoint pressPosition;
    QPointer<TableView> dragCandidate;
    QPixmap dragPixmap;
    QPoint dragHotSpot;
    QPoint tabHotSpot;
    QString contextPath;
    int contextIndex = -1;
    // The tab made current while the strip is held, kept in step as tabs come, go and move;
    // the strip is told at the release. Negative when none is.
    int heldCurrentIndex = -1;
    bool stripShownBeforeHold = false;
    bool stripRoomKeptBeforeHold = false;
    // The table under the last tab menu: its Close File goes to that table even when the
    // strip has changed since.
    QPointer<TableView> contextTable;
    std::vector<Command> menuCommands;
    QAction *closeFileAction = nullptr;
    QAction *closeAllFilesAction = nullptr;
    QAction *copyFilePathAction = nullptr;
    QAction *copyFolderPathAction = nullptr;
    QAction *copyFileNameAction = nullptr;
    QAction *renameFileAction = nullptr;
    QAction *duplicateFileAction = nullptr;
    QAction *moveFileAction = nullptr;
    QAction *deleteFileAction = nullptr;
    QAction *revealFileAction = nullptr;
    QAction *terminalAction = nullptr;
    QAction *textEditorAction = nullptr;
    QAction *newFileAction = nullptr;
    QAction *hideTabBarAction = nullptr;
    QAction *closeOthersAction = nullptr;
    QAction *closeLeftAction = nullptr;
    QAction *closeRightAction = nullptr;
    QList<QAction *> separators;
    DragExec dragExec;
};
