#include "app/application.h"
#include "app/interactiontrace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

// The interaction trace, seen from a child process of its own per case (the trace reads its
// environment once per process), and the styling of the text fields' menus in this process.
class TestAppTrace : public QObject
{
    Q_OBJECT

public:
    explicit TestAppTrace(QTemporaryDir &dir)
        : dir(dir)
    { }

private Q_SLOTS:
    void withoutVariableNothingIsTraced_data();
    void withoutVariableNothingIsTraced();
    void keyPressGivesBeginAndEnd();
    void onlyDeliveriesOf50MsOrMoreAreWritten();
    void runsAppendAndRestartNumbering();
    void unopenablePathIsRetriedOncePerSecond();
    void otherThreadsAreNeitherTracedNorCounted();
    void textFieldMenuIsStyled();
    void menuBarMenuIsLeftAlone();
    void menuStyleSheetOfAPalette();

private:
    struct Child
    {
        int exitCode = -1;
        QStringList output;
    };
    // Runs this program as the child for a case, with the trace variable as given (unset for
    // a null text).
    Child runChild(const QString &scenario, const QString &traceFile);
    static QList<QStringList> traceLines(const QString &path);
    QString tracePath() const { return dir.filePath(QStringLiteral("trace/trace.log")); }

    QTemporaryDir &dir;
    int children = 0;
};

namespace {

// The child's side: a real application object, a frozen clock that the child advances
// itself, and events sent through Application::notify. It prints what the parent checks.
qint64 fakeNow = 0;

class ClockAdvance : public QObject
{
public:
    qint64 step = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::User)
            fakeNow += step;
        return false;
    }
};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void sayNextSequence(const QString &label)
{
    say(label + u' ' + QString::number(InteractionTrace::instance().sequenceNumber() + 1));
}

void pressKey(QObject *receiver)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(receiver, &press);
}

int runChildScenario(const QByteArray &scenario, int argc, char **argv)
{
    InteractionTrace::setClock([] { return fakeNow; });
    setApplicationIdentity();
    Application app(argc, argv, true, 1, 1000);
    say(QStringLiteral("ENABLED %1").arg(InteractionTrace::instance().enabled() ? 1 : 0));
    if (scenario == "keys") {
        QWidget top;
        auto *label = new QLabel(&top);
        sayNextSequence(QStringLiteral("TOP"));
        pressKey(&top);
        sayNextSequence(QStringLiteral("CHILD"));
        pressKey(label);
        sayNextSequence(QStringLiteral("NULL"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
        app.notify(nullptr, &press);
    } else if (scenario == "slow") {
        QObject receiver;
        ClockAdvance advance;
        receiver.installEventFilter(&advance);
        for (const qint64 step : { 49, 50 }) {
            advance.step = step;
            sayNextSequence(QStringLiteral("SLOW%1").arg(step));
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        }
    } else if (scenario == "thread") {
        // A key event made on the worker would otherwise create the keyboard device there,
        // where it cannot be parented to the application and so outlives it.
        QInputDevice::primaryKeyboard();
        say(QStringLiteral("BEFORE %1").arg(InteractionTrace::instance().sequenceNumber()));
        QThread *worker = QThread::create([] {
            QObject receiver;
            for (int i = 0; i < 5; ++i)
                pressKey(&receiver);
        });
        worker->start();
        worker->wait();
        delete worker;
        say(QStringLiteral("AFTER %1").arg(InteractionTrace::instance().sequenceNumber()));
    } else if (scenario == "retry") {
        QObject receiver;
        const auto attemptsAt = [&](qint64 at) {
            fakeNow = at;
            for (int i = 0; i < 3; ++i)
                pressKey(&receiver);
            say(QStringLiteral("ATTEMPTS %1 %2").arg(at).arg(
                InteractionTrace::instance().openAttempts()));
        };
        attemptsAt(10);
        attemptsAt(999);
        attemptsAt(1000);
        QDir().mkpath(QFileInfo(qEnvironmentVariable("ZBRX_INTERACTION_TRACE_FILE")).path());
        attemptsAt(1500);
        attemptsAt(2000);
        attemptsAt(2001);
    }
    return 0;
}

} // namespace

TestAppTrace::Child TestAppTrace::runChild(const QString &scenario, const QString &traceFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_TEST_TRACE_SCENARIO"), scenario);
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"),
                       dir.filePath(QStringLiteral("child%1").arg(++children)));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (traceFile.isNull())
        environment.remove(QStringLiteral("ZBRX_INTERACTION_TRACE_FILE"));
    else
        environment.insert(QStringLiteral("ZBRX_INTERACTION_TRACE_FILE"), traceFile);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    Child child;
    if (!process.waitForFinished(60000))
        return child;
    child.exitCode = process.exitCode();
    child.output = QString::fromLocal8Bit(process.readAllStandardOutput())
                       .split(u'\n', Qt::SkipEmptyParts);
    return child;
}

