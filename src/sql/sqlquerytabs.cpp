/*
 * Keeps several queries open behind one shared text editor and name field. loadTab fills the two
 * widgets from a stored tab, and storeCurrentTab writes them back, so a path that leaves a tab has
 * to store before it loads. While typing, the stored text may lag behind the editor: textState
 * records that, and the stored text is brought up to date on demand. loadingTab tells the change
 * handlers that the widgets are being filled by code and not by the user.
 */
#include "sql/sqleditorparts.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"
#include "ui/msgbox.h"

#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTextDocument>

QWidget *SqlQueryEditorWidget::createTabBarWidget()
{
    // A repeated call hands back the existing widget, as building again would connect every signal
    // to a second bar.
    if (tabBar)
        return tabBar->parentWidget() ? tabBar->parentWidget() : tabBar;
    tabBar = makeEditorTabBar(this);
    tabs.setTabBar(tabBar);
    connect(tabBar, &QTabBar::currentChanged, this, &SqlQueryEditorWidget::onCurrentTabChanged);
    connect(tabBar, &QTabBar::tabMoved, this, &SqlQueryEditorWidget::onTabMoved);
    connect(tabBar, &QWidget::customContextMenuRequested, this,
            &SqlQueryEditorWidget::onTabContextMenu);
    tabStrip = new TextEditorTabBarWidget(tabBar, this);
    tabStrip->setAddButtonToolTip(tr("New Query"));
    tabStrip->setTabListButtonToolTip(tr("Show All Queries"));
    connect(tabStrip->addButton(), &QAbstractButton::clicked, this, [this] { newQuery(); });
    return tabStrip;
}

void SqlQueryEditorWidget::addTab(QueryTab tab, bool makeCurrent)
{
    const int index = tabs.append(std::move(tab));
    if (tabBar)
        updateTabTitle(index);
    // With no current tab the new one is loaded even when makeCurrent is false, so the editor does
    // not stay detached from the list.
    if (makeCurrent || tabs.current() == -1) {
        tabs.showOnBar(index);
        loadTab(index);
    }
}

void SqlQueryEditorWidget::loadTab(int index)
{
    if (!isValidTab(index))
        return;
    tabs.setCurrent(index);
    const QueryTab &tab = tabs[size_t(index)];
    currentFilePath = tab.filePath;
    const QString name = tab.name;
    const QString text = tab.text;
    // Filling the widgets would otherwise reach onEditorContentsChanged and onNameChanged as if
    // the user had typed.
    loadingTab = true;
    nameEdit->setText(name);
    codeEditor()->setPlainText(text);
    // Unsaved text has to stay marked as modified after a switch away and back, so the comparison
    // with the saved text is passed along.
    textState.loaded(codeEditor()->document(), tab.text != tab.savedText);
    loadingTab = false;
    updateTabTitle(index);
}

void SqlQueryEditorWidget::storeCurrentTab()
{
    // loadTab moves the current index before it fills the widgets, so a store during loading would
    // write the previous tab's text into the new tab.
    if (loadingTab || !isValidTab(tabs.current()))
        return;
    tabs[size_t(tabs.current())] = currentTabSnapshot();
    textState.caughtUp();
    updateTabTitle(tabs.current());
}

QueryTab SqlQueryEditorWidget::currentTabSnapshot() const
{
    // Starting from the stored tab keeps its id, path and saved values. The whole text is read
    // from the editor only when the stored copy is behind or there is no tab yet.
    QueryTab tab = isValidTab(tabs.current()) ? tabs[size_t(tabs.current())] : QueryTab();
    tab.name = nameEdit ? nameEdit->text().trimmed() : QString();
    if (textState.isStale() || !isValidTab(tabs.current()))
        tab.text = currentQueryText();
    return tab;
}

void SqlQueryEditorWidget::catchUpCurrentText() const
{
    // Unlike storeCurrentTab, this brings only the text up to date and leaves the name and the tab
    // title alone.
    if (!textState.isStale() || !isValidTab(tabs.current()) || loadingTab)
        return;
    tabs[size_t(tabs.current())].text = currentQueryText();
    textState.caughtUp();
}

