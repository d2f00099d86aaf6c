/*
 * Checks the prompts that change a table's delimiter, encoding, line ending and parsing standard,
 * either by reading its file again or by setting how it will be saved. Commands and prompts are
 * started on a real window, and answers go through the launcher or straight to the receiving slot
 * when its return value matters. A save setting has to add exactly one undo step and leave the
 * cell text alone, while a reload is finished only after loading ends and then shows in the cells.
 * Refused answers have to leave settings and undo history as they were.
 */
#include "core/utilities_fileparams.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QRegularExpression>
#include <QUndoStack>
#include <QtTest>

namespace {

// The position in the undo stack. Tests note it before an answer and compare afterwards: one
// higher for an answer taken, the same for one refused.
int undoIndex(const TableView *view)
{
    return view->undoHistory()->index();
}

// Keeps the order of the launcher's options, which the tests compare as well as the texts.
QStringList optionTexts(const Launcher *launcher)
{
    QStringList texts;
    for (const OptionData &option : launcher->optionData())
        texts << option.text;
    return texts;
}

// What choosing an option sends back, as opposed to what it shows; kept apart from the texts so
// that the two can be compared.
QStringList optionResponses(const Launcher *launcher)
{
    QStringList responses;
    for (const OptionData &option : launcher->optionData())
        responses << option.response;
    return responses;
}

// Rows count from 0 and include the first line of the file: for "name\nZo" the cell at row 1,
// column 0 is "Zo".
QString cell(const TableView *view, int row, int col)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

// Runs the answer and waits until the file it reads again has been loaded.
bool reloadedBy(TableView *view, const std::function<bool()> &answer)
{
    // Connected before the answer is given, because a load that finished early would otherwise be
    // missed and the wait would run into its timeout.
    QSignalSpy finished(view, &TableView::loadFinishedSignal);
    if (!answer())
        return false;
    // Both conditions are needed: before loading starts the view may not be busy yet, and when the
    // signal arrives it may still be. A timeout yields false.
    return QTest::qWaitFor([&finished, view] { return finished.count() > 0 && !view->isBusy(); });
}

// "a,b" and "1,2" in UTF-16 of the byte order asked, with its mark when asked.
QByteArray utf16Table(bool bigEndian, bool mark)
{
    const QString text = QStringLiteral("a,b\n1,2\n");
    QByteArray bytes;
    // The mark is U+FEFF written in the byte order of the text: FE FF for big-endian, FF FE for
    // little-endian. Without it a reader has only the position of the zero bytes to go by.
    if (mark)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar ch : text) {
        // For the letter a, U+0061, low is 61 and high is 00, so big-endian gives 00 61 and
        // little-endian 61 00. Every character of the text is ASCII, so each high byte is zero.
        const char low = char(ch.unicode() & 0xFF);
        const char high = char(ch.unicode() >> 8);
        // Adding single chars keeps the zero bytes; adding them as a C string would stop at the
        // first one.
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

// Each test opens its own window and files. The data slots supply rows to the test of the same
// name, mostly an answer together with the state expected after it.
class TestPromptsFileParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandsOpenTheirPromptOnTheTarget_data();
    void commandsOpenTheirPromptOnTheTarget();
    void commandsWithoutATableDoNothing();
    void promptsOfferTheirChoices_data();
    void promptsOfferTheirChoices();
    void saveDelimiterTakesEveryAnswer_data();
    void saveDelimiterTakesEveryAnswer();
    void reloadWithDelimiterKeepsEncodingAndStandard();
    void reloadWithUtf16TakesTheFilesByteOrder_data();
    void reloadWithUtf16TakesTheFilesByteOrder();
    void reloadWithAutoDetects();
    void saveEncodingAnswersNamingNoneAreDropped_data();
    void saveEncodingAnswersNamingNoneAreDropped();
    void saveEncodingIsOneUndoStep();
    void saveEncodingThatCannotHoldACellIsRefused();
    void saveLineEnding_data();
    void saveLineEnding();
    void lineEndingFieldEndsTheEditAndAsks();
    void parsingStandardNeedsTheExactName_data();
    void parsingStandardNeedsTheExactName();
    void reloadWithParsingStandard();
};

// Slots are given by name because the harness invokes them that way. Reload and save commands
// share their question texts, so a row checks the wording and the target table, not which of the
// two prompts was opened.
void TestPromptsFileParams::commandsOpenTheirPromptOnTheTarget_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("question");

