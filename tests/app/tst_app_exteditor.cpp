/*
 * Checks how an editor setting becomes a program with arguments, from the pieces up to the start
 * itself. splitCommandLine and editorKindForProgram are tested alone, buildExternalEditorCommand
 * with whole settings, and openInExternalTextEditor through a hook that records the calls to
 * PlatformDesktop. A setting is either a program, whose file name decides the form of the
 * arguments, or a template with placeholders that sets them itself. The hook is shared state, so
 * cleanup takes it away after each row.
 */
#include "app/externaleditor.h"
#include "platform/platformdesktop.h"

#include <QDir>
#include <QtTest>

// The editor setting turned into a program and its arguments, and what is started.
class TestAppExtEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void build_data();
    void build();
    void split_data();
    void split();
    void kinds_data();
    void kinds();
    void startsWhatWasBuilt_data();
    void startsWhatWasBuilt();
};

namespace {

// Builds a whole target in one expression. An empty folder means that none is passed, and -1 for
// line or column means that there is no position to pass.
ExternalEditorTarget target(const QString &folder, const QString &file, int line, int column)
{
    ExternalEditorTarget result;
    result.folder = folder;
    result.file = file;
    result.line = line;
    result.column = column;
    return result;
}

QString native(const QString &path)
{
    // Changes slashes on Windows and nothing elsewhere, so the same expected rows hold on both.
    return QDir::toNativeSeparators(path);
}

} // namespace

void TestAppExtEditor::cleanup()
{
    // The hook in startsWhatWasBuilt refers to local variables of that method. Qt Test calls
    // cleanup even when a comparison has ended the test early, so the hook does not outlive them
    // into the next row.
    PlatformDesktop::setTestHook({});
}

void TestAppExtEditor::build_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString d = QStringLiteral("/work/project");
    const QString f = QStringLiteral("/work/project/data.csv");
    // The path contains a blank on purpose: a setting without placeholders is taken whole as the
    // program and is not split.
    const QString code = QStringLiteral("/opt/My Editors/Code.exe");
    QTest::newRow("code with folder, line and column")
        << code << d << 12 << 5 << true << code
        << QStringList { native(d), "-g", native(f) + ":12:5" };
    // Without a line the "-g" goes too, not just the numbers after the file name.
    QTest::newRow("code without a line") << code << d << -1 << -1 << true << code
                                         << QStringList { native(d), native(f) };
    QTest::newRow("notepad default takes the file alone")
        << "C:/Windows/System32/notepad.exe" << d << 12 << -1 << true
        << "C:/Windows/System32/notepad.exe" << QStringList { native(f) };
    // The name has to match as a whole: "idea" is recognised, "idea64" is not and gets the file
    // alone, without folder or position.
    QTest::newRow("idea64 is no known editor") << "/opt/idea/bin/idea64" << d << 7 << 2 << true
                                               << "/opt/idea/bin/idea64" << QStringList { native(f) };
    // Here each number is an argument of its own, unlike the editors that join the position to the
    // file or to an option.
    QTest::newRow("idea gets long options")
        << "/opt/idea/bin/idea" << d << 7 << 2 << true << "/opt/idea/bin/idea"
        << QStringList { native(d), "--line", "7", "--column", "2", native(f) };
    QTest::newRow("notepad++ line without column")
        << "notepad++.exe" << d << 3 << -1 << true << "notepad++.exe"
        << QStringList { "-n3", native(f) };
    QTest::newRow("notepad++ line and column")
        << "notepad++" << QString() << 3 << 4 << true << "notepad++"
        << QStringList { "-n3", "-c4", native(f) };
    QTest::newRow("nano passes no folder") << "nano" << d << 9 << 1 << true << "nano"
                                           << QStringList { "+9:1", native(f) };
    QTest::newRow("sublime joins the position") << "subl" << d << 9 << -1 << true << "subl"
                                                << QStringList { native(d), native(f) + ":9" };
    QTest::newRow("kate short options") << "kate" << QString() << 4 << 8 << true << "kate"
                                        << QStringList { "-l", "4", "-c", "8", native(f) };
    // A missing line expands to nothing, but the colon belongs to the template and stays, so
    // "{file}:{line}" ends in ":".
    QTest::newRow("template adds nothing of its own")
        << "code --goto {file}:{line}" << d << -1 << -1 << true << "code"
        << QStringList { "--goto", native(f) + ":" };
    // An argument that becomes empty after expansion is left out, so the editor does not receive
    // an empty path for the missing folder.
    QTest::newRow("quoted program and empty folder dropped")
        << "\"/opt/My Editor/edit\" {folder} {file}" << QString() << 2 << -1 << true
        << "/opt/My Editor/edit" << QStringList { native(f) };
    QTest::newRow("template with every placeholder")
        << "ed {folder} {file} {line} {column}" << d << 2 << 3 << true << "ed"
        << QStringList { native(d), native(f), "2", "3" };
    // Placeholders are case-sensitive. "{FILE}" is none, so the setting counts as a plain program
    // path, blank included, and the file is added as for an unknown editor.
    QTest::newRow("upper-case placeholder is a path")
        << "editor {FILE}" << d << -1 << -1 << true << "editor {FILE}"
        << QStringList { native(f) };
    QTest::newRow("blanks only") << "   " << d << 1 << 1 << false << QString() << QStringList();
    // The only word expands to nothing and is dropped, which leaves no program, so the command is
    // invalid.
    QTest::newRow("template expanding to nothing")
        << "{folder}" << QString() << 1 << 1 << false << QString() << QStringList();
}

