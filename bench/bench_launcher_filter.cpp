// The launcher's work per keystroke: narrowing and ranking its choices (the command launcher's
// commands, and 100,000 file paths as a file prompt offers them) for prompts of one to six
// characters, and its application-wide key filter over a million events that are not its own.

#include "commands/commandtable.h"
#include "launcher/launcher.h"
#include "launcher/launcheroption.h"
#include "launcher/optionlistwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <random>

namespace {

constexpr int filePathCount = 100000;
constexpr int keyEventCount = 1000000;

// Builds the choices the way a launcher prompt gets them: a command missing the launcher flag, or
// belonging to a scope other than the main window, is left out.
std::vector<OptionData> commandChoices()
{
    std::vector<OptionData> options;
    const CommandTable table;
    for (const Command &command : table.commands) {
        if (command.inLauncher && command.scope == QLatin1String("main_window"))
            options.emplace_back(makeCommandLauncherName(command), QString(),
                                 commandLauncherKey(command));
    }
    return options;
}

std::vector<OptionData> filePathChoices()
{
    // A fixed seed: every run ranks the same paths.
    std::mt19937 random(76);
    const QStringList folders{ QStringLiteral("reports"), QStringLiteral("exports"),
                               QStringLiteral("archive/2024"), QStringLiteral("people"),
                               QStringLiteral("sales/europe"), QStringLiteral("lowland") };
    std::vector<OptionData> options;
    options.reserve(filePathCount);
    for (int i = 0; i < filePathCount; ++i) {
        const QString path = QStringLiteral("/home/user/%1/file_%2_%3.csv")
                                 .arg(folders.at(int(random() % folders.size())))
                                 .arg(i)
                                 .arg(random() % 100000);
        options.emplace_back(path, QString(), QString());
    }
    return options;
}

void timeTyping(const char *name, const std::vector<OptionData> &choices)
{
    // Built before any timer starts, so copying or preparing the choices stays out of the figures.
    OptionListWidget list(choices, Settings());
    const QString typed = QStringLiteral("lowcas");
    std::printf("%s: %zu choices\n", name, choices.size());
    // Feeds the prefixes "l", "lo", up to "lowcas" to the same list, so each update starts from
    // the state the previous one left, as in real typing. Each length is timed once, without
    // averaging.
    for (int length = 1; length <= typed.size(); ++length) {
        const QString prompt = typed.left(length);
        QElapsedTimer timer;
        timer.start();
        list.updateOptionList(prompt);
        std::printf("  \"%s\": %.2f ms, %d shown\n", qPrintable(prompt),
                    double(timer.nsecsElapsed()) / 1e6, list.visibleRowCount());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("one thread (the launcher filters on the GUI thread)\n");
    timeTyping("commands", commandChoices());
    timeTyping("file paths", filePathChoices());

    QWidget other;
    // Owned by its parent, so it must not be deleted here.
    auto *line = new QWidget(&other);
    other.show();
    // Braces are needed: with parentheses, this would declare a function taking a function that
    // returns Settings.
    Launcher launcher{ Settings() };
    launcher.setOptions(commandChoices());
    launcher.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer timer;
    timer.start();
    // sendEvent delivers at once, through the application's event filters, and does not take
    // ownership, so one stack event serves every pass. A plain QWidget ignores key presses, so
    // unless a filter eats the event Qt offers it to the parent too, and that cost is in the
    // figure.
    for (int i = 0; i < keyEventCount; ++i)
        QApplication::sendEvent(line, &press);
    // With a million events the two printed numbers agree: 250 ms in total is 250 ns each.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("key filter: %d key presses to another window in %.1f ms (%.0f ns each)\n",
                keyEventCount, ms, ms * 1e6 / keyEventCount);
    return 0;
}