    QTest::newRow("reload with delimiter")
        << QByteArray("commandReloadFileWithDelimiter") << QStringLiteral("Set Delimiter:");
    QTest::newRow("reload with encoding")
        << QByteArray("commandReloadFileWithEncoding") << QStringLiteral("Set Encoding:");
    QTest::newRow("reload with parsing standard")
        << QByteArray("commandReloadFileWithParsingStandard")
        << QStringLiteral("Select a Parsing Option:");
    QTest::newRow("save delimiter")
        << QByteArray("commandSetDelimiterForFileSave") << QStringLiteral("Set Delimiter:");
    QTest::newRow("save encoding")
        << QByteArray("commandSetEncodingForFileSave") << QStringLiteral("Set Encoding:");
    QTest::newRow("save line ending")
        << QByteArray("commandSetLineEndingForFileSave") << QStringLiteral("Set Line Ending:");
    QTest::newRow("save parsing standard") << QByteArray("commandSetParsingStandardForFileSave")
                                           << QStringLiteral("Select a Parsing Option:");
}

// The slot named by a path asks about that table, which becomes the active one.
void TestPromptsFileParams::commandsOpenTheirPromptOnTheTarget()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, question);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *first = openTableBytes(window, dir, QStringLiteral("first.csv"), "a,b\n");
    TableView *second = openTableBytes(window, dir, QStringLiteral("second.csv"), "c,d\n");
    QVERIFY(first && second);
    // The table opened last is active, so a command given the path of the first has to switch
    // tables; without this starting point the switch could not be seen.
    QCOMPARE(window.activeTable(), second);
    QVERIFY(harness.invoke(slot.constData(), first->tableModel()->filePath()));
    QCOMPARE(window.activeTable(), first);
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), question);
}

// A table is open and active, so this also shows that a path which matches no open table does not
// fall back to the active one.
void TestPromptsFileParams::commandsWithoutATableDoNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("open.csv"), "a,b\n"));
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("not open.csv"));
    // The false result means that the command was refused, one case each for the save and the
    // reload commands.
    QVERIFY(!harness.invoke("commandSetEncodingForFileSave", missing));
    QVERIFY(!harness.invoke("commandReloadFileWithDelimiter", missing));
    QVERIFY(!harness.presented());
}

// Rows give the first options, the total and the last option, which pins the order at both ends
// without listing every encoding. Reload offers 41 encodings against 40 for saving, as "(auto)"
// makes sense only when reading.
void TestPromptsFileParams::promptsOfferTheirChoices_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");

    QTest::newRow("save encoding") << QByteArray("onSetEncodingForFileSavePrompt")
                                   << QStringList { "UTF-8", "UTF-16", "UTF-16BE" } << 40
                                   << QStringLiteral("KOI8-R (Russian)");
    QTest::newRow("reload encoding: detection first")
        << QByteArray("onReloadFileWithEncodingPrompt")
        << QStringList { "(auto)", "UTF-8", "UTF-16" } << 41 << QStringLiteral("KOI8-R (Russian)");
    QTest::newRow("line ending: the platform's first")
        << QByteArray("onSetLineEndingForFileSavePrompt")
        << QStringList { "(platform)", "Windows (CR LF)", "Mac/Linux (LF)" } << 4
        << QStringLiteral("Record Separator");
    QTest::newRow("parsing standard") << QByteArray("onReloadFileWithParsingStandardPrompt")
                                      << QStringList { "RFC 4180", "Delimiter Only", "All Quotes" }
                                      << 4 << QStringLiteral("Sparse Quotes");
    // The delimiter is free text, so there are no options; the test checks the description
    // instead.
    QTest::newRow("delimiter: typed only")
        << QByteArray("onSetDelimiterForFileSavePrompt") << QStringList() << 0 << QString();
}

