/*
 * Edits SQL filter conditions in tabs that share one name field and one code editor. The records
 * in tabs hold each tab's name and condition beside their saved copies; switchToTab() loads a
 * record into the fields, and syncCurrentTab() writes the fields back, so a sync has to come
 * before the current tab changes. While loadingTab is set, the change handlers ignore what the
 * loading itself causes. With no tab open the editor is a blank one that gets a record at the
 * first edit. In a large document textState marks the record as behind, and the text is copied
 * later, when it is needed.
 */
#include "sql/sqlfiltereditorwidget.h"

#include "core/regularfileread.h"
#include "sql/filters/saveditemstore.h"
#include "sql/filters/sqlfilterparser.h"
#include "sql/saveditemlist.h"
#include "sql/sqleditorparts.h"
#include "sql/sqlsyntaxhighlighter.h"
#include "table/model/tablemodel.h"
#include "texteditor/codeeditor.h"
#include "texteditor/stylesyntaxhighlighter.h"
#include "texteditor/syntaxstyle.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"
#include "ui/kiticons.h"
#include "ui/msgbox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A saved filter is one short condition; a file far past this is not one.
constexpr qint64 maxFilterFileBytes = 16LL * 1024 * 1024;

// The condition language's own words, then functions, numbers, quoted names, strings and
// comments.
std::vector<HighlightRule> filterRules()
{
    static const char *const keywords[]
        = { "SELECT", "FROM", "WHERE", "AND", "OR",   "NOT",  "LIKE", "BETWEEN", "IN", "IS",
            "NULL",   "TRUE", "FALSE", "AS",  "CASE", "WHEN", "THEN", "ELSE",    "END" };
    // A doubled quote stays inside a quoted name: in "a""b" the pattern takes the opening quote,
    // a, the pair, b and the closing quote as one name. Backticks work the same way.
    return SqlSyntaxHighlighter::makeRules({ std::begin(keywords), std::end(keywords) },
                                           QStringLiteral("\"(?:\"\"|[^\"])*\"|`(?:``|[^`])*`"));
}

bool sameText(const QString &a, const QString &b)
{
    // A null and an empty text are the same condition.
    return a.isEmpty() ? b.isEmpty() : a == b;
}

} // namespace

// Compares with the saved copies, so a tab that was never saved is dirty as soon as it has a name
// or a condition, and clean again once both are empty.
bool SqlFilterTab::isDirty() const
{
    return !sameText(name, savedName) || !sameText(whereText, savedWhereText);
}

QString SqlFilterTab::title() const
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? SqlFilterEditorWidget::tr("untitled") : trimmed;
}

// An embedded editor is part of a panel, otherwise it is a non-modal dialog. Without a host the
// parent takes that role.
SqlFilterEditorWidget::SqlFilterEditorWidget(const Settings &settings,
                                             const CommandTable *commandTable, QObject *host,
                                             QWidget *parent, TableModel *model, bool embedded)
    : AbstractTextEditorWidget(settings, commandTable, host ? host : parent, parent)
    , model(model)
{
    setObjectName(QStringLiteral("sql_filter_editor"));
    if (!embedded)
        setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("New SQL Filter"));
    setWindowModality(Qt::NonModal);
    resize(720, 520);
    setMinimumSize(620, 420);

    CodeEditor *editor = codeEditor();
    editor->setHighlighter(new SqlSyntaxHighlighter(filterRules()));
    editor->setPlainText(QString());
    editor->setMultiCursorEnabled(true);
    editor->updateLineNumberAreaWidth(0);
    editor->setMinimumHeight(180);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->setCommentPrefix(QStringLiteral("-- "));
    setupAutocompletion();

    connect(this, &AbstractTextEditorWidget::saveRequested, this,
            &SqlFilterEditorWidget::saveCurrentFilter);
    // nameEdit is made by createNameRowWidget(), so the layout has to stand before the name
    // field's signal is connected below.
    buildLayout();

    connect(editor->document(), &QTextDocument::contentsChanged, this,
            &SqlFilterEditorWidget::onEditorContentsChanged);
    connect(nameEdit, &QLineEdit::textChanged, this, &SqlFilterEditorWidget::onNameChanged);
    resetToBlank();

    if (embedded) {
        // Replaces the dialog's 620 x 420 minimum, so that a docked panel can be made as small as
        // 320 x 180.
        setMinimumSize(320, 180);
        editor->setMinimumHeight(0);
    }
}

