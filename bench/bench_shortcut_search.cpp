// The Keyboard Shortcuts page's search and conflict check over the built-in commands and 200
// plug-in commands: one keystroke in the search field tests every command (typing
// "ctrl shift f" and "find files" a character at a time), and every shortcut change finds the
// conflicts of the whole list; the page's rows are searched as its search field does, with the
// bold title characters and owner matches of every row shown, and then the page itself as the user
// types into its search field, which adds the model's update and the table's resize. Median and
// 95th percentile of the wall time and of the thread's own CPU time, which a machine busy with
// other work leaves nearly as it is; all of it runs on the GUI thread. Last, the Settings page's
// search over the built-in settings, one keystroke at a time ("font", "text editor"), each of
// which relabels and refits both of its sections.
//
// Usage: zbrx_bench_shortcut_search [runs]

#include "commands/commandtable.h"
#include "preferences/settingsmanagerwidget.h"
#include "preferences/shortcutconflicts.h"
#include "preferences/shortcutrows.h"
#include "preferences/shortcutsearch.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "settings/settings.h"
#include "ui/searchedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include <time.h>

namespace {

constexpr int pluginCommandCount = 200;

// Plug-in commands as plug-ins name them: a few words of title, some with a stable id, in the
// window or an editor, most with a shortcut of one or two strokes and some with two
// alternatives, so that some clash with built-in keys.
std::vector<Command> pluginCommands()
{
    std::mt19937 random(196);
    const char *const words[] = { "Clean",  "Rows",   "Export", "Table", "Script", "Run",
                                  "Format", "Column", "Merge",  "Check", "Upload", "Query" };
    const char *const modifiers[] = { "ctrl+", "ctrl+shift+", "alt+", "ctrl+alt+", "shift+alt+" };
    const char *const keys[] = { "a", "k", "s", "z", "5", "f5", "f12", "left", "pgdn", "enter" };
    auto stroke = [&]() -> QString {
        return QString::fromLatin1(modifiers[random() % std::size(modifiers)])
            + QString::fromLatin1(keys[random() % std::size(keys)]);
    };
    std::vector<Command> commands;
    for (int i = 0; i < pluginCommandCount; ++i) {
        Command command;
        command.name = QStringLiteral("%1 %2 %3")
                           .arg(QLatin1String(words[random() % std::size(words)]),
                                QLatin1String(words[random() % std::size(words)]))
                           .arg(i);
        command.source = QStringLiteral("plugin.tools_%1").arg(i % 7);
        if (random() % 3 != 0)
            command.stableId = QStringLiteral("script.%1").arg(i);
        command.scope = random() % 4 == 0 ? QStringLiteral("abstract_text_editor_widget")
                                          : QStringLiteral("main_window");
        command.requiredContext = random() % 2 == 0 ? -1 : 0x4;
        const unsigned kind = random() % 6;
        if (kind == 0)
            command.shortcut = QStringLiteral("(none)");
        else if (kind == 1)
            command.shortcut = stroke() + QStringLiteral(", ") + stroke();
        else if (kind == 2)
            command.shortcut = stroke() + QStringLiteral("|") + stroke();
        else
            command.shortcut = stroke();
        commands.push_back(command);
    }
    return commands;
}

qint64 threadCpuNanos()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Wall and CPU nanoseconds of each run.
struct Timings
{
    std::vector<qint64> wall;
    std::vector<qint64> cpu;

