#include "mainwindow/mainwindow.h"

#include "commands/commandactionproperties.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStackedLayout>

namespace {

const char *const originalTextProperty = CommandActionProperty::originalText;
const char *const originalNameProperty = CommandActionProperty::originalName;

// The stored untranslated text, captured from the current text on first use.
QString untranslatedText(QAction *action, const QString &current)
{
    const QVariant stored = action->property(originalTextProperty);
    if (stored.isValid())
        return stored.toString();
    action->setProperty(originalTextProperty, current);
    return current;
}

} // namespace

MainWindow::~MainWindow()
{
    // A script still running keeps its edits: each table it touched gets its one undo step.
    pluginEndScriptUndoGroup();
    // The separate panel windows close with this one; their close reactions must not turn the
    // panels' show settings off on the way.
    destroying = true;
    deletePanelWindows();
    qApp->removeEventFilter(this);
    // Built-in actions and proxies are the window's; a plug-in's own action stays the plug-in's.
    commandTable.deleteMainWindowActions();
    // An end cut short by this delete had taken them out of the table already.
    std::vector<QPointer<QAction>> taken;
    for (const EndingPart &left : partsToEnd) {
        if (auto *action = qobject_cast<QAction *>(left.part.data()))
            taken.emplace_back(action);
    }
    partsToEnd.clear();
    for (const QPointer<QAction> &action : taken)
        delete action.data();
    // The children go with the QMainWindow base, after this class's part is gone: nothing they
    // announce on the way out may reach it.
    disconnect(qApp, nullptr, this, nullptr);
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        disconnect(child, nullptr, this, nullptr);
    const QList<TableView *> views = findChildren<TableView *>();
    for (TableView *table : views) {
        if (table->tableModel())
            disconnect(table->tableModel(), nullptr, this, nullptr);
    }
}

void MainWindow::setMenuUntranslatedText(QMenu *menu, const char *text)
{
    if (menu && menu->menuAction())
        menu->menuAction()->setProperty(originalTextProperty, QString::fromLatin1(text));
}

void MainWindow::retranslateMenu(QMenu *menu)
{
    if (!menu)
        return;
    QAction *menuAction = menu->menuAction();
    if (menuAction) {
        const QString current = menuAction->text().isEmpty() ? menu->title() : menuAction->text();
        const QString original = untranslatedText(menuAction, current);
        if (!original.isEmpty()) {
            const QString translated = translateMenuTitle(original);
            menu->setTitle(translated);
            menuAction->setText(translated);
        }
    }
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && !action->property(originalNameProperty).isValid()) {
            const QString original = untranslatedText(action, action->text());
            if (!original.isEmpty())
                action->setText(translateMenuTitle(original));
        }
        if (action->menu() && action->menu() != menu)
            retranslateMenu(action->menu());
    }
}