void SqlFilterEditorWidget::registerCommands()
{
    AbstractTextEditorWidget::registerCommands();
    // The last argument spells the method the command runs, so renaming commandNewFilter() or
    // commandGoToFilter() means changing the string too.
    addCommandAction(QStringLiteral("New Filter"), QStringLiteral("new_filter"),
                     "commandNewFilter()");
    addCommandAction(QStringLiteral("Go to Filter"), QStringLiteral("go_to_filter"),
                     "commandGoToFilter()");
}

QString SqlFilterEditorWidget::commandLauncherPrompt() const
{
    return tr("SQL Filter Command:");
}

TableModel *SqlFilterEditorWidget::activeModel() const
{
    return model;
}

// Counts as an edit, not as loading: onEditorContentsChanged() hears of it, and a text that is not
// empty opens a tab if there is none.
void SqlFilterEditorWidget::setFilterText(const QString &text)
{
    codeEditor()->setPlainText(extractSqlFilterWhere(text));
}

QString SqlFilterEditorWidget::whereText() const
{
    const CodeEditor *editor = codeEditor();
    return editor ? extractSqlFilterWhere(editor->toPlainText()) : QString();
}

// The blank editor answers with the number kept for it. ensureCurrentTab() gives that same number
// to the tab it makes, so the answer stays the same when the user starts typing.
qint64 SqlFilterEditorWidget::currentSavedFilterIndex() const
{
    return isValidTab(tabs.current()) ? tabs[size_t(tabs.current())].filterNumber
                                      : defaultFilterNumber;
}

// Binds the current tab to a saved path, or makes it untitled for an empty id. The record's
// condition is taken as the saved one, and the name comes from the id. Without a tab just the path
// is noted.
void SqlFilterEditorWidget::setCurrentFilterName(const QString &id)
{
    currentSavedPath = id;
    if (!isValidTab(tabs.current()))
        return;
    SqlFilterTab &tab = tabs[size_t(tabs.current())];
    tab.savedPath = id;
    tab.key = id.isEmpty() ? untitledTabKey(++untitledCounter) : savedTabKey(id);
    tab.name = tab.savedName = SavedItemStore::itemNameFromId(id);
    tab.savedWhereText = tab.whereText;
    tab.untitled = id.isEmpty();
    const QString name = tab.name;
    loadIntoFields(&name, nullptr);
    refreshTab(tabs.current());
}

bool SqlFilterEditorWidget::commandRun()
{
    Q_EMIT applyRequested();
    return true;
}

bool SqlFilterEditorWidget::commandNewFilter()
{
    return newFilterTab();
}

// Tabs

void SqlFilterEditorWidget::loadIntoFields(const QString *name, const QString *condition)
{
    // The former value is put back at the end, so a load inside another load does not end the
    // outer one early.
    const bool wasLoading = loadingTab;
    loadingTab = true;
    if (name && nameEdit)
        nameEdit->setText(*name);
    if (condition) {
        codeEditor()->setPlainText(*condition);
        const SqlFilterTab *tab
            = isValidTab(tabs.current()) ? &tabs[size_t(tabs.current())] : nullptr;
        // Must follow setPlainText(), because loaded() makes the document's present state the
        // unmodified one. Whether that state differs from the saved text is read from the current
        // record, so callers fill the record first.
        textState.loaded(codeEditor()->document(),
                         tab && !sameText(tab->whereText, tab->savedWhereText));
    }
    loadingTab = wasLoading;
}

// Returns the current record as the fields have it now, without storing it. The condition is read
// from the document when the record is behind or there is no tab; otherwise the record's own text
// is used, which spares a copy of a large document.
SqlFilterTab SqlFilterEditorWidget::captureCurrentTab() const
{
    SqlFilterTab tab = isValidTab(tabs.current()) ? tabs[size_t(tabs.current())] : SqlFilterTab();
    tab.name = nameEdit ? nameEdit->text().trimmed() : QString();
    if (textState.isStale() || !isValidTab(tabs.current()))
        tab.whereText = whereText();
    return tab;
}

