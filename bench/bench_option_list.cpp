// The option list per keystroke and per paint: 10,000 generated choices of 10 to 60 characters
// filtered by each prefix of an eight-character prompt, 100,000 file paths as a file prompt
// offers them, and one paint of 14 visible rows; then the launcher's longest GUI-thread stop
// while a prompt is typed into it over the 100,000 paths, a key every 30 ms, and Enter. Every
// figure on one thread and on all.

#include "benchsupport.h"
#include "guistallmeter.h"
#include "launcher/launcher.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistwidget.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <cstdio>

namespace {

// The seed is fixed, so each run filters the same texts. Every choice draws its length, its
// characters, its value text and its shortcut from one sequence; an added or reordered draw
// changes all later choices and makes the figures incomparable with earlier ones.
std::vector<OptionData> generatedChoices(int count)
{
    quint64 state = 98;
    // Of the 40 characters two are spaces, so a space comes up twice as often as any one letter
    // and breaks the text into words.
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz  ABCDEFG:-_./");
    const QStringList states { QString(), QStringLiteral("On"), QStringLiteral("Comma") };
    const QStringList keys { QString(), QStringLiteral("ctrl+shift+p"), QStringLiteral("f5|ctrl+r"),
                             QStringLiteral("ctrl+k, ctrl+b") };
    std::vector<OptionData> options;
    options.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // The remainder lies in 0 to 50, which gives lengths of 10 to 60 with both ends included.
        const int length = 10 + int(BenchSupport::nextRandom(state) % 51);
        QString text;
        text.reserve(length);
        for (int k = 0; k < length; ++k)
            text.append(letters.at(int(BenchSupport::nextRandom(state) % letters.size())));
        // Rows 0, 5, 10 and so on carry a description, 2,000 of 10,000; the others leave it empty.
        OptionData option(text, i % 5 == 0 ? QStringLiteral("description %1").arg(i) : QString(),
                          QString());
        option.valueText = states.at(int(BenchSupport::nextRandom(state) % states.size()));
        option.shortcut = keys.at(int(BenchSupport::nextRandom(state) % keys.size()));
        options.push_back(std::move(option));
    }
    return options;
}

// The index in the name keeps every path distinct, even where folder and random number repeat:
// index 7, folder "people" and number 42 give /home/user/people/file_7_42.csv.
std::vector<OptionData> filePaths(int count)
{
    quint64 state = 76;
    // "lowland" is the one folder with a "w", so only about a sixth of the paths contain the
    // letters of a prompt that starts with "low".
    const QStringList folders { QStringLiteral("reports"),      QStringLiteral("exports"),
                                QStringLiteral("archive/2024"), QStringLiteral("people"),
                                QStringLiteral("sales/europe"), QStringLiteral("lowland") };
    std::vector<OptionData> options;
    options.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString path
            = QStringLiteral("/home/user/%1/file_%2_%3.csv")
                  .arg(folders.at(int(BenchSupport::nextRandom(state) % folders.size())))
                  .arg(i)
                  .arg(BenchSupport::nextRandom(state) % 100000);
        options.emplace_back(path, QString(), QString());
    }
    return options;
}

// Filtering and selecting the first row for each key; a long list ranks off the GUI thread, and
// its figure is the time until the ranking is shown.
void timeTyping(const char *name, const std::vector<OptionData> &choices, const QString &typed)
{
    // One list serves all prefixes, so each update starts from the state the previous prompt left,
    // as in real typing.
    OptionListWidget list(choices, Settings());
    double worst = 0;
    double total = 0;
    std::printf("%s, %zu choices, %d thread(s)\n", name, choices.size(), ThreadPool::threadCount());
    for (int length = 1; length <= typed.size(); ++length) {
        const QString prompt = typed.left(length);
        QElapsedTimer timer;
        timer.start();
        list.updateOptionList(prompt);
        // Both calls belong inside the timed part: the first blocks until the ranking is done, the
        // second puts it on show. Without them a long list's figure would cover little more than
        // starting the work.
        list.waitForRanking();
        list.showReadyRanking();
        const double ms = BenchSupport::milliseconds(timer);
        worst = std::max(worst, ms);
        total += ms;
        // A new model per prefix has no earlier filtering to build on. It is constructed before
        // the timer restarts, so taking in the choices is not counted.
        OptionListModel model(choices);
        timer.restart();
        model.filterOptions(prompt);
        std::printf("  \"%s\": %7.2f ms, %6d shown (the model alone %.2f ms)\n", qPrintable(prompt),
                    ms, list.visibleRowCount(), BenchSupport::milliseconds(timer));
    }
    std::printf("  per prompt change: mean %.2f ms, worst %.2f ms\n", total / typed.size(), worst);
    std::fflush(stdout);
}