void TestPromptsFileParams::promptsOfferTheirChoices()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QStringList, first);
    QFETCH(int, count);
    QFETCH(QString, last);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("t.csv"), "a,b\n"));
    QVERIFY(harness.invoke(prompt.constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    const QStringList texts = optionTexts(launcher);
    QCOMPARE(texts.size(), count);
    // For the row without options both sides are empty lists, so the same comparison serves.
    QCOMPARE(texts.mid(0, first.size()), first);
    // An option has to answer with the text it shows, since the receiving slots identify the
    // choice by that text.
    QCOMPARE(optionResponses(launcher), texts);
    // Calling last() on an empty list is not allowed, so the row without options skips this check.
    if (count > 0)
        QCOMPARE(texts.last(), last);
    // Big5 is offered before Big5-HKSCS, whatever their values.
    if (count >= 40)
        QVERIFY(texts.indexOf(QStringLiteral("Big5 (Chinese)"))
                < texts.indexOf(QStringLiteral("Big5-HKSCS (Chinese)")));
    if (count == 0) {
        // The label holds rich text. Line breaks have to be turned into newlines first, because
        // the pattern that strips tags would remove them as well and run the lines together.
        QString shown = launcher->descriptionLabel()->text();
        shown.replace(QLatin1String("<br>"), QLatin1String("\n"));
        shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QCOMPARE(shown,
                 QStringLiteral("The delimiter can be one or more characters.\n"
                                "For no delimiter, press enter. All data will show in column 0.\n"
                                "For tab, type \\t or tab.\n"
                                "For space, type a space or \\s or space."));
    }
}

// Names such as tab are recognised in any letter case, while text that is no name is used as the
// delimiter itself.
void TestPromptsFileParams::saveDelimiterTakesEveryAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("delimiter");

    QTest::newRow("TAB") << "TAB"
                         << "\t";
    QTest::newRow("tab") << "tab"
                         << "\t";
    QTest::newRow("tAb") << "tAb"
                         << "\t";
    QTest::newRow("backslash t") << "\\t"
                                 << "\t";
    // Trimming must not reach an answer that is a single space, as that would turn the space
    // delimiter into none.
    QTest::newRow("one space stays a space") << " "
                                             << " ";
    QTest::newRow("comma and space is trimmed") << ", "
                                                << ",";
    QTest::newRow("unit separator") << "unit separator" << QString(QChar(0x1F));
    QTest::newRow("semicolon") << "Semicolon"
                               << ";";
    QTest::newRow("empty gives none") << ""
                                      << "";
    QTest::newRow("(none)") << "(none)"
                            << "";
    // The leading space goes but the letters keep their case, so the comparison with names must
    // not change the answer itself.
    QTest::newRow("several characters in their case") << " Ab|"
                                                      << "Ab|";
}

void TestPromptsFileParams::saveDelimiterTakesEveryAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, delimiter);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "a,b\n1,2\n"));
    // The names are bound to the members of the fixture, which therefore has to stay alive until
    // the end of the test.
    auto &[harness, dir, view] = fixture;
    const int before = undoIndex(view);
    QVERIFY(harness.invoke("commandSetDelimiterForFileSave"));
    QVERIFY(harness.answer(answer));
    // The delimiter for saving is read from the model; choosing it does not split the file again.
    QCOMPARE(view->tableModel()->saveDelimiter, delimiter);
    // Each row counts as one step, including the one that gives a comma for a file already
    // separated by commas.
    QCOMPARE(undoIndex(view), before + 1);
    // The cells stay as they were read.
    QCOMPARE(cell(view, 0, 1), QStringLiteral("b"));
    QTRY_VERIFY(!harness.presented());
}

// A reload that changes the delimiter has to hand on the other two settings. The test first sets
// both to values other than a plain open is expected to give, then changes only the delimiter.
void TestPromptsFileParams::reloadWithDelimiterKeepsEncodingAndStandard()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    // Latin-1 bytes, so that a reload that forgot the encoding would show other text.
    TableView *view
        = openTableBytes(window, dir, QStringLiteral("t.csv"), "caf\xE9;x,y\n\"1;2\";3,4\n");
    QVERIFY(view);
    QVERIFY(reloadedBy(view, [&] {
        view->reloadFile(QStringLiteral(","), ISO8859_1, SPARSE_QUOTES);
        return true;
    }));
    // Confirms the starting point: split at commas, the first cell still contains the semicolon.
    QCOMPARE(cell(view, 0, 0), QStringLiteral("caf\u00E9;x"));
    QVERIFY(window.onReloadFileWithDelimiterPrompt());
    // Split at semicolons, the first line gives "café" and "x,y". In the second the quotes protect
    // "1;2", leaving "1;2" and "3,4".
    QVERIFY(reloadedBy(view, [&] { return harness.answer(QStringLiteral("semicolon")); }));
    QCOMPARE(view->delimiter, QStringLiteral(";"));
    QCOMPARE(view->encoding, ISO8859_1);
    QCOMPARE(view->parsingStandard, SPARSE_QUOTES);
    // The byte E9 is é in Latin-1 but not valid UTF-8 at this place, so this cell is right only if
    // the encoding was kept.
    QCOMPARE(cell(view, 0, 0), QStringLiteral("caf\u00E9"));
    QCOMPARE(cell(view, 0, 1), QStringLiteral("x,y"));
    QCOMPARE(cell(view, 1, 0), QStringLiteral("1;2"));
    QCOMPARE(cell(view, 1, 1), QStringLiteral("3,4"));
}