// Brings just the condition of the current record up to date; the name, the bar and the watched
// files are left alone. While a tab is loading it does nothing, as the document may still hold
// another tab's text.
void SqlFilterEditorWidget::catchUpCurrentText() const
{
    if (!textState.isStale() || !isValidTab(tabs.current()) || loadingTab)
        return;
    tabs[size_t(tabs.current())].whereText = whereText();
    textState.caughtUp();
}

bool SqlFilterEditorWidget::tabLooksDirty(int index) const
{
    if (!isValidTab(index))
        return false;
    const SqlFilterTab &tab = tabs[size_t(index)];
    // Records of other tabs were synced when they were left, so their compare is exact. For a
    // current tab that is behind, the document's modified state stands in, so that a key in a
    // large text costs no full compare.
    if (index != tabs.current() || !textState.isStale())
        return tab.isDirty();
    return !sameText(tab.name, tab.savedName) || textState.looksModified(codeEditor()->document());
}

void SqlFilterEditorWidget::syncCurrentTab()
{
    // During a load the fields can be half changed, with the new tab's name over the old tab's
    // text, and storing that would mix two filters.
    if (loadingTab || !isValidTab(tabs.current()))
        return;
    tabs[size_t(tabs.current())] = captureCurrentTab();
    textState.caughtUp();
    refreshTab(tabs.current());
}

void SqlFilterEditorWidget::refreshTab(int index)
{
    // Comes before the checks, since a tab's saved path may have changed even when there is no bar
    // to update.
    refreshWatchedFiles();
    if (!tabBar || !isValidTab(index) || index >= tabBar->count())
        return;
    tabBar->setTabText(index, tabs[size_t(index)].title());
    updateTabCloseButton(index);
    tabBar->update(tabBar->tabRect(index));
}

void SqlFilterEditorWidget::updateTabCloseButton(int index)
{
    updateEditorTabCloseButton(tabBar, index, !tabLooksDirty(index),
                               [this](int closing) { closeTab(closing, false); });
}

// Loads a record into the fields without storing what they held: callers that leave a tab with
// edits call syncCurrentTab() first.
void SqlFilterEditorWidget::switchToTab(int index)
{
    if (!isValidTab(index))
        return;
    // loadIntoFields() looks up the current record, so the index is set before it is called.
    tabs.setCurrent(index);
    const SqlFilterTab &tab = tabs[size_t(index)];
    currentSavedPath = tab.savedPath;
    const QString name = tab.name;
    const QString condition = extractSqlFilterWhere(tab.whereText);
    loadIntoFields(&name, &condition);
    refreshTab(index);
}

void SqlFilterEditorWidget::addTab(SqlFilterTab tab, bool makeCurrent)
{
    // Zero stands for a number not given yet.
    if (tab.filterNumber == 0)
        tab.filterNumber = ++filterNumberCounter;
    const int index = tabs.append(std::move(tab));
    refreshTab(index);
    // When no tab is current the new one is shown even if makeCurrent is false, so the fields do
    // not stay without a record.
    if (makeCurrent || tabs.current() == -1) {
        tabs.showOnBar(index);
        switchToTab(index);
    }
}

// Turns the blank editor into an untitled tab that takes over what was typed. Does nothing when a
// tab is current, so edit handlers can call it for each change.
void SqlFilterEditorWidget::ensureCurrentTab()
{
    if (isValidTab(tabs.current()))
        return;
    // The limit is 262144 characters, and the document's count includes its closing paragraph
    // mark: a text of 262143 is still copied here, one of 262144 is not. Above the limit the tab
    // gets its name now and its condition at the next sync.
    const bool readsText = textState.newTabReadsText(codeEditor()->document());
    SqlFilterTab tab = readsText ? captureCurrentTab() : SqlFilterTab();
    if (!readsText)
        tab.name = nameEdit ? nameEdit->text().trimmed() : QString();
    tab.filterNumber = defaultFilterNumber;
    tab.key = untitledTabKey(++untitledCounter);
    tab.savedPath.clear();
    tab.savedName.clear();
    tab.savedWhereText = QString();
    tab.untitled = true;
    const int index = tabs.append(std::move(tab));
    // Sets the index directly and not through switchToTab(), because the fields already show this
    // text; loading it again would drop the undo steps and move the cursor.
    tabs.setCurrent(index);
    currentSavedPath.clear();
    tabs.showOnBar(index);
    refreshTab(index);
}

