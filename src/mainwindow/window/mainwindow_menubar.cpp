#include "mainwindow/mainwindow.h"

#include "commands/commandactionproperties.h"
#include "mainwindow/window/mainwindowmenulayout.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace {

// Fills one menu at a time: a separator is written only once an entry follows it, so commands
// that do not exist leave no empty groups behind.
class MenuFiller
{
public:
    explicit MenuFiller(QMenu *menu)
        : menu(menu)
    { }

    void addAction(QAction *action)
    {
        if (separatorPending && !menu->actions().isEmpty())
            menu->addSeparator();
        separatorPending = false;
        menu->addAction(action);
    }
    void addSeparator() { separatorPending = true; }
    QMenu *target() const { return menu; }

private:
    QMenu *menu;
    bool separatorPending = false;
};

} // namespace

void MainWindow::buildMenuBar()
{
    // The actions were labelled before the translators came; in English they are right.
    if (currentLanguage() != ENGLISH)
        commandTable.retranslate();
    if (menuBarPending) {
        menuBarWidget = menuBar();
        menuBarPending = false;
    }
    menuBarWidget->clear();
    recentMenu = nullptr;
    QFont barFont = QApplication::font("QMenu");
    const QFont menuFont = barFont;
    barFont.setPointSize(10);
    menuBarWidget->setFont(barFont);
    // The entries show their own language from the start.
    if (settings.language() != ENGLISH)
        commandTable.retranslate();

    QHash<QString, QAction *> actions;
    for (const Command &command : commandTable.commands) {
        if (command.action)
            actions.insert(command.key(), command.action);
    }

    std::vector<MenuFiller> open;
    for (const char *line : mainWindowMenuLayout()) {
        const char kind = line[0];
        const char *text = line + 1;
        if (kind == '#') {
            auto *menu = new QMenu(menuBarWidget);
            menu->setFont(menuFont);
            menuBarWidget->addMenu(menu);
            setMenuTitle(menu, text);
            open.assign(1, MenuFiller(menu));
        } else if (kind == '@') {
            recentMenu = new QMenu(open.back().target());
            setMenuTitle(recentMenu, text);
            open.back().addAction(recentMenu->menuAction());
        } else if (kind == '>') {
            auto *sub = new QMenu(open.back().target());
            setMenuTitle(sub, text);
            open.push_back(MenuFiller(sub));
        } else if (kind == '<') {
            // Placed once it is known to hold something: nothing comes between its opening
            // and closing lines in the menu around it.
            QMenu *sub = open.back().target();
            open.pop_back();
            if (sub->actions().isEmpty())
                delete sub;
            else
                open.back().addAction(sub->menuAction());
        } else if (kind == '-' && line[1] == '\0') {
            open.back().addSeparator();
        } else if (QAction *action = actions.value(QString::fromLatin1(line))) {
            open.back().addAction(action);
        }
    }
    for (const char *name : mainWindowOnlyCommands()) {
        if (QAction *action = actions.value(QString::fromLatin1(name)))
            addAction(action);
    }
    rebuildRecentFilesMenu();
    updateMenuAreaWidth();
}

QString MainWindow::translateMenuTitle(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QString translated = QCoreApplication::translate("MainWindow", text.toUtf8().constData());
    if (translated != text)
        return translated;
    // A catalogue may hold the title without its mnemonic marker.
    QString shortened = text;
    const qsizetype marker = shortened.indexOf(QLatin1Char('&'));
    if (marker < 0)
        return text;
    shortened.remove(marker, 1);
    const QString translatedShort
        = QCoreApplication::translate("MainWindow", shortened.toUtf8().constData());
    return !translatedShort.isEmpty() && translatedShort != shortened ? translatedShort : text;
}

void MainWindow::setMenuTitle(QMenu *menu, const char *source)
{
    if (!menu)
        return;
    const QString text = QString::fromUtf8(source);
    menu->menuAction()->setProperty(CommandActionProperty::originalText, text);
    const QString translated = translateMenuTitle(text);
    menu->setTitle(translated);
    menu->menuAction()->setText(translated);
}

void MainWindow::retranslateMenus()
{
    if (!menuBarWidget)
        return;
    // Every menu and submenu holds the source text it was built with, so the one recursive
    // pass retitles them all.
    const QList<QAction *> bar = menuBarWidget->actions();
    for (QAction *action : bar)
        retranslateMenu(action->menu());
    menuBarWidget->updateGeometry();
    menuBarWidget->adjustSize();
    if (QWidget *holder = menuBarWidget->parentWidget()) {
        if (holder->layout())
            holder->layout()->invalidate();
        holder->updateGeometry();
    }
    menuBarWidget->update();
    updateMenuAreaWidth();
}

void MainWindow::updateMenuAreaWidth()
{
    if (!menuBarWidget)
        return;
    menuBarWidget->adjustSize();
    menuAreaWidth = menuBarWidget->sizeHint().width() + 10;
    if (menuBarContainer)
        menuBarContainer->setFixedSize(menuAreaWidth, 32);
}