QList<QStringList> TestAppTrace::traceLines(const QString &path)
{
    QList<QStringList> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\r'))
        return { { QStringLiteral("carriage return found") } };
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty())
            lines.append(QString::fromLatin1(line).split(u' '));
    }
    return lines;
}

namespace {

// The value after a label in the child's output.
QString childValue(const QStringList &output, const QString &label)
{
    for (const QString &line : output) {
        if (line.startsWith(label + u' '))
            return line.mid(label.size() + 1);
    }
    return QString();
}

// The lines of one sequence number.
QList<QStringList> linesOf(const QList<QStringList> &lines, const QString &sequence)
{
    QList<QStringList> found;
    for (const QStringList &line : lines) {
        if (line.value(1) == sequence)
            found.append(line);
    }
    return found;
}

// The sequence number of the key press BEGIN line with that receiver and parent.
QString keyPressSequence(const QList<QStringList> &lines, const QString &receiver,
                         const QString &parent)
{
    for (const QStringList &line : lines) {
        if (line.value(0) == "BEGIN" && line.value(3) == QString::number(QEvent::KeyPress)
            && line.value(4) == receiver && line.value(5) == parent)
            return line.value(1);
    }
    return QString();
}

} // namespace

void TestAppTrace::withoutVariableNothingIsTraced_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("unset") << false;
    QTest::newRow("empty") << true;
}

void TestAppTrace::withoutVariableNothingIsTraced()
{
    QFETCH(bool, empty);
    const Child child = runChild(QStringLiteral("keys"), empty ? QStringLiteral("") : QString());
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(childValue(child.output, QStringLiteral("ENABLED")), "0");
    // Without a trace nothing is counted either.
    QCOMPARE(childValue(child.output, QStringLiteral("TOP")), "1");
    QVERIFY(!QFile::exists(tracePath()));
}

void TestAppTrace::keyPressGivesBeginAndEnd()
{
    QFile::remove(tracePath());
    QVERIFY(QDir().mkpath(QFileInfo(tracePath()).path()));
    const Child child = runChild(QStringLiteral("keys"), tracePath());
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(childValue(child.output, QStringLiteral("ENABLED")), "1");
    const QList<QStringList> lines = traceLines(tracePath());
    QVERIFY(!lines.isEmpty());
    for (const QStringList &line : lines)
        QCOMPARE(line.size(), 7);
    struct Expected
    {
        const char *label;
        const char *receiver;
        const char *parent;
    };
    const qint64 before = QDateTime::currentMSecsSinceEpoch() - 60000;
    for (const Expected &expected : { Expected { "TOP", "QWidget", "null" },
                                      Expected { "CHILD", "QLabel", "QWidget" },
                                      Expected { "NULL", "null", "null" } }) {
        const QString sequence =
            keyPressSequence(lines, QString::fromLatin1(expected.receiver),
                             QString::fromLatin1(expected.parent));
        QVERIFY2(!sequence.isEmpty(), expected.label);
        // Numbered in order with the other events of the run.
        QVERIFY(sequence.toLongLong() >= childValue(child.output, expected.label).toLongLong());
        const QList<QStringList> own = linesOf(lines, sequence);
        QCOMPARE(own.size(), 2);
        QCOMPARE(own[0][0], "BEGIN");
        QCOMPARE(own[1][0], "END");
        for (const QStringList &line : own) {
            QCOMPARE(line[3], QString::number(QEvent::KeyPress));
            QCOMPARE(line[4], QString::fromLatin1(expected.receiver));
            QCOMPARE(line[5], QString::fromLatin1(expected.parent));
            QVERIFY(line[2].toLongLong() > before);
        }
        QCOMPARE(own[0][6], "0");
        // The frozen clock makes every delivery take no time.
        QCOMPARE(own[1][6], "0");
    }
}