void SqlFilterEditorWidget::resetToBlank()
{
    // Reserved for the tab that the first edit will make.
    defaultFilterNumber = ++filterNumberCounter;
    const QString empty;
    const QString condition = extractSqlFilterWhere(QString());
    loadIntoFields(&empty, &condition);
    clearStatusMessage();
    focusEditor();
}

bool SqlFilterEditorWidget::newFilterTab()
{
    // With no tabs the blank editor serves as the new filter. It gets a tab at the first edit, so
    // an unused one leaves nothing to close.
    if (tabs.empty()) {
        resetToBlank();
        return true;
    }
    syncCurrentTab();
    SqlFilterTab tab;
    tab.key = untitledTabKey(++untitledCounter);
    addTab(std::move(tab), true);
    clearStatusMessage();
    focusEditor();
    return true;
}

void SqlFilterEditorWidget::onCurrentTabChanged(int index)
{
    if (tabs.isUpdatingBar() || !isValidTab(index))
        return;
    // The bar has already moved on, but tabs.current() still names the tab being left, so the sync
    // stores the fields into the right record.
    syncCurrentTab();
    switchToTab(index);
    focusEditor();
}

void SqlFilterEditorWidget::onTabMoved(int from, int to)
{
    if (tabs.isUpdatingBar() || !isValidTab(from) || !isValidTab(to))
        return;
    // The sync goes by the old index and so has to precede the move. Dragging the first of A, B, C
    // to the end takes A out and puts it back at 2, which gives B, C, A.
    syncCurrentTab();
    tabs.move(from, to);
    for (int i = 0; i < int(tabs.size()); ++i)
        refreshTab(i);
}

bool SqlFilterEditorWidget::switchTab(int delta)
{
    return tabs.switchBy(delta);
}

// Closes a tab, asking first about unsaved changes unless force is set. False means the tab is
// still there or the index was not valid.
bool SqlFilterEditorWidget::closeTab(int index, bool force)
{
    if (!isValidTab(index))
        return false;
    syncCurrentTab();
    if (!force && tabs[size_t(index)].isDirty()) {
        // saveCurrentFilter() works on the current tab, so the tab to close is made current before
        // the question; the user also sees what it is about.
        if (index != tabs.current()) {
            tabs.showOnBar(index);
            switchToTab(index);
        }
        const bool mayClose = confirmCloseOfModifiedTab(
            this, tr("Unsaved Changes"), tr("Save changes before closing?"), [&] {
                saveCurrentFilter();
                syncCurrentTab();
                // The save itself reports nothing, so the record is asked. After a refused
                // overwrite, a failed write or an empty condition it is still dirty, and the tab
                // stays open.
                return isValidTab(index) && !tabs[size_t(index)].isDirty();
            });
        if (!mayClose)
            return false;
    }

    // With tabs 0 to 3 and tab 3 current, closing 1 returns 2, where the current record now
    // stands. Closing 3 itself also returns 2, the last place left.
    const int next = tabs.remove(index);
    refreshWatchedFiles();
    if (next < 0) {
        currentSavedPath.clear();
        resetToBlank();
        return true;
    }
    tabs.showOnBar(next);
    switchToTab(next);
    focusEditor();
    return true;
}

// Edits

void SqlFilterEditorWidget::onEditorContentsChanged()
{
    if (loadingTab || codeEditor()->signalsBlocked())
        return;
    QTextDocument *document = codeEditor()->document();
    // The blank editor set blank again is no edit, and opens no tab.
    if (!isValidTab(tabs.current()) && document->isEmpty())
        return;
    // A new tab takes the whole text once; later keys only mark it behind.
    ensureCurrentTab();
    // Has to come before the syncs below, since captureCurrentTab() reads the document just when
    // the record is marked as behind.
    textState.edited();
    if (!document->isUndoAvailable()) {
        // No step to undo: the whole text was set, or undone back to where it was loaded, and
        // the document's modified state tells nothing, so the tab takes the text once.
        syncCurrentTab();
        const SqlFilterTab &tab = tabs[size_t(tabs.current())];
        // Makes this text the new starting point, so undoing later edits back to it clears the
        // document's modified state again.
        textState.loaded(document, !sameText(tab.whereText, tab.savedWhereText));
    } else if (SqlEditorTextState::comparesEveryKey(document)) {
        // Up to the size limit the record is exact after each key. Above it the record stays
        // behind, and refreshTab() draws the mark from the quick guess in tabLooksDirty().
        syncCurrentTab();
    }
    refreshTab(tabs.current());
}

