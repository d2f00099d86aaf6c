/*
 * Puts together the SQL query editor around the shared text editor base: its layout parts,
 * commands, table list and reactions to show, language and settings events. The table list feeds
 * both the schema tree and the completer, which are rebuilt together when the widget is shown or
 * gets new tables while visible. Running a query and opening or closing a table's file are not
 * done here but asked for with signals.
 */
#include "sql/sqlqueryeditorwidget.h"

#include "sql/filters/saveditemstore.h"
#include "sql/sqleditorparts.h"
#include "sql/sqlquerycompletionwords.h"
#include "sql/sqlqueryschematree.h"
#include "sql/sqlquerysyntaxhighlighter.h"
#include "sql/sqlquerytreeitem.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/kiticons.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

// Without a host of its own, the base is given the parent as host. Outside a panel the dialog flag
// makes the widget a window even when it has a parent.
SqlQueryEditorWidget::SqlQueryEditorWidget(const Settings &settings,
                                           const std::vector<SqlQueryTable> &tables,
                                           const CommandTable *commandTable, QWidget *parent,
                                           bool inPanel, QObject *host)
    : AbstractTextEditorWidget(settings, commandTable, host ? host : parent, parent)
    , tables(tables)
{
    setObjectName(QStringLiteral("sql_query_editor"));
    if (!inPanel)
        setWindowFlag(Qt::Dialog);
    buildUi();
    // This has to follow buildUi(), which sets a minimum of 640 by 440 and an editor height of
    // 160; set earlier, the smaller panel limits would be overwritten.
    if (inPanel) {
        setMinimumSize(320, 180);
        codeEditor()->setMinimumHeight(0);
    }
}

SqlQueryEditorWidget::~SqlQueryEditorWidget() = default;

void SqlQueryEditorWidget::buildUi()
{
    setWindowTitle(tr("New SQL Query"));
    setWindowModality(Qt::NonModal);
    resize(760, 560);
    setMinimumSize(640, 440);

    CodeEditor *editor = codeEditor();
    editor->setHighlighter(new SqlQuerySyntaxHighlighter());
    editor->setPlainText(QString());
    editor->setMultiCursorEnabled(true);
    editor->updateLineNumberAreaWidth(0);
    editor->setPlaceholderText(tr("SELECT * FROM csv;"));
    editor->setMinimumHeight(160);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->setCommentPrefix(QStringLiteral("-- "));
    setupAutocompletion();

    // The save button emits saveRequested too, so this one connection serves every way of asking
    // for a save.
    connect(this, &AbstractTextEditorWidget::saveRequested, this,
            &SqlQueryEditorWidget::saveCurrentQuery);
    // The connections below use nameEdit and schemaTree, so the layout's parts must exist by then.
    buildLayout();

    connect(editor->document(), &QTextDocument::contentsChanged, this,
            &SqlQueryEditorWidget::onEditorContentsChanged);
    connect(nameEdit, &QLineEdit::textChanged, this, &SqlQueryEditorWidget::onNameChanged);
    clearEditor();
    connect(schemaTree, &QTreeWidget::itemDoubleClicked, this,
            &SqlQueryEditorWidget::onSchemaItemDoubleClicked);
    connect(schemaTree, &QWidget::customContextMenuRequested, this,
            &SqlQueryEditorWidget::onSchemaContextMenu);
}

void SqlQueryEditorWidget::registerCommands()
{
    AbstractTextEditorWidget::registerCommands();
    // The slot is named by a string, which the compiler does not check: renaming the method means
    // changing this text as well.
    addCommandAction(QStringLiteral("New Query"), QStringLiteral("new_query"), "commandNewQuery()");
    addCommandAction(QStringLiteral("Go to Query"), QStringLiteral("go_to_query"),
                     "commandGoToQuery()");
}

QString SqlQueryEditorWidget::commandLauncherPrompt() const
{
    return tr("SQL Query Command:");
}

void SqlQueryEditorWidget::setTables(const std::vector<SqlQueryTable> &newTables)
{
    // A caller may hand back the editor's own list; then there is nothing to copy, but the tree
    // and completer are still refreshed.
    if (&newTables != &tables)
        tables = newTables;
    // A hidden editor only keeps the new list. showEvent() rebuilds the parts from it, so several
    // changes while hidden cost one rebuild.
    if (isVisible())
        refreshTableParts();
}