bool SqlQueryEditorWidget::tabLooksModified(int index) const
{
    if (!isValidTab(index))
        return false;
    const QueryTab &tab = tabs[size_t(index)];
    // The stored text can be compared directly unless this is the current tab and it is behind.
    // The name needs no such care, since onNameChanged stores it at once.
    if (index != tabs.current() || !textState.isStale())
        return tab.isModified();
    return tab.name != tab.savedName || textState.looksModified(codeEditor()->document());
}

bool SqlQueryEditorWidget::ensureCurrentTab()
{
    if (isValidTab(tabs.current()))
        return true;
    const bool readsText = textState.newTabReadsText(codeEditor()->document());
    QueryTab tab = readsText ? currentTabSnapshot() : QueryTab();
    if (!readsText)
        tab.name = nameEdit ? nameEdit->text().trimmed() : QString();
    tab.id = untitledTabKey(++untitledCounter);
    tab.filePath.clear();
    tab.savedName.clear();
    tab.savedText.clear();
    const int index = tabs.append(std::move(tab));
    // The tab is made current without loadTab, because the editor already holds what the user is
    // typing and setting the text again would drop the undo history.
    tabs.setCurrent(index);
    currentFilePath.clear();
    if (tabBar) {
        tabs.showOnBar(index);
        updateTabTitle(index);
    }
    return true;
}

void SqlQueryEditorWidget::clearEditor()
{
    // The guard keeps the blanking from counting as an edit. No tab is touched here: newQuery and
    // closeTab call this when the list is empty.
    loadingTab = true;
    if (nameEdit)
        nameEdit->clear();
    codeEditor()->setPlainText(QString());
    textState.loaded(codeEditor()->document(), false);
    loadingTab = false;
    clearStatusMessage();
    focusEditor();
}

bool SqlQueryEditorWidget::newQuery()
{
    // Without tabs a blank editor is enough; ensureCurrentTab makes the tab at the first edit.
    if (tabs.empty()) {
        clearEditor();
        return true;
    }
    storeCurrentTab();
    QueryTab tab;
    tab.id = untitledTabKey(++untitledCounter);
    addTab(std::move(tab), true);
    clearStatusMessage();
    focusEditor();
    return true;
}

bool SqlQueryEditorWidget::askToSaveTab(int index)
{
    // This looks at the stored tab, so callers run storeCurrentTab first or recent typing would be
    // missed.
    if (!tabs[size_t(index)].isModified())
        return true;
    // Saving works on the current query, so the tab in question has to be loaded before the user
    // is asked.
    if (index != tabs.current()) {
        tabs.showOnBar(index);
        loadTab(index);
    }
    return confirmCloseOfModifiedTab(
        this, tr("Unsaved Changes"), tr("Save changes before closing?"), [&] {
            saveCurrentQuery();
            storeCurrentTab();
            // A save counts only if the tab is unmodified afterwards; one that was abandoned
            // leaves it modified and the tab open.
            return isValidTab(index) && !tabs[size_t(index)].isModified();
        });
}

bool SqlQueryEditorWidget::confirmUnsavedQueries()
{
    storeCurrentTab();
    // The first refusal ends the round, and tabs saved before it stay saved.
    for (int index = 0; isValidTab(index); ++index) {
        if (!askToSaveTab(index))
            return false;
    }
    return true;
}

bool SqlQueryEditorWidget::closeTab(int index, bool force)
{
    if (!isValidTab(index))
        return false;
    storeCurrentTab();
    if (!force && !askToSaveTab(index))
        return false;

    // The removal gives the index of the tab to show next, or a negative number when none is left.
    const int next = tabs.remove(index);
    refreshWatchedFiles();
    if (next < 0) {
        currentFilePath.clear();
        clearEditor();
        return true;
    }
    tabs.showOnBar(next);
    loadTab(next);
    focusEditor();
    return true;
}

bool SqlQueryEditorWidget::switchTab(int step)
{
    return tabs.switchBy(step);
}