void timePaint(const std::vector<OptionData> &choices)
{
    OptionListWidget list(choices, Settings());
    list.updateOptionList(QStringLiteral("ab"));
    list.resize(560, 14 * list.rowHeight());
    // Sized from the viewport, so this has to follow the resize.
    QImage image(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        image.fill(Qt::black);
        list.viewport()->render(&image);
        return true;
    };
    // One paint goes untimed, so that first-use costs such as preparing glyphs stay out of the 50
    // measured runs.
    paint();
    BenchSupport::timedRuns("  paint of 14 rows", 50, paint);
}

// Keeps this thread handling events while time passes, where a sleep would hold up the very
// painting and timers being measured. A slow handler can make it last longer than asked.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// sendEvent returns only after the target has handled the event, so a timer around this call
// covers the whole reaction to the key.
void pressKey(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The window's path: keys typed into a shown launcher, its list catching up between them.
void timeLauncherTyping(const std::vector<OptionData> &choices, const QString &typed)
{
    constexpr int keyGapMs = 30;
    auto *launcher = new Launcher(Settings());
    launcher->setOptions(choices);
    launcher->resize(600, 500);
    launcher->show();
    QLineEdit *editor = launcher->promptEditor();
    editor->setFocus();
    // Showing and first painting the window should be over before the meter starts.
    runEventsFor(50);
    QString answer;
    QObject::connect(launcher, &Launcher::launcherResponseSignal,
                     [&answer](const QString &response) { answer = response; });
    GuiStallMeter meter;
    meter.start();
    QElapsedTimer timer;
    timer.start();
    for (const QChar c : typed) {
        // The line edit inserts the event's text, not its key code, so Key_A serves for every
        // character.
        pressKey(editor, Qt::Key_A, QString(c));
        runEventsFor(keyGapMs);
    }
    const double typingMs = meter.stopMs();
    const double lastKeyMs = BenchSupport::milliseconds(timer);
    OptionListWidget *list = launcher->optionList();
    // Waits by turning the event loop instead of blocking, so the list catches up as it would in a
    // running window.
    while (list->isRankingPending())
        runEventsFor(1);
    const double caughtUpMs = BenchSupport::milliseconds(timer) - lastKeyMs;
    const int shown = list->visibleRowCount();
    // Enter right after a last key waits for that key's ranking.
    meter.start();
    // This leaves "lowcs" from "lowcsv". No events run between here and Enter, so Enter meets a
    // prompt changed a moment ago; the edit itself is finished before the timer restarts.
    editor->backspace();
    timer.restart();
    pressKey(editor, Qt::Key_Return, QString());
    const double enterMs = BenchSupport::milliseconds(timer);
    meter.stopMs();
    std::printf("launcher typing \"%s\" over %zu choices, a key every %d ms, %d thread(s):\n"
                "  longest GUI stop while typing %.2f ms; the list caught up %.2f ms after the "
                "last key, %d shown\n"
                "  Enter right after a key: %.2f ms, answered %s\n",
                qPrintable(typed), choices.size(), keyGapMs, ThreadPool::threadCount(), typingMs,
                caughtUpMs, shown, enterMs, qPrintable(answer));
    std::fflush(stdout);
    runEventsFor(10);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::vector<OptionData> choices = generatedChoices(10000);
    const std::vector<OptionData> paths = filePaths(100000);
    // A limit of 1 gives the single-thread figures, 0 lifts the limit. The choices are built once,
    // outside the loop, so both rounds work on identical data.
    for (const int threads : { 1, 0 }) {
        ThreadPool::setThreadLimit(threads);
        timeTyping("generated choices", choices, QStringLiteral("abcdefgh"));
        timeTyping("file paths", paths, QStringLiteral("lowcas"));
        timePaint(choices);
        // Every lowland path has the letters of "lowcsv" in order, ending in its ".csv"; no path
        // has those of "lowcas" above in order, as no "a" follows the "c".
        timeLauncherTyping(paths, QStringLiteral("lowcsv"));
    }
    return 0;
}