void SqlQueryEditorWidget::refreshTableParts()
{
    SqlQuerySchemaTree::populateSchemaTree(schemaTree, tables, editorSettings());
    setupAutocompletion();
}

// The words are a snapshot of the tables at this call; a column renamed later is offered only
// after the next refresh.
void SqlQueryEditorWidget::setupAutocompletion()
{
    installSqlCompleter(codeEditor(), autocompletionWords(tables));
}

// Text of nothing but white space comes back as an empty string.
QString SqlQueryEditorWidget::currentQueryText() const
{
    const CodeEditor *editor = codeEditor();
    return editor ? editor->toPlainText().trimmed() : QString();
}

// Emits the same signal as the run button and reports the command as handled, whatever the
// receiver makes of it.
bool SqlQueryEditorWidget::commandRun()
{
    Q_EMIT exportRequested();
    return true;
}

bool SqlQueryEditorWidget::commandNewQuery()
{
    return newQuery();
}

bool SqlQueryEditorWidget::commandGoToQuery()
{
    return goToQuery();
}

void SqlQueryEditorWidget::showGoToLauncher()
{
    goToQuery();
}

// Lists each open table once: aliases and entries without a view are left out, and of two names
// for the same view the first is kept. The SQL name goes in as the last value, which is what
// handleGoToLauncherResponse() compares the answer with.
std::vector<OptionData> SqlQueryEditorWidget::goToLauncherOptions() const
{
    std::vector<OptionData> options;
    QSet<const TableView *> seen;
    for (const SqlQueryTable &table : tables) {
        if (table.isAlias || !table.view || seen.contains(table.view.data()))
            continue;
        seen.insert(table.view.data());
        options.emplace_back(table.displayName.isEmpty() ? table.sqlName : table.displayName,
                             table.filePath, table.sqlName);
    }
    return options;
}

bool SqlQueryEditorWidget::handleGoToLauncherResponse(const QString &response)
{
    for (const SqlQueryTable &table : tables) {
        // The view is checked again because the table may have closed since the options were
        // listed; the answer then counts as not handled.
        if (table.sqlName == response && table.view) {
            Q_EMIT openFileRequested(table.view.data());
            return true;
        }
    }
    return false;
}

ExternalEditorTarget SqlQueryEditorWidget::externalEditorTarget() const
{
    ExternalEditorTarget target;
    target.folder = SavedItemStore::sqlQueriesFolder();
    // The check comes before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (isValidTab(tabs.current())) {
        const QString &path = tabs[size_t(tabs.current())].filePath;
        // An unsaved tab, or one whose file has gone from disk, leaves only the folder as target.
        if (!path.isEmpty() && QFileInfo::exists(path))
            target.file = path;
    }
    target.line = -1;
    return target;
}

QStringList SqlQueryEditorWidget::watchedFilePaths() const
{
    QStringList paths;
    for (const QueryTab &tab : tabs) {
        // A tab without a path has no file to watch.
        if (!tab.filePath.isEmpty())
            paths << tab.filePath;
    }
    return paths;
}

// Parts

QWidget *SqlQueryEditorWidget::createNameRowWidget()
{
    // The helper fills in the layout, label and field passed to it; the layout is kept so that
    // setDockedPanelEdgeFlush() can change its margin later.
    QWidget *row
        = makeEditorNameRow(this, dockedPanelEdgeMargin(this), nameRowLayout, nameLabel, nameEdit);
    nameLabel->setText(tr("Name:"));
    return row;
}

QWidget *SqlQueryEditorWidget::createActionButtonsWidget()
{
    QWidget *row = makeEditorActionRow(
        this, dockedPanelEdgeMargin(this),
        editorSettings().theme().color(QStringLiteral("AccentColor")), tr("Run Query"),
        tr("Save Query"), actionRowLayout, runButton, saveButton);
    connect(runButton, &QToolButton::clicked, this, &SqlQueryEditorWidget::exportRequested);
    connect(saveButton, &QToolButton::clicked, this, &AbstractTextEditorWidget::saveRequested);
    return row;
}