QString SqlQueryEditorWidget::tabTitle(int index) const
{
    const QString name = isValidTab(index) ? tabs[size_t(index)].name.trimmed() : QString();
    return name.isEmpty() ? tr("untitled") : name;
}

void SqlQueryEditorWidget::updateTabTitle(int index)
{
    // This comes before the checks, so it also happens when there is no tab bar.
    refreshWatchedFiles();
    if (!tabBar || !isValidTab(index) || index >= tabBar->count())
        return;
    tabBar->setTabText(index, tabTitle(index));
    updateTabCloseButton(index);
    tabBar->update(tabBar->tabRect(index));
}

void SqlQueryEditorWidget::updateTabCloseButton(int index)
{
    updateEditorTabCloseButton(tabBar, index, !tabLooksModified(index),
                               [this](int closing) { closeTab(closing, false); });
}

void SqlQueryEditorWidget::onCurrentTabChanged(int index)
{
    if (tabs.isUpdatingBar() || !isValidTab(index))
        return;
    // tabs.current() still names the tab being left until loadTab changes it, so the editor's text
    // goes back to the right one.
    storeCurrentTab();
    loadTab(index);
    focusEditor();
}

void SqlQueryEditorWidget::onTabMoved(int from, int to)
{
    if (tabs.isUpdatingBar() || from < 0 || !isValidTab(from) || !isValidTab(to))
        return;
    // The bar has already moved its tab and the list follows. A move from 0 to 2 also shifts tabs
    // 1 and 2, so all titles are set again.
    storeCurrentTab();
    tabs.move(from, to);
    for (int i = 0; i < int(tabs.size()); ++i)
        updateTabTitle(i);
}

void SqlQueryEditorWidget::onTabContextMenu(const QPoint &position)
{
    const int index = tabBar->tabAt(position);
    if (index < 0)
        return;
    QMenu menu(this);
    QAction *newAction = menu.addAction(tr("New Query"));
    QAction *close = menu.addAction(tr("Close Tab"));
    // A dismissed menu gives null, which matches neither action.
    const QAction *chosen = menu.exec(tabBar->mapToGlobal(position));
    if (chosen == newAction)
        newQuery();
    else if (chosen == close)
        closeTab(index, false);
}

bool SqlQueryEditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (tabBar && watched == tabBar
        && handleMiddleClickOnTab(tabBar, event, pressedTabIndex,
                                  [this](int index) { closeTab(index, false); }))
        return true;
    return AbstractTextEditorWidget::eventFilter(watched, event);
}

void SqlQueryEditorWidget::onEditorContentsChanged()
{
    if (loadingTab || codeEditor()->signalsBlocked())
        return;
    QTextDocument *document = codeEditor()->document();
    // The blank editor set blank again is no edit, and opens no tab.
    if (!isValidTab(tabs.current()) && document->isEmpty())
        return;
    // A new tab takes the whole text once; later keys only mark it behind.
    ensureCurrentTab();
    // This has to come before the stores below: currentTabSnapshot reads the editor only when the
    // text is marked as behind, and would otherwise keep the old text.
    textState.edited();
    if (!document->isUndoAvailable()) {
        // No step to undo: the whole text was set, or undone back to where it was loaded, and
        // the document's modified state tells nothing, so the tab takes the text once.
        storeCurrentTab();
        const QueryTab &tab = tabs[size_t(tabs.current())];
        textState.loaded(document, tab.text != tab.savedText);
    } else if (SqlEditorTextState::comparesEveryKey(document)) {
        // Storing at each key lets tabLooksModified compare the real texts, so typing back to the
        // saved text clears the modified mark.
        storeCurrentTab();
    }
    updateTabTitle(tabs.current());
}

void SqlQueryEditorWidget::onNameChanged()
{
    if (loadingTab)
        return;
    // Typing a name into the blank editor opens a tab too, just as typing text does.
    ensureCurrentTab();
    if (nameEdit)
        tabs[size_t(tabs.current())].name = nameEdit->text().trimmed();
    updateTabTitle(tabs.current());
}
