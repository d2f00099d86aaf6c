/*
 * Runs the split window end to end on a small table and checks what it asks, writes and announces.
 * A typical test takes a window from its table, sets the controls by object name or button text,
 * scripts the message box answers and calls startSplit. That call returns only when the run is
 * over, so results are read straight after it. Scripted answers, spies and zero-delay timers must
 * be in place before the call, because boxes, signals and events are handled inside it. The
 * recorded box requests, the output folder and the spy then show the outcome.
 */
#include "fileops/splitwindowfixture.h"

#include "core/optiondata.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

// The split window's run: its questions, the split on the window's thread, what it opens and
// when it stays open.
class TestSplitWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void windowAndTitle();
    void invalidRowsProceedWritesOneFile();
    void bothAxesInvalidNamesBoth();
    void existingFiles_data();
    void existingFiles();
    void manyExistingFilesAreCounted();
    void appendNumberKeepsOldFiles();
    void runOpensFilesAndCloses();
    void cancelKeepsWindowAndSettings();
    void closeDuringRunCancels();
    void tableIsLockedDuringRun();
    void existingNamesAreEscaped();
    void splitNeverReplacesItsSource();
    void closedTableReportsNoSource();
    void pickerTakesAMatchingName();
    void pressOutsideClosesPicker();
    void escapeClosesOnlyThePicker();
};

namespace {

// Only types the path. The folder need not exist yet, since the run makes it: several tests pass
// an "out" that is not there and find files in it afterwards.
void setOutput(SplitFileWindow &window, const QString &folder)
{
    window.findChild<QLineEdit *>(QStringLiteral("save_folder_edit"))->setText(folder);
}

// The folder "out" beside the table, holding an "old" file of each name, as the window's output;
// empty when it could not be made.
QString outputHolding(const SplitWindowTable &table, SplitFileWindow &window,
                      const QStringList &names)
{
    const QString out = table.dir.filePath(QStringLiteral("out"));
    // mkpath also succeeds when the folder is already there. A failure comes back as an empty
    // string, which callers check before they start a run, so a broken setup is not mistaken for a
    // split result.
    if (!QDir().mkpath(out))
        return QString();
    for (const QString &name : names) {
        if (!writeFile(QDir(out).filePath(name), "old"))
            return QString();
    }
    setOutput(window, out);
    return out;
}

// Picks the mode first, then its number. The table has 59 data rows, so 20 rows per file plan
// three files and 1 row per file plans 59.
void splitRowsPerFile(SplitFileWindow &window, int rows)
{
    buttonNamed(window, "Rows per File")->click();
    window.findChild<QSpinBox *>(QStringLiteral("rows_per_file_spin"))->setValue(rows);
}

QStringList filesIn(const QString &folder)
{
    // Sorted by name and without subfolders, so a whole list can be compared whatever order the
    // disk gives.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The text is given without the mnemonic ampersand: "Append a number" presses the button whose own
// text is "&Append a number".
MsgBox::Answer pressing(const QString &text)
{
    MsgBox::Answer answer;
    answer.buttonText = text;
    return answer;
}

// Keeps the ampersands, unlike the texts given to pressing(), so expected lists have to spell them
// out.
QStringList buttonTexts(const MsgBox &box)
{
    QStringList texts;
    for (QAbstractButton *button : box.buttons())
        texts << button->text();
    return texts;
}

} // namespace

// Qt Test calls this after each test function and each data row, failed ones included, so answers
// scripted for one test cannot reach the next.
void TestSplitWindow::cleanup()
{
    MsgBox::disableTestSeam();
}

void TestSplitWindow::windowAndTitle()
{
    SplitWindowTable table;
    auto window = table.window();
    QVERIFY(window->windowFlags() & Qt::Window);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->size(), QSize(1040, 760));
    QCOMPARE(window->windowTitle(), QStringLiteral("Split File - data.csv"));
    window->show();
    // Escape on the window itself must leave it open; escapeClosesOnlyThePicker covers the same
    // key inside the picker.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void TestSplitWindow::invalidRowsProceedWritesOneFile()
{
    SplitWindowTable table;
    auto window = table.window();
    const QString out = table.dir.filePath(QStringLiteral("out"));
    setOutput(*window, out);
    // Groups mode with no group column chosen leaves the rows without a division, which is what
    // makes the settings invalid.
    buttonNamed(*window, "Groups")->click();
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Proceed")) });
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().title, QStringLiteral("Invalid Split Settings"));
    QVERIFY2(requests.front().text.contains(QStringLiteral("No Divisions For Rows.")),
             qPrintable(requests.front().text));
    // Proceed goes on with the rows undivided, so the whole table lands in a single numbered part.
    QCOMPARE(filesIn(out), QStringList { QStringLiteral("data - 1.csv") });
}