void SqlQueryEditorWidget::applyIcons()
{
    setEditorRunSaveIcons(runButton, saveButton,
                          editorSettings().theme().color(QStringLiteral("AccentColor")));
}

void SqlQueryEditorWidget::propagateSettings(Settings settings)
{
    // The base goes first: the settings are moved into it, and the icons and tree below read the
    // theme back through editorSettings().
    AbstractTextEditorWidget::propagateSettings(std::move(settings));
    applyIcons();
    // The icons take the new theme's colour.
    SqlQuerySchemaTree::populateSchemaTree(schemaTree, tables, editorSettings());
}

void SqlQueryEditorWidget::onSchemaItemDoubleClicked(QTreeWidgetItem *item)
{
    // An item of another type, or none, gives a null pointer and inserts nothing. With three
    // cursors in the editor the text goes in three times.
    if (auto *schemaItem = dynamic_cast<SqlQueryTreeItem *>(item))
        insertTextAtAllCursors(codeEditor(), schemaItem->insertText);
}

void SqlQueryEditorWidget::onSchemaContextMenu(const QPoint &position)
{
    // A click on empty space finds no item, so no menu appears.
    auto *item = dynamic_cast<SqlQueryTreeItem *>(schemaTree->itemAt(position));
    if (!item)
        return;
    QMenu menu(this);
    QAction *insert = menu.addAction(tr("Insert into query"));
    QAction *open = menu.addAction(tr("Open file"));
    QAction *close = menu.addAction(tr("Close file"));
    open->setEnabled(item->view);
    close->setEnabled(item->view);
    // The position is relative to the tree's viewport, so it is mapped from there. Dismissing the
    // menu returns null, which matches none of the actions below.
    const QAction *chosen = menu.exec(schemaTree->viewport()->mapToGlobal(position));
    // The menu's own event loop may have seen the table close.
    if (chosen == insert)
        insertTextAtAllCursors(codeEditor(), item->insertText);
    else if (chosen == open && item->view)
        Q_EMIT openFileRequested(item->view.data());
    else if (chosen == close && item->view)
        Q_EMIT closeFileRequested(item->view.data());
}

void SqlQueryEditorWidget::setDockedPanelEdgeFlush(bool flush)
{
    // The base takes the new state before the margin is worked out from it. Only the right margin
    // changes.
    AbstractTextEditorWidget::setDockedPanelEdgeFlush(flush);
    const int margin = dockedPanelEdgeMargin(this);
    for (QHBoxLayout *layout : { nameRowLayout, actionRowLayout }) {
        // A row that has not been created yet has no layout; it reads the margin itself when it is
        // built.
        if (layout)
            layout->setContentsMargins(0, 0, margin, 0);
    }
}

// Events

void SqlQueryEditorWidget::keyPressEvent(QKeyEvent *event)
{
    // A key that consumeEscape() does not take goes straight to QWidget's handler, past that of
    // the direct base class.
    if (!consumeEscape(event))
        QWidget::keyPressEvent(event);
}

void SqlQueryEditorWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Catches up with tables set while the editor was hidden. Qt also sends this event when a
    // minimized window is restored, so the rebuild can run without any change.
    refreshTableParts();
    centreOverReference(this);
    focusEditor();
}

void SqlQueryEditorWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Sets the visible texts again after a language change. They are first set where the parts are
// built, so a new text belongs in both places. The null checks allow for a change that arrives
// before a part exists.
void SqlQueryEditorWidget::retranslateUi()
{
    setWindowTitle(tr("New SQL Query"));
    codeEditor()->setPlaceholderText(tr("SELECT * FROM csv;"));
    if (nameLabel)
        nameLabel->setText(tr("Name:"));
    if (runButton)
        runButton->setToolTip(tr("Run Query"));
    if (saveButton)
        saveButton->setToolTip(tr("Save Query"));
    if (schemaLabel)
        schemaLabel->setText(tr("Tables and columns"));
    if (savedQueriesLabel)
        savedQueriesLabel->setText(tr("Saved Queries"));
    if (tabStrip) {
        tabStrip->setAddButtonToolTip(tr("New Query"));
        tabStrip->setTabListButtonToolTip(tr("Show All Queries"));
    }
    for (int i = 0; i < int(tabs.size()); ++i)
        updateTabTitle(i);
}