// The expected order is 0 for little-endian and 1 for big-endian. Two rows carry a byte order mark
// and two leave only the zero bytes as evidence.
void TestPromptsFileParams::reloadWithUtf16TakesTheFilesByteOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("byteOrder");

    QTest::newRow("mark FF FE: little-endian") << utf16Table(false, true) << 0;
    QTest::newRow("mark FE FF: big-endian") << utf16Table(true, true) << 1;
    // In little-endian the letter a is stored as 61 00, so its zero is at offset 1; in big-endian,
    // 00 61, it is at offset 0.
    QTest::newRow("zeros at odd offsets: little-endian") << utf16Table(false, false) << 0;
    QTest::newRow("zeros at even offsets: big-endian") << utf16Table(true, false) << 1;
}

void TestPromptsFileParams::reloadWithUtf16TakesTheFilesByteOrder()
{
    QFETCH(QByteArray, bytes);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("wide.csv"), bytes));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Read first as single bytes, so that only the reload can make the cells right.
    QVERIFY(reloadedBy(view, [&view = view] {
        view->reloadWithEncoding(ISO8859_1);
        return true;
    }));
    QVERIFY(window.onReloadFileWithEncodingPrompt());
    // The answer says only "UTF-16", which leaves the byte order to be found in the file; taking
    // one fixed order would fail half of the rows.
    QVERIFY(reloadedBy(view,
                       [&harness = harness] { return harness.answer(QStringLiteral("UTF-16")); }));
    QTEST(Utilities::encodingByteOrder(view->encoding), "byteOrder");
    QCOMPARE(Utilities::encodingCodeUnitSize(view->encoding), 2);
    QCOMPARE(cell(view, 0, 0), QStringLiteral("a"));
    QCOMPARE(cell(view, 1, 1), QStringLiteral("2"));
}

// First reads UTF-8 bytes in a wrong encoding chosen by hand, then asks for detection, which must
// not simply keep that choice.
void TestPromptsFileParams::reloadWithAutoDetects()
{
    WindowTable fixture;
    // The literal is split after B8 because the b that follows is a hexadecimal digit and would be
    // read as part of the escape.
    QVERIFY(fixture.open(QStringLiteral("t.csv"),
                                     "name,city\nZo\xC3\xAB,K\xC3\xB8"
                                     "benhavn\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onReloadFileWithEncodingPrompt());
    QVERIFY(reloadedBy(view, [&harness = harness] {
        return harness.answer(QStringLiteral("Windows-1252 (Western European, ANSI)"));
    }));
    QCOMPARE(view->encoding, WINDOWS_1252);
    // The two UTF-8 bytes of ë, C3 AB, read one at a time in Windows-1252 give Ã and «, which
    // proves that the wrong encoding really was used.
    QCOMPARE(cell(view, 1, 0), QStringLiteral("Zo\u00C3\u00AB"));
    QVERIFY(window.onReloadFileWithEncodingPrompt());
    QVERIFY(reloadedBy(view,
                       [&harness = harness] { return harness.answer(QStringLiteral("(auto)")); }));
    QCOMPARE(view->encoding, UTF8);
    QCOMPARE(cell(view, 1, 0), QStringLiteral("Zo\u00EB"));
    QCOMPARE(cell(view, 1, 1), QStringLiteral("K\u00F8benhavn"));
}

void TestPromptsFileParams::saveEncodingAnswersNamingNoneAreDropped_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("no encoding's name") << QStringLiteral("klingon");
}

// Both the save and the reload receiver have to refuse such an answer, without a message box, an
// undo step or a change of encoding.
void TestPromptsFileParams::saveEncodingAnswersNamingNoneAreDropped()
{
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "a,b\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    const int before = undoIndex(view);
    QVERIFY(window.onSetEncodingForFileSavePrompt());
    // The receivers are called directly because the launcher would not pass on their return value.
    QVERIFY(!window.onSetEncodingForFileSavePromptReceived(answer));
    QVERIFY(!window.onReloadFileWithEncodingPromptReceived(answer));
    QCOMPARE(undoIndex(view), before);
    QCOMPARE(view->encoding, UTF8);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

// The letter ë exists in Latin-1, so the change is possible, and only the encoding may differ
// afterwards: the text in the cell stays the same and one undo brings UTF-8 back.
void TestPromptsFileParams::saveEncodingIsOneUndoStep()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "name\nZo\xC3\xAB\n"));
    auto &[harness, dir, view] = fixture;
    const int before = undoIndex(view);
    QVERIFY(harness.invoke("commandSetEncodingForFileSave"));
    QVERIFY(harness.answer(QStringLiteral("ISO 8859-1 (Western European)")));
    QCOMPARE(undoIndex(view), before + 1);
    QCOMPARE(view->tableModel()->encoding, ISO8859_1);
    QCOMPARE(cell(view, 1, 0), QStringLiteral("Zo\u00EB"));
    view->undoHistory()->undo();
    QCOMPARE(view->tableModel()->encoding, UTF8);
}