void TestSplitWindow::bothAxesInvalidNamesBoth()
{
    SplitWindowTable table;
    auto window = table.window();
    const QString out = table.dir.filePath(QStringLiteral("out"));
    setOutput(*window, out);
    buttonNamed(*window, "Groups")->click();
    // The column group has to be checked before its mode counts. Ranges mode with no range entered
    // is the second invalid axis, beside the rows' Groups mode.
    window->findChild<QGroupBox *>(QStringLiteral("split_cols_group"))->setChecked(true);
    window->findChild<QAbstractButton *>(QStringLiteral("cols_mode_ranges_radio"))->click();
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Cancel")) });
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    // Two invalid axes still lead to one question, which names both.
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.front().text.contains(QStringLiteral("For Rows and Columns.")));
    // Cancel is answered before anything touches the disk, so not even the output folder has been
    // made.
    QVERIFY(!QFileInfo::exists(out));
}

void TestSplitWindow::existingFiles_data()
{
    QTest::addColumn<QStringList>("existing");
    // The exact button text, ampersand included. It changes with the number of files in the way:
    // "it" for one, "them" for two.
    QTest::addColumn<QString>("overwrite");
    QTest::newRow("one") << QStringList { "data - 2.csv" } << "Overwrite it";
    QTest::newRow("two") << QStringList { "data - 2.csv", "data - 1.csv" } << "&Overwrite them";
}

void TestSplitWindow::existingFiles()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, overwrite);
    SplitWindowTable table;
    auto window = table.window();
    const QString out = outputHolding(table, *window, existing);
    QVERIFY(!out.isEmpty());
    // A folder of a planned name is no file in the way.
    QVERIFY(QDir().mkpath(QDir(out).filePath(QStringLiteral("data - 3.csv"))));
    // 59 rows at 20 per file plan "data - 1.csv" to "data - 3.csv", so the folder made above does
    // hold a planned name.
    splitRowsPerFile(*window, 20);
    QStringList buttons;
    // The second argument is called with the box while it is up. The buttons must be copied there,
    // because the box is gone when startSplit returns.
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Cancel")) },
                                  [&](MsgBox &box) { buttons = buttonTexts(box); });
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    // Both lists are sorted, so the order in which the box hands out its buttons does not matter.
    buttons.sort();
    QStringList expected { overwrite, "&Append a number", "&Cancel" };
    expected.sort();
    QCOMPARE(buttons, expected);
    existing.sort();
    for (const QString &name : existing)
        QVERIFY(requests.front().informativeText.contains(QStringLiteral("- ") + name));
    QVERIFY(!requests.front().informativeText.contains(QStringLiteral("data - 3.csv")));
    // The box lists bare file names, not their full paths.
    QVERIFY(!requests.front().informativeText.contains(out));
    for (const QString &name : existing)
        QCOMPARE(readFile(QDir(out).filePath(name)), QByteArray("old"));
}