void SqlFilterEditorWidget::onNameChanged()
{
    if (loadingTab)
        return;
    ensureCurrentTab();
    // Writes the name alone; a full sync would also copy a condition that is behind.
    if (nameEdit)
        tabs[size_t(tabs.current())].name = nameEdit->text().trimmed();
    refreshTab(tabs.current());
}

// Saved filters

void SqlFilterEditorWidget::detachTab(int index)
{
    if (!isValidTab(index))
        return;
    SqlFilterTab &tab = tabs[size_t(index)];
    tab.savedPath.clear();
    tab.key = untitledTabKey(++untitledCounter);
    tab.savedName.clear();
    tab.savedWhereText.clear();
    tab.untitled = true;
    if (index == tabs.current())
        currentSavedPath.clear();
    refreshTab(index);
}

void SqlFilterEditorWidget::detachTabsFromSavedPath(const QString &path)
{
    // Untitled tabs have an empty saved path, so an empty argument would match all of them.
    if (path.isEmpty())
        return;
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (tabs[size_t(i)].savedPath == path)
            detachTab(i);
    }
}

// Saves the current tab's filter and binds the tab to the stored item. An empty condition is not
// saved, and a refused overwrite leaves the tab unchanged.
void SqlFilterEditorWidget::saveCurrentFilter()
{
    syncCurrentTab();
    if (!isValidTab(tabs.current()))
        return;
    SavedItem item;
    // Empty for an untitled tab. After the save the item is read back, and its id and name become
    // those of the tab.
    item.id = tabs[size_t(tabs.current())].savedPath;
    item.type = SavedItemType::SqlFilter;
    item.name = tabs[size_t(tabs.current())].name;
    item.code = tabs[size_t(tabs.current())].whereText;
    if (item.code.isEmpty())
        return;
    QString error;
    const SavedItemWrite saved
        = saveSavedItemAsking(item, error, [&] { return confirmOverwrite(item.name); });
    if (saved == SavedItemWrite::Refused)
        return;
    if (saved == SavedItemWrite::Failed) {
        setStatusMessage(error.isEmpty() ? tr("The filter could not be saved.") : error);
        return;
    }
    // The file now holds this tab's filter, so another tab bound to it no longer matches it.
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (i != tabs.current() && tabs[size_t(i)].savedPath == item.id)
            detachTab(i);
    }
    // Sets the field just when the text differs, because setting it moves the cursor to the end.
    if (nameEdit && nameEdit->text().trimmed() != item.name)
        loadIntoFields(&item.name, nullptr);
    currentSavedPath = item.id;
    SqlFilterTab &tab = tabs[size_t(tabs.current())];
    tab.savedPath = item.id;
    tab.key = savedTabKey(item.id);
    tab.name = tab.savedName = item.name;
    tab.whereText = tab.savedWhereText = item.code;
    tab.untitled = false;
    // The undo steps remain, so undoing past the save makes the document modified again and the
    // tab shows as unsaved.
    textState.loaded(codeEditor()->document(), false);
    refreshSavedFilterList();
    refreshTab(tabs.current());
    updateWatchedFileHash(item.id);
    setStatusMessage(tr("Filter saved."));
    Q_EMIT savedItemsChangedSignal();
}

// Files changed on disk

ExternalEditorTarget SqlFilterEditorWidget::externalEditorTarget() const
{
    ExternalEditorTarget target;
    target.folder = SavedItemStore::sqlFiltersFolder();
    if (isValidTab(tabs.current())) {
        const QString &path = tabs[size_t(tabs.current())].savedPath;
        // If the file has gone, the target has the folder but no file.
        if (!path.isEmpty() && QFileInfo::exists(path))
            target.file = path;
    }
    target.line = -1;
    target.column = -1;
    return target;
}

QStringList SqlFilterEditorWidget::watchedFilePaths() const
{
    QStringList paths;
    for (const SqlFilterTab &tab : tabs) {
        if (!tab.savedPath.isEmpty())
            paths << tab.savedPath;
    }
    return paths;
}

