#include "sql/sqleditorparts.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"
#include "ui/msgbox.h"

#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

#include <algorithm>

QWidget *SqlQueryEditorWidget::createTabBarWidget()
{
    if (tabBar)
        return tabBar->parentWidget() ? tabBar->parentWidget() : tabBar;
    tabBar = makeEditorTabBar(this);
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

void SqlQueryEditorWidget::setBarIndex(int index)
{
    if (!tabBar)
        return;
    suppressTabSignals = true;
    tabBar->setCurrentIndex(index);
    suppressTabSignals = false;
}

void SqlQueryEditorWidget::addTab(QueryTab tab, bool makeCurrent)
{
    const int index = int(tabs.size());
    tabs.push_back(std::move(tab));
    if (tabBar) {
        suppressTabSignals = true;
        tabBar->addTab(tabTitle(index));
        suppressTabSignals = false;
        updateTabTitle(index);
    }
    if (makeCurrent || currentTab == -1) {
        setBarIndex(index);
        loadTab(index);
    }
}

void SqlQueryEditorWidget::loadTab(int index)
{
    if (!isValidTab(index))
        return;
    currentTab = index;
    const QueryTab &tab = tabs[size_t(index)];
    currentFilePath = tab.filePath;
    const QString name = tab.name;
    const QString text = tab.text;
    loadingTab = true;
    nameEdit->setText(name);
    codeEditor()->setPlainText(text);
    loadingTab = false;
    updateTabTitle(index);
}

void SqlQueryEditorWidget::storeCurrentTab()
{
    if (loadingTab || !isValidTab(currentTab))
        return;
    tabs[size_t(currentTab)] = currentTabSnapshot();
    updateTabTitle(currentTab);
}

QueryTab SqlQueryEditorWidget::currentTabSnapshot() const
{
    QueryTab tab = isValidTab(currentTab) ? tabs[size_t(currentTab)] : QueryTab();
    tab.name = nameEdit ? nameEdit->text().trimmed() : QString();
    tab.text = currentQueryText();
    return tab;
}

bool SqlQueryEditorWidget::ensureCurrentTab()
{
    if (isValidTab(currentTab))
        return true;
    QueryTab tab = currentTabSnapshot();
    tab.id = untitledTabKey(++untitledCounter);
    tab.filePath.clear();
    tab.savedName.clear();
    tab.savedText.clear();
    tabs.push_back(std::move(tab));
    currentTab = int(tabs.size()) - 1;
    currentFilePath.clear();
    if (tabBar) {
        suppressTabSignals = true;
        tabBar->addTab(tabTitle(currentTab));
        tabBar->setCurrentIndex(currentTab);
        suppressTabSignals = false;
        updateTabTitle(currentTab);
    }
    return true;
}

void SqlQueryEditorWidget::clearEditor()
{
    loadingTab = true;
    if (nameEdit)
        nameEdit->clear();
    codeEditor()->setPlainText(QString());
    loadingTab = false;
    clearStatusMessage();
    focusEditor();
}

bool SqlQueryEditorWidget::newQuery()
{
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

bool SqlQueryEditorWidget::closeTab(int index, bool force)
{
    if (!isValidTab(index))
        return false;
    storeCurrentTab();
    if (!force && tabs[size_t(index)].isModified()) {
        if (index != currentTab) {
            setBarIndex(index);
            loadTab(index);
        }
        const QMessageBox::StandardButton answer = MsgBox::showMessage(
            this, tr("Unsaved Changes"), tr("Save changes before closing?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save) {
            saveCurrentQuery();
            storeCurrentTab();
            if (!isValidTab(index) || tabs[size_t(index)].isModified())
                return false;
        } else if (answer != QMessageBox::Discard) {
            return false;
        }
    }

    const int previous = currentTab;
    tabs.erase(tabs.begin() + index);
    refreshWatchedFiles();
    if (tabBar && index < tabBar->count()) {
        suppressTabSignals = true;
        tabBar->removeTab(index);
        suppressTabSignals = false;
    }
    if (tabs.empty()) {
        currentTab = -1;
        currentFilePath.clear();
        clearEditor();
        return true;
    }
    const int last = int(tabs.size()) - 1;
    int next = previous;
    if (index == previous)
        next = std::min(last, index);
    else if (index < previous)
        next = previous - 1;
    // Nothing may be stored into the record that now sits at the old index.
    currentTab = -1;
    next = std::clamp(next, 0, last);
    setBarIndex(next);
    loadTab(next);
    focusEditor();
    return true;
}

bool SqlQueryEditorWidget::switchTab(int step)
{
    if (!tabBar || tabBar->count() < 2)
        return false;
    const int count = tabBar->count();
    tabBar->setCurrentIndex((count + tabBar->currentIndex() + step) % count);
    return true;
}

QString SqlQueryEditorWidget::tabTitle(int index) const
{
    const QString name = isValidTab(index) ? tabs[size_t(index)].name.trimmed() : QString();
    return name.isEmpty() ? tr("untitled") : name;
}

void SqlQueryEditorWidget::updateTabTitle(int index)
{
    refreshWatchedFiles();
    if (!tabBar || !isValidTab(index) || index >= tabBar->count())
        return;
    tabBar->setTabText(index, tabTitle(index));
    updateTabCloseButton(index);
    tabBar->update(tabBar->tabRect(index));
}

void SqlQueryEditorWidget::updateTabCloseButton(int index)
{
    updateEditorTabCloseButton(tabBar, index,
                               !isValidTab(index) || !tabs[size_t(index)].isModified(),
                               [this](int closing) { closeTab(closing, false); });
}

void SqlQueryEditorWidget::onCurrentTabChanged(int index)
{
    if (suppressTabSignals || !isValidTab(index))
        return;
    storeCurrentTab();
    loadTab(index);
    focusEditor();
}

void SqlQueryEditorWidget::onTabMoved(int from, int to)
{
    if (suppressTabSignals || from < 0 || !isValidTab(from) || !isValidTab(to))
        return;
    storeCurrentTab();
    QueryTab moved = std::move(tabs[size_t(from)]);
    tabs.erase(tabs.begin() + from);
    tabs.insert(tabs.begin() + to, std::move(moved));
    if (currentTab == from)
        currentTab = to;
    else if (from < currentTab && currentTab <= to)
        --currentTab;
    else if (to <= currentTab && currentTab < from)
        ++currentTab;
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
    const QString text = codeEditor()->toPlainText();
    if (text == lastEditorText)
        return;
    lastEditorText = text;
    if (loadingTab || codeEditor()->signalsBlocked())
        return;
    ensureCurrentTab();
    storeCurrentTab();
}

void SqlQueryEditorWidget::onNameChanged()
{
    if (loadingTab)
        return;
    ensureCurrentTab();
    storeCurrentTab();
}