void TestSplitWindow::manyExistingFilesAreCounted()
{
    SplitWindowTable table;
    auto window = table.window();
    QStringList existing;
    // 40 of the 59 names planned at one row per file are taken, enough to pass the length at which
    // the list is cut.
    for (int part = 1; part <= 40; ++part)
        existing << QStringLiteral("data - %1.csv").arg(part);
    const QString out = outputHolding(table, *window, existing);
    QVERIFY(!out.isEmpty());
    splitRowsPerFile(*window, 1);
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Cancel")) });
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    const QString text = requests.front().informativeText;
    // 30 names are listed and the remaining 40 - 30 = 10 are only counted in the closing line.
    QCOMPARE(text.count(QStringLiteral("- data - ")), 30);
    // The list is in text order, not number order: "1.csv" comes before "10.csv" because a full
    // stop sorts before a digit. The line breaks are markup, so the box shows this text as rich
    // text.
    QVERIFY(text.contains(QStringLiteral("- data - 1.csv<br>- data - 10.csv<br>")));
    QVERIFY(text.contains(QStringLiteral("... and 10 more")));
    QCOMPARE(readFile(QDir(out).filePath(QStringLiteral("data - 40.csv"))), QByteArray("old"));
}

void TestSplitWindow::appendNumberKeepsOldFiles()
{
    SplitWindowTable table;
    auto window = table.window();
    const QString out = outputHolding(table, *window, { QStringLiteral("data - 1.csv") });
    QVERIFY(!out.isEmpty());
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Append a number")) });
    // The spy has to exist before the run, since the signal is sent from inside startSplit.
    QSignalSpy opened(window.get(), &SplitFileWindow::openFilesRequestedSignal);
    window->startSplit();
    QCOMPARE(readFile(QDir(out).filePath(QStringLiteral("data - 1.csv"))), QByteArray("old"));
    // Only the taken name gets a number, placed before the extension; "data - 2.csv" was free and
    // stays as planned. The space in "1 (1)" sorts before the full stop in "1.csv", hence the
    // order.
    QCOMPARE(filesIn(out), (QStringList { "data - 1 (1).csv", "data - 1.csv", "data - 2.csv" }));
    QCOMPARE(opened.size(), 1);
}

void TestSplitWindow::runOpensFilesAndCloses()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    const QString out = table.dir.filePath(QStringLiteral("out"));
    setOutput(*window, out);
    window->findChild<QSpinBox *>(QStringLiteral("rows_file_count_spin"))->setValue(3);
    // No answers are scripted because no question is expected: the output folder holds nothing in
    // the way.
    MsgBox::enableScriptedAnswers({});
    QSignalSpy opened(window.get(), &SplitFileWindow::openFilesRequestedSignal);
    window->startSplit();
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QCOMPARE(filesIn(out), (QStringList { "data - 1.csv", "data - 2.csv", "data - 3.csv" }));
    QCOMPARE(opened.size(), 1);
    // The first emission's first argument, a list of the written paths in part order.
    const QStringList paths = opened.front().front().toStringList();
    QCOMPARE(paths.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QFileInfo(paths[i]).fileName(), QStringLiteral("data - %1.csv").arg(i + 1));
    // A finished run closes the window by itself.
    QVERIFY(!window->isVisible());
    // 59 data rows in three parts of 20, 20 and 19, each under the header row.
    QCOMPARE(readFile(paths[2]).count('\n'), 20);
}

void TestSplitWindow::cancelKeepsWindowAndSettings()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    const QString out = outputHolding(table, *window, { QStringLiteral("data - 1.csv") });
    QVERIFY(!out.isEmpty());
    // One row per file makes 59 files, a run long enough for a cancel to land before its end.
    splitRowsPerFile(*window, 1);
    // The question comes between planning and the run; the cancel lands in the run.
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Overwrite it")) }, [&](MsgBox &) {
        QTimer::singleShot(0, window.get(), [&] { window->onSplitProgressCanceled(); });
    });
    QSignalSpy opened(window.get(), &SplitFileWindow::openFilesRequestedSignal);
    window->startSplit();
    // Just the overwrite question: a cancel by the user brings up no box of its own.
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QCOMPARE(opened.size(), 0);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isRunning());
    // Fewer than 59 files show that the run stopped early.
    QVERIFY(filesIn(out).size() < 59);
    // "data - 1.csv" stood there before the run, and the cancel must not take it away.
    QVERIFY(!filesIn(out).isEmpty());
    QCOMPARE(window->findChild<QSpinBox *>(QStringLiteral("rows_per_file_spin"))->value(), 1);
}