    template<typename Work> void time(Work work)
    {
        QElapsedTimer timer;
        const qint64 cpuStart = threadCpuNanos();
        timer.start();
        work();
        wall.push_back(timer.nsecsElapsed());
        cpu.push_back(threadCpuNanos() - cpuStart);
    }
};

void report(const char *what, const char *clock, std::vector<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    const auto at = [&nanos](double share) {
        return double(nanos[std::min(nanos.size() - 1, std::size_t(share * double(nanos.size())))])
            / 1e6;
    };
    std::printf("%-30s %-4s median %8.3f ms   p95 %8.3f ms   max %8.3f ms   (%zu runs)\n", what,
                clock, at(0.5), at(0.95), double(nanos.back()) / 1e6, nanos.size());
}

void report(const char *what, const Timings &timings)
{
    report(what, "wall", timings.wall);
    report(what, "cpu", timings.cpu);
}

// Each prefix of the text, as typed.
QStringList keystrokes(const QString &text)
{
    QStringList searches;
    for (qsizetype n = 1; n <= text.size(); ++n)
        searches.append(text.left(n));
    return searches;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;

    const CommandTable table;
    std::vector<Command> commands = table.commands;
    const int builtIn = int(commands.size());
    const std::vector<Command> plugins = pluginCommands();
    commands.insert(commands.end(), plugins.begin(), plugins.end());
    std::printf("%d built-in and %d plug-in commands\n", builtIn, pluginCommandCount);

    for (const QString &text : { QStringLiteral("ctrl shift f"), QStringLiteral("find files") }) {
        Timings timings;
        int shown = 0;
        for (int run = 0; run < runs; ++run) {
            for (const QString &search : keystrokes(text)) {
                timings.time([&] {
                    shown = 0;
                    for (const Command &command : commands)
                        shown += commandMatchesSearch(command, search) ? 1 : 0;
                });
            }
        }
        const QByteArray label = QStringLiteral("keystroke, \"%1\"").arg(text).toUtf8();
        report(label.constData(), timings);
        std::printf("    \"%s\" shows %d commands\n", text.toUtf8().constData(), shown);
    }

    const ShortcutConflicts conflicts = findShortcutConflicts(commands);
    const std::vector<int> candidates = commandRowOrder(commands);
    std::vector<ShortcutRow> rows = shortcutRowsFor(commands);
    for (const QString &text : { QStringLiteral("ctrl shift f"), QStringLiteral("find files") }) {
        Timings timings;
        std::size_t shown = 0;
        for (int run = 0; run < runs; ++run) {
            for (const QString &search : keystrokes(text)) {
                timings.time([&] {
                    shown = searchShortcutRows(commands, rows, candidates, search, conflicts, {})
                                .size();
                });
            }
        }
        const QByteArray label = QStringLiteral("rows, \"%1\"").arg(text).toUtf8();
        report(label.constData(), timings);
        std::printf("    \"%s\" shows %zu rows\n", text.toUtf8().constData(), shown);
    }

    CommandTable pageTable = table;
    pageTable.commands = commands;
    ShortcutsManagerWidget page { Settings(), pageTable };
    for (const QString &text : { QStringLiteral("ctrl shift f"), QStringLiteral("find files") }) {
        Timings timings;
        for (int run = 0; run < runs; ++run) {
            for (const QString &search : keystrokes(text))
                timings.time([&] { page.searchField()->setText(search); });
            page.searchField()->clear();
        }
        const QByteArray label = QStringLiteral("page, \"%1\"").arg(text).toUtf8();
        report(label.constData(), timings);
        page.searchField()->setText(text);
        std::printf("    \"%s\" shows %d rows\n", text.toUtf8().constData(),
                    page.tableModel()->rowCount());
    }

    Timings timings;
    std::size_t groups = 0;
    for (int run = 0; run < runs * 10; ++run)
        timings.time([&] { groups = findShortcutConflicts(commands).groups.size(); });
    report("findShortcutConflicts", timings);
    std::printf("    %zu groups\n", groups);

    SettingsManagerWidget settingsPage { Settings() };
    // Shown, so that relabelled rows are laid out again as on screen.
    settingsPage.resize(900, 700);
    settingsPage.show();
    QApplication::processEvents();
    const QTableWidget *sections[]
        = { settingsPage.sectionTable(SettingsManagerWidget::GlobalSection),
            settingsPage.sectionTable(SettingsManagerWidget::DefaultTableSection) };
    std::printf("%d global and %d default table settings\n", sections[0]->rowCount(),
                sections[1]->rowCount());
    for (const QString &text : { QStringLiteral("font"), QStringLiteral("text editor") }) {
        Timings searches;
        for (int run = 0; run < runs; ++run) {
            for (const QString &search : keystrokes(text))
                searches.time([&] { settingsPage.searchField()->setText(search); });
            settingsPage.searchField()->clear();
        }
        const QByteArray label = QStringLiteral("settings page, \"%1\"").arg(text).toUtf8();
        report(label.constData(), searches);
        settingsPage.searchField()->setText(text);
        int shown = 0;
        for (const QTableWidget *table : sections) {
            for (int row = 0; row < table->rowCount(); ++row)
                shown += table->isRowHidden(row) ? 0 : 1;
        }
        std::printf("    \"%s\" shows %d rows\n", text.toUtf8().constData(), shown);
    }
    return 0;
}