void TestAppExtEditor::build()
{
    QFETCH(QString, setting);
    QFETCH(QString, folder);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, valid);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const ExternalEditorCommand command = buildExternalEditorCommand(
        setting, target(folder, QStringLiteral("/work/project/data.csv"), line, column));
    QCOMPARE(command.valid, valid);
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

void TestAppExtEditor::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("arguments");
    // A quote switches quoting on or off in mid-word and does not end the argument, so only blanks
    // outside quotes separate.
    QTest::newRow("quotes inside one argument") << "a\"b c\"d" << QStringList { "ab cd" };
    // A backslash does not escape the quote after it. The folder keeps its final backslash and the
    // quote still closes the argument.
    QTest::newRow("backslashes kept")
        << "C:\\Tools\\ed.exe \"C:\\My Files\\\"" << QStringList { "C:\\Tools\\ed.exe", "C:\\My Files\\" };
    QTest::newRow("empty quotes give an empty argument") << "x \"\" y" << QStringList { "x", "", "y" };
    QTest::newRow("runs of blanks") << "  a \t  b  " << QStringList { "a", "b" };
    QTest::newRow("nothing") << "   " << QStringList();
}

void TestAppExtEditor::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, arguments);
    QCOMPARE(splitCommandLine(text), arguments);
}

// Folder, letter case and endings such as .exe or .app do not count: "Notepad++.exe" gives the
// same kind as "notepad++" would. The value 11 is returned both for a name that is not recognised
// and for an empty one.
void TestAppExtEditor::kinds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("kind");
    QTest::newRow("code in a folder with blanks") << "C:/Program Files/VS/Code.exe" << 0;
    QTest::newRow("sublime text") << "/Apps/Sublime Text.app" << 1;
    QTest::newRow("datagrip") << "datagrip" << 2;
    QTest::newRow("idea64") << "idea64.exe" << 11;
    QTest::newRow("emacsclient") << "/usr/bin/emacsclient" << 5;
    QTest::newRow("nvim") << "nvim" << 7;
    QTest::newRow("notepad++") << "Notepad++.exe" << 10;
    QTest::newRow("empty") << "" << 11;
}

void TestAppExtEditor::kinds()
{
    QFETCH(QString, program);
    QFETCH(int, kind);
    QCOMPARE(editorKindForProgram(program), kind);
}

void TestAppExtEditor::startsWhatWasBuilt_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("startResult");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("code") << "/usr/bin/code" << true << true << "/usr/bin/code"
                          << QStringList { "-g", "/tmp/a.csv:4" };
    // The Windows default names no program here; the desktop's handler gets the file.
    QTest::newRow("windows default on linux") << "C:/Windows/System32/notepad.exe" << true << true
                                              << "xdg-open" << QStringList { "/tmp/a.csv" };
    // The hook answers false here, and that answer has to come back as the result of
    // openInExternalTextEditor.
    QTest::newRow("failed start") << "gedit" << false << false << "gedit"
                                  << QStringList { "+4", "/tmp/a.csv" };
    // The hook would answer true, so the expected false shows that the blank setting was turned
    // down before any call.
    QTest::newRow("nothing to start") << " " << true << false << QString() << QStringList();
}

void TestAppExtEditor::startsWhatWasBuilt()
{
    QFETCH(QString, setting);
    QFETCH(bool, startResult);
    QFETCH(bool, expected);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QList<PlatformDesktop::Call> calls;
    // Records each call and answers with the row's result, so the test decides whether a start
    // succeeds.
    PlatformDesktop::setTestHook([&](const PlatformDesktop::Call &call) {
        calls.append(call);
        return startResult;
    });
    QCOMPARE(openInExternalTextEditor(setting, target(QString(), "/tmp/a.csv", 4, -1)), expected);
    // An empty program marks the row in which nothing may be started, so there is no call to look
    // at below.
    if (program.isEmpty()) {
        QVERIFY(calls.isEmpty());
        return;
    }
    // Exactly one start is allowed. A failed comparison also leaves the method here, before
    // calls[0] is read from an empty list.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].operation, PlatformDesktop::Operation::StartDetached);
    QCOMPARE(calls[0].argument, program);
    QCOMPARE(calls[0].arguments, arguments);
}

QTEST_GUILESS_MAIN(TestAppExtEditor)
#include "tst_app_exteditor.moc"