void TestSplitWindow::closeDuringRunCancels()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    const QString out = outputHolding(table, *window, { QStringLiteral("data - 1.csv") });
    QVERIFY(!out.isEmpty());
    splitRowsPerFile(*window, 1);
    // Starts as true, so the check below also fails if the timer never fires. During a run close()
    // has to be refused and return false, while still cancelling the split.
    bool closed = true;
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Overwrite it")) }, [&](MsgBox &) {
        QTimer::singleShot(0, window.get(), [&] { closed = window->close(); });
    });
    QSignalSpy opened(window.get(), &SplitFileWindow::openFilesRequestedSignal);
    window->startSplit();
    QVERIFY(!closed);
    QVERIFY(window->isVisible());
    QCOMPARE(opened.size(), 0);
    QVERIFY(filesIn(out).size() < 59);
}

void TestSplitWindow::tableIsLockedDuringRun()
{
    SplitWindowTable table;
    table.view.show();
    // The view is shown and given a current cell, so the keys sent later would open an editor
    // there if the table were not locked.
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    auto window = table.window();
    setOutput(*window, table.dir.filePath(QStringLiteral("out")));
    const QModelIndex cell = table.model->index(1, 2);
    const QString before = table.model->data(cell).toString();
    table.view.setCurrentIndex(cell);
    // Starts as false, so it can only become true if the timer fires while the run holds the gate.
    bool gateShut = false;
    MsgBox::enableScriptedAnswers({});
    // Queued before startSplit and fired by the events handled within it. Typing "x" and then
    // Return would change the cell on an unlocked table. sendEvent delivers straight to the
    // viewport, so keyboard focus plays no part.
    QTimer::singleShot(0, window.get(), [&] {
        gateShut = table.model->tableData.jobGate().isActive();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(table.view.viewport(), &press);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(table.view.viewport(), &enter);
    });
    window->startSplit();
    QVERIFY(gateShut);
    // The gate must open again after the run, or the table would stay locked for good.
    QVERIFY(!table.model->tableData.jobGate().isActive());
    QCOMPARE(table.model->data(cell).toString(), before);
}

void TestSplitWindow::existingNamesAreEscaped()
{
    SplitWindowTable table(QStringLiteral("rd.csv"));
    QVERIFY(table.model);
    auto window = table.window();
    const QString out = table.dir.filePath(QStringLiteral("out"));
    setOutput(*window, out);
    buttonNamed(*window, "Groups")->click();
    window->setGroupColumn(2);
    // By Group names each file after its group's label, so the cell text set below ends up in a
    // file name.
    buttonNamed(*window, "By Group")->click();
    QVERIFY(QDir().mkpath(out));
    // A label "R&amp;D" would read as "R&D" if the name went into the box as markup.
    table.model->setData(table.model->index(1, 2), QStringLiteral("R&amp;D"));
    QVERIFY(writeFile(QDir(out).filePath(QStringLiteral("rd - R&amp;D.csv")), "old"));
    MsgBox::enableScriptedAnswers({ pressing(QStringLiteral("Cancel")) });
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    // The name's own ampersand is escaped once more: "R&amp;D" on disk becomes "R&amp;amp;D" in
    // the markup, which the box shows as "R&amp;D".
    QVERIFY2(requests.front().informativeText.contains(QStringLiteral("- rd - R&amp;amp;D.csv")),
             qPrintable(requests.front().informativeText));
}