bool SqlFilterEditorWidget::hasUnsavedChangesFor(const QString &path) const
{
    // Every tab bound to the file counts: a reload replaces them all.
    for (int i = 0; i < int(tabs.size()); ++i) {
        // The current record may lag behind the fields, so a captured copy is compared in its
        // place; the other records were synced when they were left.
        const SqlFilterTab tab = i == tabs.current() ? captureCurrentTab() : tabs[size_t(i)];
        if (tab.savedPath == path && tab.isDirty())
            return true;
    }
    return false;
}

// Replaces the name and condition of the tabs bound to the file, unsaved edits included;
// hasUnsavedChangesFor() can tell beforehand whether there are some. A file that cannot be read,
// or is over 16 MiB, leaves the tabs as they are.
void SqlFilterEditorWidget::reloadFile(const QString &path)
{
    QByteArray content;
    if (readRegularFile(path, maxFilterFileBytes, content) != RegularFileRead::Read) {
        setStatusMessage(tr("The file could not be reloaded."));
        return;
    }
    const QString text = extractSqlFilterWhere(QString::fromUtf8(content));
    syncCurrentTab();
    const QString name = SavedItemStore::itemNameFromId(path);
    for (int i = 0; i < int(tabs.size()); ++i) {
        SqlFilterTab &tab = tabs[size_t(i)];
        if (tab.savedPath != path)
            continue;
        tab.name = tab.savedName = name;
        tab.whereText = tab.savedWhereText = text;
        // The current tab is loaded afresh because its fields still show the old text; for the
        // others the bar is enough.
        if (i == tabs.current())
            switchToTab(i);
        else
            refreshTab(i);
    }
    refreshSavedFilterList();
    Q_EMIT savedItemsChangedSignal();
}

void SqlFilterEditorWidget::fileRemoved(const QString &path)
{
    syncCurrentTab();
    // Unsaved edits outlive their file: such a tab stays open, untitled, to be saved anew.
    for (int i = int(tabs.size()) - 1; i >= 0; --i) {
        if (isValidTab(i) && tabs[size_t(i)].savedPath == path && !tabs[size_t(i)].isDirty())
            closeTab(i, true);
    }
    // What is still bound to the path now are the tabs with unsaved edits.
    detachTabsFromSavedPath(path);
    refreshSavedFilterList();
    Q_EMIT savedItemsChangedSignal();
}

// Parts

QWidget *SqlFilterEditorWidget::createTabBarWidget()
{
    // A repeated call returns the strip made before, or the bar itself if it has no parent.
    if (tabBar)
        return tabBar->parentWidget() ? tabBar->parentWidget() : tabBar;
    tabBar = makeEditorTabBar(this);
    // Has to be done before the first record is appended, since a record added without a bar gets
    // no tab on it.
    tabs.setTabBar(tabBar);
    connect(tabBar, &QTabBar::currentChanged, this, &SqlFilterEditorWidget::onCurrentTabChanged);
    connect(tabBar, &QTabBar::tabMoved, this, &SqlFilterEditorWidget::onTabMoved);
    connect(tabBar, &QWidget::customContextMenuRequested, this,
            &SqlFilterEditorWidget::onTabContextMenu);

    tabStrip = new TextEditorTabBarWidget(tabBar, this);
    tabStrip->setAddButtonToolTip(tr("New Filter"));
    tabStrip->setTabListButtonToolTip(tr("Show All Filters"));
    connect(tabStrip->addButton(), &QAbstractButton::clicked, this,
            &SqlFilterEditorWidget::newFilterTab);
    return tabStrip;
}

QWidget *SqlFilterEditorWidget::createNameRowWidget()
{
    // The helper fills in the layout, label and field by reference. They are kept for
    // applyTexts(), setDockedPanelEdgeFlush() and the loading of tabs.
    QWidget *row
        = makeEditorNameRow(this, dockedPanelEdgeMargin(this), nameRowLayout, nameLabel, nameEdit);
    nameLabel->setText(tr("Name:"));
    return row;
}