void TestAppTrace::onlyDeliveriesOf50MsOrMoreAreWritten()
{
    QFile::remove(tracePath());
    const Child child = runChild(QStringLiteral("slow"), tracePath());
    QCOMPARE(child.exitCode, 0);
    const QList<QStringList> lines = traceLines(tracePath());
    QVERIFY(linesOf(lines, childValue(child.output, QStringLiteral("SLOW49"))).isEmpty());
    const QList<QStringList> slow = linesOf(lines, childValue(child.output, "SLOW50"));
    QCOMPARE(slow.size(), 1);
    QCOMPARE(slow[0], QStringList({ "END", childValue(child.output, "SLOW50"), slow[0][2],
                                    QString::number(QEvent::User), "QObject", "null", "50" }));
    // Nothing else of the run was slow on the frozen clock, and only key presses are input.
    for (const QStringList &line : lines)
        QVERIFY(line[3] == QString::number(QEvent::User) || line[6] == "0");
}

void TestAppTrace::runsAppendAndRestartNumbering()
{
    QFile::remove(tracePath());
    const Child first = runChild(QStringLiteral("keys"), tracePath());
    QFile firstFile(tracePath());
    QVERIFY(firstFile.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = firstFile.readAll();
    firstFile.close();
    const Child second = runChild(QStringLiteral("keys"), tracePath());
    QCOMPARE(second.exitCode, 0);
    QFile both(tracePath());
    QVERIFY(both.open(QIODevice::ReadOnly));
    const QByteArray bytes = both.readAll();
    QVERIFY(bytes.size() > firstBytes.size());
    QVERIFY(bytes.startsWith(firstBytes));
    // Every delivery is numbered, traced or not, so each run's lines start near the count its
    // start-up reached (tens of thousands, a little different each run), and lines are written
    // as deliveries end, out of number order. A continued count would put the second run's
    // numbers above the first run's by about that start-up count again.
    const QList<QStringList> lines = traceLines(tracePath());
    const int firstLineCount = int(firstBytes.count('\n'));
    QVERIFY(lines.size() > firstLineCount);
    const auto numbers = [](const QList<QStringList> &run) {
        std::vector<qint64> all;
        for (const QStringList &line : run)
            all.push_back(line[1].toLongLong());
        return all;
    };
    const std::vector<qint64> firstRun = numbers(lines.first(firstLineCount));
    const std::vector<qint64> secondRun = numbers(lines.mid(firstLineCount));
    const qint64 firstLeast = *std::min_element(firstRun.begin(), firstRun.end());
    const qint64 firstMost = *std::max_element(firstRun.begin(), firstRun.end());
    const qint64 secondLeast = *std::min_element(secondRun.begin(), secondRun.end());
    QVERIFY2(secondLeast < firstMost + firstLeast / 2,
             qPrintable(QStringLiteral("first run %1-%2, second from %3")
                            .arg(firstLeast).arg(firstMost).arg(secondLeast)));
    const QString secondTop = keyPressSequence(lines.mid(firstLineCount), "QWidget", "null");
    QVERIFY(!secondTop.isEmpty());
    QCOMPARE(linesOf(lines.mid(firstLineCount), secondTop).size(), 2);
    QCOMPARE(first.exitCode, 0);
}

void TestAppTrace::unopenablePathIsRetriedOncePerSecond()
{
    const QString path = dir.filePath(QStringLiteral("later/trace.log"));
    const Child child = runChild(QStringLiteral("retry"), path);
    QCOMPARE(child.exitCode, 0);
    // Start-up and the first presses share the first attempt; 999 ms later is still too soon.
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 10")), "1");
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 999")), "1");
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 1000")), "2");
    // The folder now exists, but the next attempt waits for its second.
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 1500")), "2");
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 2000")), "3");
    QCOMPARE(childValue(child.output, QStringLiteral("ATTEMPTS 2001")), "3");
    const QList<QStringList> lines = traceLines(path);
    // Untraced events were not counted either: the first traced one is number 1.
    QVERIFY(lines.size() >= 12);
    QCOMPARE(lines[0].value(0), "BEGIN");
    QCOMPARE(lines[0].value(1), "1");
}

void TestAppTrace::otherThreadsAreNeitherTracedNorCounted()
{
    QFile::remove(tracePath());
    const Child child = runChild(QStringLiteral("thread"), tracePath());
    QCOMPARE(child.exitCode, 0);
    const QString before = childValue(child.output, QStringLiteral("BEFORE"));
    QVERIFY(!before.isEmpty());
    QCOMPARE(childValue(child.output, QStringLiteral("AFTER")), before);
    for (const QStringList &line : traceLines(tracePath()))
        QVERIFY(line.value(3) != QString::number(QEvent::KeyPress));
}

void TestAppTrace::textFieldMenuIsStyled()
{
    auto *app = static_cast<Application *>(qApp);
    QLineEdit edit;
    QMenu *menu = edit.createStandardContextMenu();
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    menu->addAction(QIcon(pixmap), QStringLiteral("With an icon"));
    menu->ensurePolished();
    Q_EMIT menu->aboutToShow();
    QVERIFY(!menu->styleSheet().isEmpty());
    QCOMPARE(menu->styleSheet(), app->menuTheme().menuStyleSheet());
    QCOMPARE(menu->font(), QApplication::font("QMenu"));
    QVERIFY(!menu->actions().isEmpty());
    for (const QAction *action : menu->actions())
        QVERIFY(!action->isIconVisibleInMenu());
    delete menu;
}

void TestAppTrace::menuBarMenuIsLeftAlone()
{
    QMenuBar bar;
    QMenu *file = bar.addMenu(QStringLiteral("File"));
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    QAction *open = file->addAction(QIcon(pixmap), QStringLiteral("Open"));
    file->ensurePolished();
    Q_EMIT file->aboutToShow();
    QVERIFY(file->styleSheet().isEmpty());
    QVERIFY(open->isIconVisibleInMenu());
}

void TestAppTrace::menuStyleSheetOfAPalette()
{
    Theme theme;
    theme.setTheme(QStringLiteral("Dark"));
    QCOMPARE(theme.menuStyleSheet(),
             "QMenu {background-color: #14161a;}QMenu::item {color: #e6e8f0;}"
             "QMenu::separator {height: 2px;margin-left: 10px;margin-right: 5px;"
             "background-color: #3b3f4a;}\n\nQMenu::item:selected {background: #4d4a9f;}"
             "QMenu::item:pressed {background: #7a6ff0;}"
             "QMenu::item:disabled {color: #6f7480;}");
}

int main(int argc, char *argv[])
{
    const QByteArray scenario = qgetenv("ZBRX_TEST_TRACE_SCENARIO");
    if (!scenario.isEmpty())
        return runChildScenario(scenario, argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qunsetenv("ZBRX_INTERACTION_TRACE_FILE");
    qputenv("ZBRX_RUN_ROOT", dir.filePath(QStringLiteral("root")).toUtf8());
    setApplicationIdentity();
    Application app(argc, argv, true, 1, 1000);
    TestAppTrace test(dir);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_trace.moc"