void TestSplitWindow::splitNeverReplacesItsSource()
{
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QByteArray bytes = "Name\n...\n...\n";
    const QString path = writeFileIn(dir, QStringLiteral("data.csv"), bytes);
    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableView view;
    view.setModel(model);
    model->setNumHeaderRows(1);
    SplitFileWindow window(&view, Settings());
    // The output folder is the source's own folder, so a part can be planned under the source's
    // name.
    setOutput(window, dir.path());
    buttonNamed(window, "Groups")->click();
    // Both data rows hold the label "...", so they form one group and one output file.
    window.setGroupColumn(0);
    buttonNamed(window, "By Group")->click();
    window.findChild<QComboBox *>(QStringLiteral("separator_combo"))->setCurrentIndex(4);
    MsgBox::enableScriptedAnswers({});
    QSignalSpy opened(&window, &SplitFileWindow::openFilesRequestedSignal);
    window.startSplit();
    // With the source as the only file in the way no question is asked, so overwriting it is never
    // offered. The part takes a number instead and becomes "data (1).csv".
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(filesIn(dir.path()), (QStringList { "data (1).csv", "data.csv" }));
    QCOMPARE(opened.size(), 1);
}

void TestSplitWindow::closedTableReportsNoSource()
{
    auto table = std::make_unique<SplitWindowTable>();
    auto window = table->window();
    // Destroys the table while the window lives on. The window must notice that its source is gone
    // and report it, not reach into the destroyed view.
    table.reset();
    MsgBox::enableScriptedAnswers({});
    window->startSplit();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().title, QStringLiteral("Split Failed"));
    QCOMPARE(requests.front().text, QStringLiteral("No source table is available."));
}

void TestSplitWindow::pickerTakesAMatchingName()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    window->setGroupColumn(0);
    window->openColumnLauncher(1);
    QVERIFY(window->columnLauncher());
    QStringList texts;
    for (const OptionData &option : window->columnLauncher()->optionData())
        texts << option.text;
    QCOMPARE(texts.mid(0, 3), (QStringList { "0: Name", "1: Price", "2: City" }));
    // A name that matches no column closes the picker and leaves the group column at 0, the value
    // set before.
    window->onColumnLauncherSelected(QStringLiteral("Nothing"));
    QVERIFY(!window->columnLauncher());
    QCOMPARE(window->groupColumn(), 0);
    // Argument 0 opens the picker for the separator column, as the checks below show. "City" is
    // matched without the "2: " that the option text carries, and the group column stays as it
    // was.
    window->openColumnLauncher(0);
    window->onColumnLauncherSelected(QStringLiteral("City"));
    QCOMPARE(window->separatorColumn(), 2);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("separator_column_field"))->text(),
             QStringLiteral("2: City"));
    QCOMPARE(window->groupColumn(), 0);
}

void TestSplitWindow::pressOutsideClosesPicker()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->openColumnLauncher(1);
    QVERIFY(window->columnLauncher());
    auto *inherit = buttonNamed<QCheckBox>(*window, "Inherit Original File Parameters");
    QVERIFY(inherit->isChecked());
    // Clicks near the left edge, over the box itself; the middle of a wide check box can lie
    // outside the part that takes clicks. One press must both close the picker and toggle the box,
    // so it is not swallowed by the closing.
    QTest::mouseClick(inherit, Qt::LeftButton, {}, QPoint(6, inherit->height() / 2));
    QVERIFY(!window->columnLauncher());
    QVERIFY(!inherit->isChecked());
}

void TestSplitWindow::escapeClosesOnlyThePicker()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->openColumnLauncher(1);
    // A QPointer turns null when the picker is deleted, where a plain pointer would dangle.
    QPointer<Launcher> picker = window->columnLauncher();
    QVERIFY(picker);
    // Sent to the prompt editor, where a user's key would go. The key must stop at the picker and
    // not close the window behind it.
    QTest::keyClick(picker->promptEditor(), Qt::Key_Escape);
    QVERIFY(!window->columnLauncher());
    QVERIFY(window->isVisible());
}

// The class is declared in a source file, so its moc output has to be included below for Q_OBJECT
// to link.
QTEST_MAIN(TestSplitWindow)
#include "tst_split_window.moc"