QWidget *SqlFilterEditorWidget::createActionButtonsWidget()
{
    QWidget *row = makeEditorActionRow(
        this, dockedPanelEdgeMargin(this),
        editorSettings().theme().color(QStringLiteral("AccentColor")), tr("Apply Filter"),
        tr("Save Filter"), actionRowLayout, applyButton, saveButton);
    connect(applyButton, &QToolButton::clicked, this, &SqlFilterEditorWidget::applyRequested);
    // Raises the signal that the constructor connects to saveCurrentFilter(), so the button and
    // other senders of saveRequested save in the same way.
    connect(saveButton, &QToolButton::clicked, this, &AbstractTextEditorWidget::saveRequested);
    return row;
}

// Events

bool SqlFilterEditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // middlePressedTab carries the pressed tab from the press event to the release event, which
    // arrive in separate calls.
    if (tabBar && watched == tabBar
        && handleMiddleClickOnTab(tabBar, event, middlePressedTab,
                                  [this](int index) { closeTab(index, false); }))
        return true;
    // The label's indent is measured from the width of the editor's digits, so a new font changes
    // both the label's font and its margin. The event still goes on to the base class.
    if (prefixLabel && watched == codeEditor() && event->type() == QEvent::FontChange) {
        prefixLabel->setFont(codeEditor()->font());
        applyPrefixIndent();
    }
    return AbstractTextEditorWidget::eventFilter(watched, event);
}

void SqlFilterEditorWidget::onTabContextMenu(const QPoint &position)
{
    const int index = tabBar->tabAt(position);
    if (index < 0)
        return;
    QMenu menu(this);
    QAction *newFilter = menu.addAction(tr("New Filter"));
    QAction *close = menu.addAction(tr("Close Tab"));
    // Dismissing the menu returns null, which matches neither action, so nothing happens.
    const QAction *chosen = menu.exec(tabBar->mapToGlobal(position));
    if (chosen == newFilter)
        newFilterTab();
    else if (chosen == close)
        closeTab(index, false);
}

void SqlFilterEditorWidget::keyPressEvent(QKeyEvent *event)
{
    if (!consumeEscape(event))
        QWidget::keyPressEvent(event);
}

void SqlFilterEditorWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is cleared as it is read. The editor counts as visible by now, so
    // scheduleColumnRefill() queues the work and does not set the flag again.
    if (std::exchange(columnRefillWhenShown, false))
        scheduleColumnRefill();
    centreOverReference(this);
    focusEditor();
}

void SqlFilterEditorWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
}

// Sets the translated texts again after a change of language. Parts that do not exist yet are
// passed over.
void SqlFilterEditorWidget::applyTexts()
{
    setWindowTitle(tr("New SQL Filter"));
    if (columnsLabel)
        columnsLabel->setText(tr("Columns"));
    if (savedFiltersLabel)
        savedFiltersLabel->setText(tr("Saved Filters"));
    if (nameLabel)
        nameLabel->setText(tr("Name:"));
    if (applyButton)
        applyButton->setToolTip(tr("Apply Filter"));
    if (saveButton)
        saveButton->setToolTip(tr("Save Filter"));
    if (tabStrip) {
        tabStrip->setAddButtonToolTip(tr("New Filter"));
        tabStrip->setTabListButtonToolTip(tr("Show All Filters"));
    }
    // An unnamed tab's title is a translated word, so the tabs are titled anew as well.
    for (int i = 0; i < int(tabs.size()); ++i)
        refreshTab(i);
}

void SqlFilterEditorWidget::applyIcons()
{
    setEditorRunSaveIcons(applyButton, saveButton,
                          editorSettings().theme().color(QStringLiteral("AccentColor")));
}

void SqlFilterEditorWidget::propagateSettings(Settings settings)
{
    // The base class takes the settings first, so that applyIcons() finds the new theme's accent
    // colour.
    AbstractTextEditorWidget::propagateSettings(std::move(settings));
    applyIcons();
}

void SqlFilterEditorWidget::setDockedPanelEdgeFlush(bool flush)
{
    AbstractTextEditorWidget::setDockedPanelEdgeFlush(flush);
    // Read after the base class has taken the new state, then given to both rows so that their
    // right edges stay in line.
    const int margin = dockedPanelEdgeMargin(this);
    for (QHBoxLayout *layout : { nameRowLayout, actionRowLayout }) {
        if (layout)
            layout->setContentsMargins(0, 0, margin, 0);
    }
}