// The letter ć, U+0107, has no place in Windows-1252, so saving in that encoding would lose it and
// the change has to be refused.
void TestPromptsFileParams::saveEncodingThatCannotHoldACellIsRefused()
{
    WindowTable fixture;
    // Split after 87 for the same reason as any hexadecimal escape followed by a letter from a to
    // f: the e would be taken into it.
    QVERIFY(fixture.open(QStringLiteral("t.csv"),
                                     "name\n\xC4\x87"
                                     "evapi\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Empties the record, so that a box shown while opening the file is not counted among those
    // caused by the answer.
    MsgBox::takeTestRequests();
    const int before = undoIndex(view);
    QVERIFY(window.onSetEncodingForFileSavePrompt());
    window.onSetEncodingForFileSavePromptReceived(
        QStringLiteral("Windows-1252 (Western European, ANSI)"));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    // The document keeps its bytes; the view's box names the cell, and the prompt adds none.
    QCOMPARE(view->tableModel()->encoding, UTF8);
    QCOMPARE(cell(view, 1, 0), QStringLiteral("\u0107evapi"));
    QCOMPARE(boxes.size(), 1);
    // The position counts from 0 and includes the header line, so the second line of the file is
    // row 1.
    QVERIFY2(boxes.first().text.contains(QStringLiteral("row 1, column 0")),
             qPrintable(boxes.first().text));
    QCOMPARE(undoIndex(view), before);
    // The index alone would not show a step that was pushed and then undone, since undo lowers the
    // index but leaves the command on the stack. The count has to be unchanged too.
    QCOMPARE(view->undoHistory()->count(), before);
    QCOMPARE(view->encoding, UTF8);
    // The flag for a deliberate choice of encoding must not be left set by a refused one.
    QVERIFY(!view->tableModel()->encodingSetExplicitly);
}

// An answer that is not taken has to leave the WINDOWS set by the test, so the last row expects
// that value.
void TestPromptsFileParams::saveLineEnding_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("lineEnding");

    // The expected value is UNIX, so this row holds on a machine whose own line ending is LF.
    QTest::newRow("(platform) is this machine's own") << "(platform)" << true << int(UNIX);
    QTest::newRow("windows") << "Windows (CR LF)" << true << int(WINDOWS);
    QTest::newRow("mac and linux") << "Mac/Linux (LF)" << true << int(UNIX);
    QTest::newRow("record separator") << "Record Separator" << true << int(RECORD_SEPARATOR);
    // The answer need not be an option's exact text: a known word inside it is enough.
    QTest::newRow("a word found inside") << "like unix" << true << int(UNIX);
    QTest::newRow("no line ending named") << "paper" << false << int(WINDOWS);
}

void TestPromptsFileParams::saveLineEnding()
{
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "a,b\r\n1,2\r\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // A known start other than UNIX makes the rows that expect UNIX show a real change. The undo
    // position is read only after this, so that any step it adds is not counted.
    view->setLineEnding(WINDOWS);
    const int before = undoIndex(view);
    QVERIFY(window.onSetLineEndingForFileSavePrompt());
    QCOMPARE(window.onSetLineEndingForFileSavePromptReceived(answer), taken);
    // A taken answer is one step even in the Windows row, where the line ending is already the one
    // asked for.
    QCOMPARE(undoIndex(view), before + (taken ? 1 : 0));
    QTEST(int(view->tableModel()->lineEnding), "lineEnding");
    // View and model each keep a line ending, and the two have to agree after the answer.
    QTEST(int(view->lineEnding), "lineEnding");
}

// Opening the prompt while a cell is being edited has to commit the typed text first; otherwise it
// would be lost or left in an open editor behind the launcher.
void TestPromptsFileParams::lineEndingFieldEndsTheEditAndAsks()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "a,b\n1,2\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->moveSelection(1, 1);
    view->editSelectedCells();
    QuickEdit *editor = view->cellEditorWidget();
    QVERIFY(editor);
    // Selects the old "2" so that the typed text replaces it instead of being added to it.
    editor->selectAll();
    editor->insertPlainText(QStringLiteral("typed"));
    QVERIFY(window.onLineEndingOptionsPrompt());
    QVERIFY(!view->isEditing());
    QCOMPARE(cell(view, 1, 1), QStringLiteral("typed"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Set Line Ending:"));
}

// Unlike line endings, these names have to match in full and in letter case; a refused answer
// leaves the ALL_QUOTES set beforehand.
void TestPromptsFileParams::parsingStandardNeedsTheExactName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("standard");

    QTest::newRow("RFC 4180") << "RFC 4180" << true << int(RFC_4180);
    QTest::newRow("Delimiter Only") << "Delimiter Only" << true << int(DELIMITER);
    QTest::newRow("All Quotes") << "All Quotes" << true << int(ALL_QUOTES);
    QTest::newRow("Sparse Quotes") << "Sparse Quotes" << true << int(SPARSE_QUOTES);
    QTest::newRow("rfc 4180 in lower case") << "rfc 4180" << false << int(ALL_QUOTES);
    QTest::newRow("the fifth standard is not offered")
        << "ASCII Separated Values" << false << int(ALL_QUOTES);
}

void TestPromptsFileParams::parsingStandardNeedsTheExactName()
{
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "a,b\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Three of the four accepted rows change this value, and the refused rows show it untouched.
    // It comes before the undo position is read, so it does not count as a step of the answer.
    view->setParsingStandard(ALL_QUOTES);
    const int before = undoIndex(view);
    QVERIFY(window.onSetParsingStandardForFileSavePrompt());
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // As a script answers.
    launcher->selectOption(answer);
    QCOMPARE(undoIndex(view), before + (taken ? 1 : 0));
    QTEST(int(view->tableModel()->parsingStandard), "standard");
    QTEST(int(view->parsingStandard), "standard");
    // The launcher gives no result, so the receiver is called again with the same answer for its
    // return value. This comes last because a second taken answer could alter the undo position
    // checked above.
    QCOMPARE(window.onSetParsingStandardForFileSavePromptReceived(answer), taken);
}

// The same bytes give different cells under the two standards: with quotes respected the first
// cell is "a,b", while splitting at every comma leaves the quote mark and the a.
void TestPromptsFileParams::reloadWithParsingStandard()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("t.csv"), "\"a,b\",c\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QCOMPARE(cell(view, 0, 0), QStringLiteral("a,b"));
    QVERIFY(harness.invoke("commandReloadFileWithParsingStandard"));
    QVERIFY(reloadedBy(
        view, [&harness = harness] { return harness.answer(QStringLiteral("Delimiter Only")); }));
    QCOMPARE(view->parsingStandard, DELIMITER);
    // Only the parsing standard was asked for, so the delimiter has to come through the reload
    // unchanged.
    QCOMPARE(view->delimiter, QStringLiteral(","));
    QCOMPARE(cell(view, 0, 0), QStringLiteral("\"a"));
    // The exact-name rule holds for reloading too: a lower-case name is refused and the standard
    // from the last reload stays.
    QVERIFY(!window.onReloadFileWithParsingStandardPromptReceived(QStringLiteral("rfc 4180")));
    QCOMPARE(view->parsingStandard, DELIMITER);
}

// Generates the main function that creates the application and runs the tests. The moc output is
// included below it because the Q_OBJECT class lives in this source file rather than in a header.
QTEST_MAIN(TestPromptsFileParams)
#include "tst_prompts_fileparams.moc"
