/*
 * Checks which desktop operations the application asks for when it opens a terminal or reveals a
 * file, and which message box appears when it can't. The tests run in this process on the one
 * application object. A hook on PlatformDesktop collects the calls and decides whether they
 * succeed, while the MsgBox seam keeps the boxes for takeTestRequests. init sets up both before
 * each row and cleanup takes them away again.
 */
#include "app/application.h"
#include "platform/platformdesktop.h"
#include "support/applicationtestmain.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The command window opened in a file's folder and the file manager showing a file, as the
// desktop layer is asked for them.
class TestAppTerminal : public QObject
{
    Q_OBJECT

public:
    // The folder is kept by reference, so it has to outlive this object.
    explicit TestAppTerminal(QTemporaryDir &dir)
        : dir(dir)
    { }

private Q_SLOTS:
    void init();
    void cleanup();
    void terminalFolder_data();
    void terminalFolder();
    void terminalStartFailureIsReported();
    void reveal_data();
    void reveal();

private:
    // The cast is unchecked and holds only while the running application object is an Application.
    Application *app() const { return static_cast<Application *>(qApp); }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    void record(bool result);

    QTemporaryDir &dir;
    QList<PlatformDesktop::Call> calls;
};

void TestAppTerminal::init()
{
    // Runs before each data row as well, so a row sees its own calls only. The folder is shared by
    // the rows; mkpath accepts one that exists, and opening the file for writing creates it or
    // empties it again.
    calls.clear();
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("work/sub")));
    QFile file(path(QStringLiteral("work/data.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    record(true);
}

void TestAppTerminal::cleanup()
{
    // The hook holds a pointer to this object and must not stay behind after it.
    PlatformDesktop::setTestHook({});
    MsgBox::disableTestSeam();
}

// The result is what the caller is told about the success of each operation. A later call replaces
// the earlier hook, which is how a test overrides the success set by init.
void TestAppTerminal::record(bool result)
{
    PlatformDesktop::setTestHook([this, result](const PlatformDesktop::Call &call) {
        calls.append(call);
        return result;
    });
}

void TestAppTerminal::terminalFolder_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file") << "work/data.csv"
                          << "work";
    QTest::newRow("folder") << "work/sub"
                            << "work/sub";
    QTest::newRow("deleted file in an existing folder") << "work/gone.csv"
                                                        << "work";
    // The empty folder marks the row where no terminal may be asked for and a message box is
    // expected instead.
    QTest::newRow("folder no longer there") << "missing/gone.csv" << QString();
}

void TestAppTerminal::terminalFolder()
{
    QFETCH(QString, given);
    QFETCH(QString, folder);
    app()->openExternalTerminalToFilesDirectory(path(given));
    // Taken before the branch because both outcomes check the boxes: one in the first, none in the
    // second.
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    if (folder.isEmpty()) {
        QVERIFY(calls.isEmpty());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, "Open Terminal");
        QCOMPARE(boxes[0].text, "The file's directory could not be found.");
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        return;
    }
    QVERIFY(boxes.isEmpty());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].operation, PlatformDesktop::Operation::OpenTerminal);
    // For "work/gone.csv" the argument is the absolute path of "work": the folder counts, even
    // though the file is gone.
    QCOMPARE(calls[0].argument, QDir(path(folder)).absolutePath());
    QVERIFY(calls[0].arguments.isEmpty());
}

void TestAppTerminal::terminalStartFailureIsReported()
{
    // Replaces the hook from init, so the one call is recorded and then reported as failed.
    record(false);
    app()->openExternalTerminalToFilesDirectory(path(QStringLiteral("work/data.csv")));
    QCOMPARE(calls.size(), 1);
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Open Terminal");
    QCOMPARE(boxes[0].text, "Zelbrix couldn't open Command Prompt.");
}

void TestAppTerminal::reveal_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("selectWorks");
    // operation and path per call: "open" or "select", relative to the temporary folder
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("folder is opened, not selected") << "work/sub" << true
                                                    << QStringList { "open work/sub" };
    QTest::newRow("file is selected") << "work/data.csv" << true
                                      << QStringList { "select work/data.csv" };
    // The only row with two calls: the failed selection comes first, then the folder is opened in
    // its place.
    QTest::newRow("failed select opens the folder")
        << "work/data.csv" << false << QStringList { "select work/data.csv", "open work" };
    // No selection is tried for a file that isn't there, so its result does not matter in this
    // row.
    QTest::newRow("deleted file opens its folder") << "work/gone.csv" << true
                                                   << QStringList { "open work" };
    QTest::newRow("nothing left to reveal") << "missing/gone.csv" << true << QStringList();
}

void TestAppTerminal::reveal()
{
    QFETCH(QString, given);
    QFETCH(bool, selectWorks);
    QFETCH(QStringList, expected);
    // Only SelectFile can fail here; every other operation succeeds. record() would give all
    // operations the same result, and the fallback to the folder would fail too.
    PlatformDesktop::setTestHook([this, selectWorks](const PlatformDesktop::Call &call) {
        calls.append(call);
        return call.operation != PlatformDesktop::Operation::SelectFile || selectWorks;
    });
    app()->showRevealFileInFileSystem(path(given));
    QStringList seen;
    // With the slash included, removing it turns the absolute path into "work/data.csv", the form
    // used in the rows.
    const QString root = QDir(dir.path()).absolutePath() + u'/';
    for (const PlatformDesktop::Call &call : calls) {
        // An operation that is neither of the two becomes "other", which no row expects, so it
        // fails the comparison.
        const QString kind = call.operation == PlatformDesktop::Operation::SelectFile
            ? QStringLiteral("select")
            : call.operation == PlatformDesktop::Operation::OpenFolder ? QStringLiteral("open")
                                                                       : QStringLiteral("other");
        seen.append(kind + u' ' + QString(call.argument).remove(root));
    }
    QCOMPARE(seen, expected);
    // Holds for all rows: neither a failed selection nor a missing folder brings up a box.
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

ZBRX_APPLICATION_TEST_MAIN(TestAppTerminal)
#include "tst_app_terminal.moc"
