// The Keyboard Shortcuts page over the built-in commands, two of which were given the same
// shortcut, searched for "ctrl":
//   kit-gallery --page shortcuts --screenshot OUT.png
#include "gallerypage.h"

#include "commands/commandtable.h"
#include "preferences/shortcutrows.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "preferences/shortcutstableview.h"
#include "settings/settings.h"
#include "ui/searchedit.h"
#include "ui/theme.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The first two main-window commands of the list whose shortcuts use Ctrl get one shortcut that
// no other command has, so that the pair shows near the top of the search and alone in conflict.
QStringList plantConflict(CommandTable &commands)
{
    std::vector<int> picked;
    for (int index : commandRowOrder(commands.commands)) {
        const Command &command = commands.commands[std::size_t(index)];
        if (command.scope == QLatin1String("main_window") && command.requiredContext == -1
            && command.shortcut.contains(QLatin1String("ctrl"), Qt::CaseInsensitive)
            && !command.shortcut.contains(QLatin1Char('|')))
            picked.push_back(index);
        if (picked.size() == 2)
            break;
    }
    if (picked.size() < 2)
        return {};
    Command &first = commands.commands[std::size_t(picked[0])];
    Command &second = commands.commands[std::size_t(picked[1])];
    first.shortcut = second.shortcut = QStringLiteral("ctrl+alt+shift+j");
    return { first.name, second.name, first.shortcut };
}

GalleryShot shortcutsPage(const Theme &theme)
{
    GalleryShot shot;
    Settings settings;
    settings.setTheme(theme);
    CommandTable commands;
    const QStringList planted = plantConflict(commands);
    ShortcutsManagerWidget page(settings, commands);
    page.setStyleSheet(theme.styleSheet());
    page.resize(900, 640);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        shot.description = QStringLiteral("the page was never shown");
        return shot;
    }
    page.searchField()->setText(QStringLiteral("ctrl"));
    QStringList tinted;
    int firstTinted = -1;
    for (int row = 0; row < page.tableModel()->rowCount(); ++row) {
        const ShortcutRow *shown = page.tableModel()->row(page.tableModel()->commandAt(row));
        if (shown && shown->inConflict) {
            tinted.append(shown->name);
            if (firstTinted < 0)
                firstTinted = row;
        }
    }
    // Rows are 38 pixels high; the tinted pair is brought to the top of the visible list.
    const QWidget *table = page.tableView();
    const int y = table->mapTo(page.scrollArea()->widget(), QPoint(0, firstTinted * 38)).y();
    page.scrollArea()->verticalScrollBar()->setValue(y - 40);
    QTest::qWait(100);
    shot.image = page.grab().toImage();
    shot.description = QStringLiteral("%1 commands, %2 shown for \"ctrl\"; %3 and %4 share %5; "
                                      "tinted: %7; button \"%6\"")
                           .arg(commands.commands.size())
                           .arg(page.tableModel()->rowCount())
                           .arg(planted.value(0), planted.value(1), planted.value(2),
                                page.conflictsButton()->text(), tinted.join(QStringLiteral("; ")));
    return shot;
}

const GalleryPage page(QStringLiteral("shortcuts"), &shortcutsPage);

} // namespace
