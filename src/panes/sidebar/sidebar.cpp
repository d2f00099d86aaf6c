/*
 * Builds the side bar's widgets and menu actions, keeps the list and trees as tall as their rows,
 * and turns clicks and menu choices into signals. A right-click runs prepareContextMenu, which
 * records path, table and row in the context members; contextMenuActions then picks the entries
 * for what was hit, and the slot of the chosen entry reads those members back when it emits. A
 * left click is mapped to a table or a file path and announced from a zero timer, after the click
 * has been handled. Construction order matters: the action setup reads the widgets, and the
 * translation step writes to the actions.
 */
#include "panes/sidebar/sidebar.h"

#include "commands/commanddisplayname.h"
#include "commands/commandtable.h"
#include "commands/menucommandcopy.h"
#include "core/utilities_fonts.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebaropenfilesmodel.h"
#include "panes/sidebar/sidebarpaths.h"
#include "panes/sidebar/sidebartreeview.h"
#include "panes/sidebar/sidebarwidget.h"
#include "table/model/tablemodel.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenu>
#include <QStandardItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The list and the trees share their look; only the trees keep the tree view's indentation.
void setUpTreeView(SideBarTreeView *view, const QFont &font)
{
    view->setHeaderHidden(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view never scrolls by itself: resizeTree gives it the full height of its rows and the
    // surrounding scroll area does the scrolling.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFocusPolicy(Qt::NoFocus);
    view->setIconSize(QSize(15, 15));
    // resizeTree measures row 0 and multiplies by the row count, so the height fits only while the
    // rows are equally tall.
    view->setUniformRowHeights(true);
    // Names are not edited in place; a rename leaves the side bar as a signal.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The vertical policy is Fixed because resizeTree sets the height; the layout may stretch the
    // view in width only.
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    view->setFont(font);
}

QFont titleFont(const QLabel *label)
{
    QFont font = fontOnePointLarger(label->font());
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

SideBar::SideBar(const CommandTable &commandTable, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("side_bar"));
    fileWatcher = new QFileSystemWatcher(this);
    sideBarFont = QFont(uiFontFamily(), 10);

    openFilesModel = new SideBarOpenFilesModel(this);
    openFilesModel->setColumnCount(1);
    // Created without a parent, like the labels and containers below: adding them to mainLayout
    // hands them to contentWidget, which setWidget in turn hands to the scroll area.
    openFilesView = new SideBarTreeView;
    openFilesView->setModel(openFilesModel);
    setUpTreeView(openFilesView, sideBarFont);
    // The entries are a flat list, so branch marks, expanding and indentation are switched off
    // after setUpTreeView has applied the look shared with the trees.
    openFilesView->setRootIsDecorated(false);
    openFilesView->setItemsExpandable(false);
    openFilesView->setIndentation(0);
    openFilesDelegate = new SideBarFileIconDelegate(openFilesView, openFilesView);
    openFilesView->setItemDelegate(openFilesDelegate);

    foldersContainer = new QWidget;
    foldersLayout = new QVBoxLayout(foldersContainer);
    foldersLayout->setContentsMargins(0, 0, 0, 0);
    foldersLayout->setSpacing(0);
    openFilesLabel = new QLabel;
    foldersLabel = new QLabel;
    openFilesLabel->setFont(titleFont(openFilesLabel));
    foldersLabel->setFont(titleFont(foldersLabel));
    openFilesLabel->setFocusPolicy(Qt::NoFocus);
    foldersLabel->setFocusPolicy(Qt::NoFocus);

    contentWidget = new SideBarWidget;
    mainLayout = new QVBoxLayout(contentWidget);
    // The layout puts no size limits of its own on contentWidget; setWidgetResizable below lets
    // the scroll area size it.
    mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    mainLayout->setSpacing(4);
    mainLayout->addWidget(openFilesLabel);
    mainLayout->addWidget(openFilesView);
    mainLayout->addWidget(foldersLabel);
    mainLayout->addWidget(foldersContainer);
    // The spacer takes the surplus height, which keeps titles, list and trees at the top. It also
    // leaves blank area on contentWidget where a right-click still opens a menu.
    mainLayout->addSpacerItem(
        new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    resizeTrees();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(contentWidget);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);

    // Must follow the creation of the views, labels and contentWidget, which it dereferences.
    // During construction a virtual call runs SideBar's own version, so an override in a subclass
    // is not reached from here.
    setupActions(commandTable);

    // Listens to clicks, not to selection changes: selecting an entry from code sends nothing
    // through this connection, while clicking the entry that is already selected activates its
    // table again.
    connect(openFilesView, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { onOpenFilesSelectionChanged(index, {}); });
    // Rows that come or go change the height the list needs. Without these four connections the
    // view would keep its old fixed height and cut entries off or leave a gap.
    connect(openFilesModel, &QAbstractItemModel::rowsInserted, this, &SideBar::resizeTrees);
    connect(openFilesModel, &QAbstractItemModel::rowsRemoved, this, &SideBar::resizeTrees);
    connect(openFilesModel, &QAbstractItemModel::modelReset, this, &SideBar::resizeTrees);
    connect(openFilesModel, &QAbstractItemModel::layoutChanged, this, &SideBar::resizeTrees);
    connect(fileWatcher, &QFileSystemWatcher::fileChanged, this, &SideBar::onOpenFileChanged,
            Qt::UniqueConnection);

    // Starting values only. Both colours are Qt properties, so a style sheet can replace them with
    // qproperty- entries.
    setBadgeBaseColor(QColor(QStringLiteral("#3d8bfd")));
    setIconColor(Qt::black);
    retranslate();
}

// The copy is kept in menuCommands because retranslate takes the display name from the command,
// not from the action. The slot is connected to the copy's action, so the menu entry works on the
// recorded context.
QAction *SideBar::copyCommand(const CommandTable &commandTable, const QString &name,
                              void (SideBar::*slot)())
{
    const Command copy = copyCommandWithAction(commandTable, name, this);
    menuCommands.push_back(copy);
    connect(copy.action, &QAction::triggered, this, slot);
    return copy.action;
}

// The action starts without text. An action made here needs a line in retranslateOwnActions,
// directly or through showOpenFiles and showFolders, or its menu entry stays blank.
QAction *SideBar::ownAction(void (SideBar::*slot)())
{
    auto *action = new QAction(this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void SideBar::setupActions(const CommandTable &commandTable)
{
    // With this policy a right-click makes the widget emit customContextMenuRequested, which the
    // loop at the end connects. The two lists must match: a widget with the policy but no
    // connection shows no menu, and one with the connection but another policy never emits the
    // signal. Folder trees are not among them, as none exists yet.
    for (QWidget *widget :
         { static_cast<QWidget *>(openFilesView), static_cast<QWidget *>(openFilesLabel),
           static_cast<QWidget *>(foldersLabel), foldersContainer,
           static_cast<QWidget *>(contentWidget) })
        widget->setContextMenuPolicy(Qt::CustomContextMenu);

    const auto &c = commandTable;
    openFileAction = copyCommand(c, QStringLiteral("Open File"), &SideBar::onOpenFileCommand);
    closeFileAction = copyCommand(c, QStringLiteral("Close File"), &SideBar::onCloseFileCommand);
    closeAllFilesAction
        = copyCommand(c, QStringLiteral("Close All Files"), &SideBar::onCloseAllFilesCommand);
    closeAllOtherFilesAction = ownAction(&SideBar::onCloseAllOtherFilesCommand);
    closeFilesAboveAction = ownAction(&SideBar::onCloseFilesAboveCommand);
    closeFilesBelowAction = ownAction(&SideBar::onCloseFilesBelowCommand);
    renameFolderAction = ownAction(&SideBar::onRenameFolderCommand);
    newFileInFolderAction = ownAction(&SideBar::onNewFileInFolderCommand);
    newFolderAction = ownAction(&SideBar::onNewFolderCommand);
    renameFileAction = copyCommand(c, QStringLiteral("Rename File"), &SideBar::onRenameFileCommand);
    duplicateFileAction
        = copyCommand(c, QStringLiteral("Duplicate File"), &SideBar::onDuplicateFileCommand);
    moveFileAction = copyCommand(c, QStringLiteral("Move File"), &SideBar::onMoveFileCommand);
    deleteFileAction = copyCommand(c, QStringLiteral("Delete File"), &SideBar::onDeleteFileCommand);
    copyFilePathAction = copyCommand(c, QStringLiteral("Copy File Path to Clipboard"),
                                     &SideBar::onCopyFilePathToClipboardCommand);
    copyFolderPathAction = copyCommand(c, QStringLiteral("Copy Folder Path to Clipboard"),
                                       &SideBar::onCopyFolderPathToClipboardCommand);
    copyFileNameAction = copyCommand(c, QStringLiteral("Copy File Name to Clipboard"),
                                     &SideBar::onCopyFileNameToClipboardCommand);
    showRevealFileAction = copyCommand(c, QStringLiteral("Show (Reveal) File in File System"),
                                       &SideBar::onShowRevealFileInFileSystemCommand);
    openTerminalToFileAction
        = copyCommand(c, QStringLiteral("Open External Terminal to File's Directory"),
                      &SideBar::onOpenExternalTerminalToFilesDirectoryCommand);
    openInTextEditorAction = copyCommand(c, QStringLiteral("Open File in Text Editor"),
                                         &SideBar::onOpenFileInTextEditorCommand);
    revealFolderAction = ownAction(&SideBar::onRevealFolderInFileSystemCommand);
    openTerminalToFolderAction = ownAction(&SideBar::onOpenExternalTerminalToFolderCommand);
    removeFolderAction = ownAction(&SideBar::onCloseFolderCommand);
    hideSideBarAction = ownAction(&SideBar::onHideSideBarCommand);
    toggleOpenFilesAction = ownAction(&SideBar::onToggleOpenFilesCommand);
    toggleFoldersAction = ownAction(&SideBar::onToggleFoldersCommand);
    separatorAction = new QAction(this);
    separatorAction->setSeparator(true);
    // Has to come after the last ownAction call, since it sets texts on those actions without
    // checking for null.
    retranslateOwnActions();

    for (QWidget *widget :
         { static_cast<QWidget *>(openFilesView), static_cast<QWidget *>(openFilesLabel),
           static_cast<QWidget *>(foldersLabel), foldersContainer,
           static_cast<QWidget *>(contentWidget) })
        connect(widget, &QWidget::customContextMenuRequested, this, &SideBar::onCustomContextMenu);
}

// Runs from setupActions and again from each retranslate. The two calls at the end hand the
// sections their present visibility back, so nothing is shown or hidden; they are there to rebuild
// the toggle texts, which depend on that state.
void SideBar::retranslateOwnActions()
{
    closeAllOtherFilesAction->setText(tr("Close All Other Files"));
    closeFilesAboveAction->setText(tr("Close All Files Above"));
    closeFilesBelowAction->setText(tr("Close All Files Below"));
    renameFolderAction->setText(tr("Rename Folder"));
    newFileInFolderAction->setText(tr("New File"));
    newFolderAction->setText(tr("New Folder"));
    revealFolderAction->setText(tr("Reveal Folder in File System"));
    openTerminalToFolderAction->setText(tr("Open Terminal to Folder"));
    removeFolderAction->setText(tr("Remove Folder from Side Bar"));
    hideSideBarAction->setText(tr("Hide Side Bar"));
    // Whether a section would show with the side bar, also while the side bar is not on screen.
    showOpenFiles(openFilesView->isVisibleTo(contentWidget));
    showFolders(foldersContainer->isVisibleTo(contentWidget));
}

void SideBar::retranslate()
{
    openFilesLabel->setText(tr("Open Files"));
    foldersLabel->setText(tr("Folders"));
    for (const Command &command : menuCommands) {
        if (command.action)
            command.action->setText(commandDisplayName(command));
    }
    retranslateOwnActions();
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to the base
// class in either case.
void SideBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

// Title and list are switched together, and the toggle text names what the next click would do: a
// visible section gets the "Hide" text. Changing visibility elsewhere would leave that text wrong.
void SideBar::showOpenFiles(bool show)
{
    openFilesLabel->setVisible(show);
    openFilesView->setVisible(show);
    toggleOpenFilesAction->setText(show ? tr("Hide Open Files") : tr("Show Open Files"));
}

void SideBar::showFolders(bool show)
{
    foldersLabel->setVisible(show);
    foldersContainer->setVisible(show);
    toggleFoldersAction->setText(show ? tr("Hide Folders") : tr("Show Folders"));
}

// Counts the children of parent, not parent itself, and descends only into expanded ones. With
// three children of which one is expanded and holds two rows, the result is 3 + 2 = 5. Rows
// expanded below a collapsed child are not counted, as they are not on screen. A null tree or a
// tree without a model gives 0.
int SideBar::countVisibleRows(const QTreeView *tree, const QModelIndex &parent)
{
    const QAbstractItemModel *model = tree ? tree->model() : nullptr;
    if (!model)
        return 0;
    const int children = model->rowCount(parent);
    int rows = children;
    for (int row = 0; row < children; ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        if (tree->isExpanded(child))
            rows += countVisibleRows(tree, child);
    }
    return rows;
}

void SideBar::resizeTree(QTreeView *tree, int extra) const
{
    // The open-files list is flat, so its row count is enough; a folder tree is counted from its
    // root index through its expanded levels.
    const int rows = tree == openFilesView ? openFilesModel->rowCount()
                                           : countVisibleRows(tree, tree->rootIndex());
    // If the view gives no usable height for row 0, the font's line spacing plus 4 pixels stands
    // in, so existing rows never collapse to nothing.
    int rowHeight = rows > 0 ? tree->sizeHintForRow(0) : 0;
    if (rowHeight <= 0)
        rowHeight = tree->fontMetrics().lineSpacing() + 4;
    // Four rows of 20 pixels with an extra of 15 give 95. With no rows the height is 0 and the
    // extra is dropped too, so an empty list takes no space.
    tree->setFixedHeight(rows == 0 ? 0 : rows * rowHeight + extra);
}

void SideBar::resizeTrees()
{
    // The list leaves room below its last entry, where a right-click offers the section menu.
    resizeTree(openFilesView, 15);
    // A record whose tree is missing or has no model yet is passed over and keeps its present
    // height.
    for (const SideBarFolderTree &record : folderTrees) {
        if (record.tree && record.tree->model())
            resizeTree(record.tree, 0);
    }
}

// Context menus ----------------------------------------------------------------------------

SideBar::ContextKind SideBar::prepareContextMenu(QWidget *source, const QPoint &pos)
{
    // Cleared first, because the command slots read these members later: a path or row left from
    // an earlier right-click would send the command to the wrong file.
    contextPath.clear();
    contextTableView = nullptr;
    contextRow = -1;

    ContextKind kind = ContextKind::Elsewhere;
    if (source == openFilesView || source == openFilesView->viewport()) {
        const QModelIndex index = openFilesView->indexAt(pos);
        const QStandardItem *entry
            = index.isValid() ? openFilesModel->itemFromIndex(index) : nullptr;
        // Below the last entry, or on an entry without a table, the kind stays Elsewhere and the
        // row stays -1, which makes the slots for closing one, other, above or below do nothing.
        if (TableView *table = tableOfEntry(entry)) {
            kind = ContextKind::OpenFile;
            contextTableView = table;
            contextRow = index.row();
            // A table without a model or without a file still counts as an open file. It can be
            // closed from the menu, while the entries disabled below need a path.
            contextPath = table->tableModel() ? table->tableModel()->filePath() : QString();
        }
    } else if (source == openFilesLabel) {
        kind = ContextKind::OpenFilesTitle;
    } else if (source == foldersLabel) {
        kind = ContextKind::FoldersTitle;
    } else if (auto *tree = qobject_cast<QTreeView *>(source)) {
        const SideBarFolderTree *record = recordOf(tree);
        if (record && record->model && record->proxy) {
            // The view's index belongs to the proxy, but filePath and isDir expect an index of the
            // file system model, so it has to be mapped first.
            const QModelIndex index = record->proxy->mapToSource(tree->indexAt(pos));
            const QString path = index.isValid() ? record->model->filePath(index) : QString();
            if (!path.isEmpty()) {
                contextPath = path;
                // For a tree opened on /data/in, the row /data/in/a.csv is a FolderFile, /data/in
                // itself the OpenFolder and /data/in/old a SubFolder. Both folder paths go through
                // normalizedPath before they are compared. The difference matters because only the
                // opened folder can be removed from the side bar.
                if (!record->model->isDir(index))
                    kind = ContextKind::FolderFile;
                else if (normalizedPath(path) == normalizedPath(record->folderPath))
                    kind = ContextKind::OpenFolder;
                else
                    kind = ContextKind::SubFolder;
            }
        }
    }

    const bool hasPath = !contextPath.isEmpty();
    // The same action objects serve all the menus, so their enabled state is set anew for each
    // right-click, in both directions.
    for (QAction *action : { copyFilePathAction, copyFolderPathAction, copyFileNameAction,
                             openTerminalToFileAction, openInTextEditorAction })
        action->setEnabled(hasPath);
    // The window reads an empty path as "the active table": for an entry without a file these
    // would act on another table's file.
    for (QAction *action :
         { renameFileAction, duplicateFileAction, moveFileAction, deleteFileAction })
        action->setEnabled(hasPath);
    return kind;
}

QList<QAction *> SideBar::contextMenuActions(ContextKind kind) const
{
    // One separator object may stand several times in the returned list; onCustomContextMenu turns
    // each occurrence into a separator of its own.
    QAction *const sep = separatorAction;
    QList<QAction *> entries;
    switch (kind) {
    case ContextKind::OpenFile:
    case ContextKind::FolderFile:
        entries = { openFileAction,   sep, renameFileAction, duplicateFileAction, moveFileAction,
                    deleteFileAction, sep };
        // Only the list's own entries stand for open tables.
        if (kind == ContextKind::OpenFile)
            entries << closeFileAction << closeAllFilesAction << closeAllOtherFilesAction
                    << closeFilesAboveAction << closeFilesBelowAction << sep;
        entries << copyFilePathAction << copyFolderPathAction << copyFileNameAction << sep
                << showRevealFileAction << openTerminalToFileAction << openInTextEditorAction << sep
                << hideSideBarAction;
        return entries;
    case ContextKind::OpenFolder:
    case ContextKind::SubFolder:
        entries = { renameFolderAction,
                    newFileInFolderAction,
                    newFolderAction,
                    sep,
                    copyFolderPathAction,
                    revealFolderAction,
                    openTerminalToFolderAction,
                    sep };
        if (kind == ContextKind::OpenFolder)
            entries << removeFolderAction;
        entries << hideSideBarAction;
        return entries;
    case ContextKind::OpenFilesTitle:
        return { toggleOpenFilesAction, sep, hideSideBarAction };
    case ContextKind::FoldersTitle:
        return { toggleFoldersAction, sep, hideSideBarAction };
    case ContextKind::Elsewhere:
        break;
    }
    // Reached for Elsewhere. A hidden section has no title to right-click, so this menu, with both
    // toggles, is where it can be brought back.
    return { toggleOpenFilesAction, toggleFoldersAction, sep, hideSideBarAction };
}

// Finds the widget through sender(), so it works only as a slot reached by a signal; called
// directly it returns at once. prepareContextMenu has to run before the entries are fetched, as it
// supplies their kind and fills the context the slots use.
void SideBar::onCustomContextMenu(const QPoint &pos)
{
    auto *source = qobject_cast<QWidget *>(sender());
    if (!source)
        return;
    const QList<QAction *> actions = contextMenuActions(prepareContextMenu(source, pos));
    // exec runs its own event loop, in which the side bar and with it this child menu may be
    // destroyed. The QPointer is then null, deleting it does nothing, and no member is touched
    // after exec.
    QPointer<QMenu> menu = new QMenu(this);
    for (QAction *action : actions) {
        // A widget holds an action only once, and adding it again moves it. Adding the shared
        // separator directly would leave just the last one in the menu.
        if (action->isSeparator())
            menu->addSeparator();
        else
            menu->addAction(action);
    }
    // Item views report positions in their viewport's coordinates.
    const auto *area = qobject_cast<QAbstractScrollArea *>(source);
    const QWidget *origin = area ? area->viewport() : source;
    menu->exec(origin->mapToGlobal(pos));
    delete menu;
}

// Command slots ----------------------------------------------------------------------------

void SideBar::onOpenFileCommand()
{
    // This and the other path slots send what the last prepareContextMenu recorded. The receiver
    // gets its own copy, so a later right-click that clears contextPath does not change it.
    Q_EMIT openFileCommandSignal(QString(contextPath));
}
void SideBar::onRenameFileCommand()
{
    Q_EMIT renameFileCommandSignal(QString(contextPath));
}
void SideBar::onDuplicateFileCommand()
{
    Q_EMIT duplicateFileCommandSignal(QString(contextPath));
}
void SideBar::onMoveFileCommand()
{
    Q_EMIT moveFileCommandSignal(QString(contextPath));
}
void SideBar::onDeleteFileCommand()
{
    Q_EMIT deleteFileCommandSignal(QString(contextPath));
}
void SideBar::onCopyFilePathToClipboardCommand()
{
    Q_EMIT copyFilePathToClipboardCommandSignal(QString(contextPath));
}
void SideBar::onCopyFolderPathToClipboardCommand()
{
    // This entry stands in the file menus as well as the folder menus, so the path sent can be
    // that of a file or of a folder.
    Q_EMIT copyFolderPathToClipboardCommandSignal(QString(contextPath));
}
void SideBar::onCopyFileNameToClipboardCommand()
{
    Q_EMIT copyFileNameToClipboardCommandSignal(QString(contextPath));
}
void SideBar::onShowRevealFileInFileSystemCommand()
{
    Q_EMIT showRevealFileInFileSystemCommandSignal(QString(contextPath));
}
void SideBar::onOpenExternalTerminalToFilesDirectoryCommand()
{
    Q_EMIT openExternalTerminalToFilesDirectoryCommandSignal(QString(contextPath));
}
void SideBar::onOpenFileInTextEditorCommand()
{
    Q_EMIT openFileInTextEditorCommandSignal(QString(contextPath));
}
void SideBar::onNewFileInFolderCommand()
{
    Q_EMIT newFileInFolderCommandSignal(QString(contextPath));
}
void SideBar::onNewFolderCommand()
{
    Q_EMIT newFolderCommandSignal(QString(contextPath));
}
void SideBar::onRenameFolderCommand()
{
    Q_EMIT renameFolderCommandSignal(QString(contextPath));
}
void SideBar::onRevealFolderInFileSystemCommand()
{
    Q_EMIT revealFolderInFileSystemCommandSignal(QString(contextPath));
}
void SideBar::onOpenExternalTerminalToFolderCommand()
{
    Q_EMIT openExternalTerminalToFolderCommandSignal(QString(contextPath));
}
void SideBar::onCloseFolderCommand()
{
    // Offered for the root of a tree only. The path is the one the file system model reports,
    // which was matched to the record's folderPath in normalized form and may be spelled
    // differently.
    Q_EMIT closeFolderCommandSignal(QString(contextPath));
}

void SideBar::onCloseFileCommand()
{
    if (contextTableView)
        Q_EMIT closeFilesSignal({ contextTableView.data() });
}

void SideBar::onCloseAllFilesCommand()
{
    Q_EMIT closeAllFilesCommandSignal();
}

void SideBar::onCloseAllOtherFilesCommand()
{
    if (!contextTableView || contextRow < 0)
        return;
    // With five rows and the menu opened on row 2, this sends the tables of rows 0, 1, 3 and 4.
    Q_EMIT closeFilesSignal(tablesOfRows(0, openFilesModel->rowCount() - 1, contextRow));
}

void SideBar::onCloseFilesAboveCommand()
{
    if (contextRow < 0)
        return;
    // For row 2 the range is 0 to 1. For row 0 it ends at -1, the loop does not run and the signal
    // carries an empty vector.
    Q_EMIT closeFilesSignal(tablesOfRows(0, contextRow - 1));
}

void SideBar::onCloseFilesBelowCommand()
{
    if (contextRow < 0)
        return;
    // For row 2 of five the range is 3 to 4. On the last row it starts past its end, and again an
    // empty vector is sent.
    Q_EMIT closeFilesSignal(tablesOfRows(contextRow + 1, openFilesModel->rowCount() - 1));
}

void SideBar::onHideSideBarCommand()
{
    Q_EMIT hideSideBarCommandSignal();
}
void SideBar::onToggleOpenFilesCommand()
{
    // Asks for the toggle without performing it: visibility and text change when showOpenFiles is
    // called. The folders toggle works the same way with showFolders.
    Q_EMIT toggleOpenFilesCommandSignal();
}
void SideBar::onToggleFoldersCommand()
{
    Q_EMIT toggleFoldersCommandSignal();
}

// Both bounds are inclusive and a negative first is raised to 0. The default skipRow of -1 matches
// no row. The callers keep last below the row count.
std::vector<TableView *> SideBar::tablesOfRows(int first, int last, int skipRow) const
{
    std::vector<TableView *> tables;
    for (int row = std::max(first, 0); row <= last; ++row) {
        if (row == skipRow)
            continue;
        if (TableView *table = tableOfEntry(openFilesModel->item(row)))
            tables.push_back(table);
    }
    return tables;
}

// Activation -------------------------------------------------------------------------------

void SideBar::emitActivation(TableView *table)
{
    // The signal leaves on a later pass of the event loop, so its receivers do not run inside the
    // view's click handling. Until then the table may be destroyed, which the guard catches, and
    // if the side bar goes the timer call is dropped with it.
    QTimer::singleShot(0, this, [this, guarded = QPointer<TableView>(table)] {
        if (guarded)
            Q_EMIT sideBarItemActivatedSignal(guarded.data());
    });
}

void SideBar::onOpenFilesSelectionChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid())
        return;
    if (TableView *table = tableOfEntry(openFilesModel->itemFromIndex(current)))
        emitActivation(table);
}

void SideBar::onFoldersSelectionChanged(QTreeView *tree, const QModelIndex &index)
{
    if (!tree || !index.isValid())
        return;
    const SideBarFolderTree *record = recordOf(tree);
    if (!record || !record->model || !record->proxy)
        return;
    const QModelIndex source = record->proxy->mapToSource(index);
    if (!source.isValid())
        return;
    const QString path = record->model->filePath(source);
    // Clicking a folder row opens nothing; only files go on from here.
    if (path.isEmpty() || record->model->isDir(source))
        return;
    // A file that already has a table is activated instead of being opened a second time.
    if (TableView *table = tableForPath(path)) {
        emitActivation(table);
        return;
    }
    // The path is captured by value, since the local is gone when the timer fires.
    QTimer::singleShot(0, this, [this, path] { Q_EMIT openNewFileSignal(path); });
}
