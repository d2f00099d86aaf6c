/*
 * Drives a real MainWindow and compares the texts, widths and tooltips of its title and status
 * labels with expected values. A typical test builds a window, changes the active TableView or its
 * TableModel, asks the window to refresh, and reads the label members directly. Two tests need no
 * window, as they check the worker threshold and the sharing of width as plain functions. Tests
 * that measure layout use a ShownMainWindow, because widths count only once the window has been
 * laid out. The preference root set up before a test also holds the files the test writes, so it
 * has to outlive the window that opened them.
 */
#include "core/filterdata.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/statuslabelfit.h"
#include "mainwindow/window/titlelabel.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <numeric>
#include <memory>
#include <optional>

// What the status bar and the title say about the active table.
class TestMainWindowStatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function, and again for each data row,
    // so rows don't share preferences or files.
    void init();
    void cleanup();
    void fileParameters_data();
    void fileParameters();
    void fileMode_data();
    void fileMode();
    void transposedNeedsItsSetting_data();
    void transposedNeedsItsSetting();
    void filters_data();
    void filters();
    void noActiveTableClearsTheLabels();
    void sumWorkerThreshold_data();
    void sumWorkerThreshold();
    void largeSelectionWaitsForTheWorker_data();
    void largeSelectionWaitsForTheWorker();
    void readOnlyShowsDashes();
    void staleSumAnswerLeavesTheLabel();
    void titleNamesTheActiveFile();
    void stopRecordingCommand_data();
    void stopRecordingCommand();
    void titleFitsAfterEveryChangeOfActiveTable();
    void aNarrowTitleEndsInAnEllipsis();
    void statusLabelShares_data();
    void statusLabelShares();
    void statusLabelsStayReadableAt900Pixels();

private:
    // The caller owns the window. Settings go in through the constructor, so they must be complete
    // before this call.
    std::unique_ptr<MainWindow> makeWindow(const Settings &settings = Settings());
    // Optional so that it can be built and torn down per row while the test object itself lives
    // for the whole run.
    std::optional<PreferenceRoot> root;
};

namespace {

// The column index counts from 0: columnFilter(2) is shown as C3 when the first column is numbered
// 1, or as C in letters.
FilterData columnFilter(int col, bool enabled = true)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = QStringLiteral("x");
    filter.enabled = enabled;
    return filter;
}

// An SQL filter belongs to no single column; its location is computed from n, so a list with two
// of them passes 0 and 1.
FilterData sqlFilter(int n)
{
    FilterData filter;
    filter.kind = FilterData::ExplicitIndex;
    filter.location = FilterData::sqlFilterLocation(n);
    return filter;
}

} // namespace

void TestMainWindowStatusBar::init()
{
    // emplace() destroys a root that is still held before building the new one.
    root.emplace();
    // A failure here makes Qt Test skip the test function, so no window is built on an unusable
    // preference root.
    QVERIFY(root->isValid());
}

void TestMainWindowStatusBar::cleanup()
{
    // The window is a local of the test function and is already gone by now, so its destructor
    // still ran with the root in place.
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowStatusBar::makeWindow(const Settings &settings)
{
    auto window = std::make_unique<MainWindow>(settings, CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. With delete-on-close left on, closing it would free it once
    // and the pointer would free it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

void TestMainWindowStatusBar::fileParameters_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    // The encoding and the line ending travel as int and are cast back to their enums in the test.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QString>("delimiterText");
    QTest::addColumn<QString>("encodingText");
    QTest::addColumn<QString>("lineEndingText");
    // Equal load and save delimiters fold into a single "Delimiter:" entry; the next row, where
    // they differ, expects both to be named in load, save order.
    QTest::newRow("comma both ways") << ","
                                     << "," << int(UTF8) << int(WINDOWS) << "Delimiter: Comma (,)"
                                     << "UTF-8"
                                     << "CRLF";
    QTest::newRow("semicolon saved with tab")
        << ";"
        << "\t" << int(UTF16LE) << int(UNIX) << "Delimiters (Load, Save): Semicolon (;), Tab"
        << "UTF-16LE"
        << "LF";
    // An empty delimiter has to read "(none)" rather than leave a blank after the colon, and
    // RECORD_SEPARATOR is expected to show as LF.
    QTest::newRow("no delimiter") << ""
                                  << "" << int(UTF8) << int(RECORD_SEPARATOR) << "Delimiter: (none)"
                                  << "UTF-8"
                                  << "LF";
}

void TestMainWindowStatusBar::fileParameters()
{
    QFETCH(QString, load);
    QFETCH(QString, save);
    QFETCH(int, encoding);
    QFETCH(int, lineEnding);
    QFETCH(QString, delimiterText);
    QFETCH(QString, encodingText);
    QFETCH(QString, lineEndingText);
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    QVERIFY(table);
    table->setDelimiter(load, save, false);
    table->setEncoding(EncodingType(encoding), false);
    table->setLineEnding(LineEndingType(lineEnding), false);
    window->updateStatusBar();
    QCOMPARE(window->delimiterLabel->text(), delimiterText);
    QCOMPARE(window->encodingLabel->text(), encodingText);
    QCOMPARE(window->lineEndingLabel->text(), lineEndingText);
    // No row varies the mode or the filters, so these two check the defaults of a new table.
    QCOMPARE(window->fileModeLabel->text(), QStringLiteral("Edit"));
    QCOMPARE(window->filtersLabel->text(), QStringLiteral("Filters: none"));
}

void TestMainWindowStatusBar::fileMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("edit") << int(EDIT) << "Edit";
    QTest::newRow("stream edit") << int(STREAM_EDIT) << "Stream Edit";
    QTest::newRow("preview shows edit") << int(PREVIEW) << "Edit";
    QTest::newRow("read-only") << int(READ_ONLY) << "Read-Only";
}

void TestMainWindowStatusBar::fileMode()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    const auto window = makeWindow();
    // The mode is written straight to the field, so the explicit refresh that follows is what
    // carries it to the label.
    window->activeTable()->fileHandlingMode = FileHandlingModeType(mode);
    window->updateStatusBar();
    QCOMPARE(window->fileModeLabel->text(), text);
}

void TestMainWindowStatusBar::transposedNeedsItsSetting_data()
{
    // The label is expected only where both flags are true; either one alone leaves it hidden.
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("ignoreWhenSaving");
    QTest::addColumn<bool>("shown");
    QTest::newRow("transposed, setting on") << true << true << true;
    QTest::newRow("transposed, setting off") << true << false << false;
    QTest::newRow("not transposed") << false << true << false;
}

void TestMainWindowStatusBar::transposedNeedsItsSetting()
{
    QFETCH(bool, transposed);
    QFETCH(bool, ignoreWhenSaving);
    QFETCH(bool, shown);
    Settings settings;
    settings.setValue(IGNORE_TRANSPOSE_WHEN_SAVING_SETTING, ignoreWhenSaving);
    const auto window = makeWindow(settings);
    window->activeTable()->tableModel()->tableData.transposed = transposed;
    window->updateStatusBar();
    // The window is never shown, so isVisible() would be false in every row. isVisibleTo() asks
    // whether the label would appear if the window did.
    QCOMPARE(window->transposedLabel->isVisibleTo(window.get()), shown);
    // Hiding isn't enough: the text must be empty as well when the label doesn't apply.
    QCOMPARE(window->transposedLabel->text(), shown ? QStringLiteral("Transposed") : QString());
}

void TestMainWindowStatusBar::filters_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::newRow("user numbers") << false << "Filters: C1, C3, 2 SQL";
    QTest::newRow("column letters") << true << "Filters: A, C, 2 SQL";
}

void TestMainWindowStatusBar::filters()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    Settings settings;
    settings.setValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    // Numbering from 1 makes column 0 read C1. The letters row carries the same setting and still
    // expects A.
    settings.setValue(FIRST_COLUMN_INDEX_SETTING, 1);
    const auto window = makeWindow(settings);
    const QString path = root->root() + QStringLiteral("/three.csv");
    QVERIFY(writeFile(path, "a,b,c\n1,2,3\n"));
    QVERIFY(window->openFiles({ path }));
    TableModel *model = window->activeTable()->tableModel();
    // Waits until the file's three columns are in the model, since the filters below refer to
    // columns 0 to 2.
    QTRY_COMPARE(model->getDataColCount(), 3);
    // The list is deliberately out of order: column 2, SQL, disabled column 1, column 0, SQL. The
    // label sorts the columns, drops the disabled one and puts the SQL filters last as a count,
    // giving "C1, C3, 2 SQL".
    model->setFilters(
        { columnFilter(2), sqlFilter(0), columnFilter(1, false), columnFilter(0), sqlFilter(1) },
        false, false);
    window->updateStatusBar();
    QCOMPARE(window->filtersLabel->text(), text);
    // A single SQL filter is named without a count. The text is built from the model by a static
    // function, so no refresh of the bar is needed here.
    model->setFilters({ sqlFilter(0) }, false, false);
    QCOMPARE(MainWindow::filtersStatusText(*model, letters), QStringLiteral("Filters: SQL"));
}

void TestMainWindowStatusBar::noActiveTableClearsTheLabels()
{
    const auto window = makeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("untitled - Zelbrix"));
    QCOMPARE(window->fileModeLabel->text(), QStringLiteral("Edit"));
    // The spy is attached after construction, so the title set while the window was being built
    // isn't counted and exactly one signal is expected.
    QSignalSpy title(window.get(), &MainWindow::setWindowTitleSignal);
    window->clearActiveTable(window->activePaneView());
    QCOMPARE(title.count(), 1);
    // Without a table the title is the bare application name, with neither a file name nor the " -
    // " separator.
    QCOMPARE(title.front().front().toString(), QStringLiteral("Zelbrix"));
    for (QLabel *label : { window->fileModeLabel, window->delimiterLabel, window->encodingLabel,
                           window->lineEndingLabel, window->filtersLabel })
        QVERIFY(label->text().isEmpty());
    QVERIFY(!window->transposedLabel->isVisibleTo(window.get()));
}

void TestMainWindowStatusBar::sumWorkerThreshold_data()
{
    QTest::addColumn<qint64>("cells");
    QTest::addColumn<bool>("worker");
    // The limit is inclusive on the worker's side: 4999 cells are summed at once, 5000 are handed
    // over.
    QTest::newRow("4999 summed directly") << qint64(4999) << false;
    QTest::newRow("5000 on the worker") << qint64(5000) << true;
    // The model's count saturates there for selections beyond 32 bits.
    QTest::newRow("saturated count") << qint64(INT_MAX) << true;
    QTest::newRow("nothing selected") << qint64(0) << false;
}

void TestMainWindowStatusBar::sumWorkerThreshold()
{
    QFETCH(qint64, cells);
    QFETCH(bool, worker);
    QCOMPARE(MainWindow::statsOnWorkerThread(cells), worker);
}

// Takes the same limit of 5000 through a real file and selection, where the visible difference is
// the placeholder shown while the sum is pending.
void TestMainWindowStatusBar::largeSelectionWaitsForTheWorker_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("waits");
    QTest::newRow("4999 cells") << 4999 << false;
    QTest::newRow("5000 cells") << 5000 << true;
}

void TestMainWindowStatusBar::largeSelectionWaitsForTheWorker()
{
    QFETCH(int, rows);
    QFETCH(bool, waits);
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/column.csv");
    QByteArray data;
    // Every cell holds 1, so the sum equals the number of rows and the expected text can be worked
    // out without adding anything up.
    for (int row = 0; row < rows; ++row)
        data += "1\n";
    QVERIFY(writeFile(path, data));
    QVERIFY(window->openFiles({ path }));
    TableModel *model = window->activeTable()->tableModel();
    // The selection below reaches row rows - 1, so all rows must be loaded first.
    QTRY_COMPARE(model->getDataRowCount(), rows);
    model->setSelection({ Range(0, 0, rows - 1, 0, 1) }, true, false);
    QCOMPARE(model->numSelectedCells(), rows);
    // Attached before the refresh, or an answer given during the call itself would be missed.
    QSignalSpy answers(model, &TableModel::updateStatsLabelSignal);
    window->refreshStatsLabel();
    // Checked right after the call, before the test waits for anything, so that the placeholder is
    // still there. Below the limit the placeholder isn't expected and the check is skipped.
    if (waits)
        QCOMPARE(window->statsLabel->text(), QStringLiteral("Sum: ...    Mean: ..."));
    // Sum and count are the same number here: 5000 cells of 1 give a sum of 5000 over 5000 cells.
    // Both the direct and the worker route must end in this text.
    QTRY_COMPARE(window->statsLabel->text(),
                 model->statusBarStatsText(double(rows), qint64(rows)));
    QVERIFY(!answers.isEmpty());
    // The signal's second argument is the generation the answer belongs to; the last answer must
    // carry the window's current one, since others are ignored.
    QCOMPARE(answers.last().at(1).toULongLong(), window->currentStatsGeneration());
}

void TestMainWindowStatusBar::readOnlyShowsDashes()
{
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    // Set before the table is made active, because the activation alone has to bring both the mode
    // and the dashes to the bar.
    table->fileHandlingMode = READ_ONLY;
    window->setActiveTable(table);
    QCOMPARE(window->fileModeLabel->text(), QStringLiteral("Read-Only"));
    QCOMPARE(window->statsLabel->text(), QStringLiteral("Sum: -      Mean: -"));
}

void TestMainWindowStatusBar::staleSumAnswerLeavesTheLabel()
{
    const auto window = makeWindow();
    TableModel *model = window->activeTable()->tableModel();
    // Each refresh starts a new generation. Refreshing twice gives one outdated number and one
    // current number to answer with.
    window->refreshStatsLabel();
    const qulonglong first = window->currentStatsGeneration();
    window->refreshStatsLabel();
    const qulonglong second = window->currentStatsGeneration();
    QVERIFY(second != first);
    // A marker text that no answer contains, so any label update that gets through shows up in the
    // comparisons below.
    window->statsLabel->setText(QStringLiteral("before"));
    // Right model, outdated generation: the answer must be dropped.
    Q_EMIT model->updateStatsLabelSignal(QStringLiteral("Sum: 1      Mean: 1"), first);
    QCOMPARE(window->statsLabel->text(), QStringLiteral("before"));
    // The same generation from a table that is not the active one does not count either.
    TableModel other(true);
    // Connected by hand, so the signal does reach the window's slot. As the generation is current,
    // only the sender can be the reason to refuse it.
    connect(&other, &TableModel::updateStatsLabelSignal, window.get(),
            &MainWindow::onStatsLabelUpdated);
    Q_EMIT other.updateStatsLabelSignal(QStringLiteral("Sum: 3      Mean: 3"), second);
    QCOMPARE(window->statsLabel->text(), QStringLiteral("before"));
    // Right model and current generation. That this one arrives also proves that the model is
    // connected, so the earlier refusals weren't just signals going nowhere.
    Q_EMIT model->updateStatsLabelSignal(QStringLiteral("Sum: 2      Mean: 2"), second);
    QCOMPARE(window->statsLabel->text(), QStringLiteral("Sum: 2      Mean: 2"));
}

void TestMainWindowStatusBar::titleNamesTheActiveFile()
{
    const auto window = makeWindow();
    window->updateWindowTitle();
    QCOMPARE(window->titleLabel->text(), QStringLiteral("untitled - Zelbrix"));
    // The width the window reserves for the title is the label's size hint plus a margin of 5
    // pixels.
    QCOMPARE(window->titleTextWidthValue(), window->titleLabel->sizeHint().width() + 5);
    const QString path = root->root() + QStringLiteral("/named.csv");
    QVERIFY(writeFile(path, "a\n"));
    QSignalSpy title(window.get(), &MainWindow::setWindowTitleSignal);
    QVERIFY(window->openFiles({ path }));
    QVERIFY(!title.isEmpty());
    // Opening a file may change the title more than once, so only the last signal is compared.
    QCOMPARE(title.last().front().toString(), QStringLiteral("named.csv - Zelbrix"));
}

void TestMainWindowStatusBar::stopRecordingCommand_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<bool>("found");
    // Matching ignores case and outer spaces and treats hyphens and spaces like underscores: "
    // Plugin.Scripts" counts as "plugin.scripts", "stop-recording macro" as
    // "stop_recording_macro". The two rows below that expect false show that source and id must
    // both match.
    QTest::newRow("spelled differently") << " Plugin.Scripts" << "stop-recording macro" << true;
    QTest::newRow("exact") << "plugin.scripts" << "stop_recording_macro" << true;
    QTest::newRow("other source") << "plugin.tools" << "stop_recording_macro" << false;
    QTest::newRow("other command") << "plugin.scripts" << "start_recording_macro" << false;
}

void TestMainWindowStatusBar::stopRecordingCommand()
{
    QFETCH(QString, source);
    QFETCH(QString, stableId);
    QFETCH(bool, found);
    const auto window = makeWindow();
    // The window is the action's parent and deletes it; the command added below only points to it.
    auto *action = new QAction(window.get());
    // Starts disabled so that a match has to do two things, enable the action and trigger it once.
    // Without a match it must stay disabled and silent.
    action->setEnabled(false);
    QSignalSpy triggered(action, &QAction::triggered);
    Command command;
    command.name = QStringLiteral("Stop Recording Macro");
    command.source = source;
    command.stableId = stableId;
    command.action = action;
    window->commandTable.commands.push_back(command);
    QCOMPARE(window->triggerStopMacroRecordingCommand(), found);
    QCOMPARE(triggered.count(), found ? 1 : 0);
    QCOMPARE(action->isEnabled(), found);
}

void TestMainWindowStatusBar::titleFitsAfterEveryChangeOfActiveTable()
{
    ShownMainWindow shown(1280, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    const QStringList names { QStringLiteral("a.csv"), QStringLiteral("Tutorial (Fake Data).csv"),
                              QStringLiteral("monthly figures of every branch, all years.csv") };
    QList<TableView *> views;
    for (const QString &name : names) {
        const QString path = root->root() + QLatin1Char('/') + name;
        QVERIFY(writeFile(path, "a\n"));
        QVERIFY(window.openFiles({ path }));
        // Kept in the order of the names, so one index picks both a view and its expected title.
        views.append(window.activeTable());
    }
    // Short to long and back: each title gets the width it needs at once.
    for (const int index : { 0, 1, 2, 0, 2, 1 }) {
        window.setActiveTable(views.at(index));
        QCOMPARE(window.titleLabel->text(), names.at(index) + QStringLiteral(" - Zelbrix"));
        // Compared without waiting: the label must have its new width by the time setActiveTable()
        // returns, not after a later layout pass.
        QCOMPARE(window.titleLabel->width(), window.titleLabel->sizeHint().width() + 5);
    }
}

// Without the room, the title keeps its start and says that it goes on, rather than showing
// its middle only; the text and the width it asks for stay the whole title.
void TestMainWindowStatusBar::aNarrowTitleEndsInAnEllipsis()
{
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    const QString path = root->root() + QStringLiteral("/Tutorial (Fake Data).csv");
    QVERIFY(writeFile(path, "a\n"));
    QVERIFY(window.openFiles({ path }));
    // shownText(), the text as painted after any cut, belongs to TitleLabel, while text() keeps
    // returning the whole title.
    auto *title = qobject_cast<TitleLabel *>(window.titleLabel);
    QVERIFY(title);
    const QString whole = QStringLiteral("Tutorial (Fake Data).csv - Zelbrix");
    QCOMPARE(title->text(), whole);
    // Text width depends on the font, so the title may still fit at 900 pixels. In that case the
    // uncut state is checked first and the window is narrowed until the title no longer fits.
    if (title->width() >= title->sizeHint().width()) {
        QCOMPARE(title->shownText(), whole);
        window.resize(700, 600);
        QTRY_VERIFY(title->width() < title->sizeHint().width());
    }
    QVERIFY(title->shownText().startsWith(QStringLiteral("Tut")));
    QVERIFY(title->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(title->text(), whole);
    // Widening must bring the whole title back, which works only if the cut never replaced the
    // stored text.
    window.resize(1600, 600);
    QTRY_COMPARE(title->shownText(), whole);
}

void TestMainWindowStatusBar::statusLabelShares_data()
{
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("expected");
    // The wanted widths add up to 180 of 200, so they are granted as they are and the spare 20
    // aren't handed out.
    QTest::newRow("all fit") << QList<int> { 100, 50, 30 } << 200 << QList<int> { 100, 50, 30 };
    // 50 and 30 fit and are kept, which leaves 200 - 80 = 120 for the label that wanted 300.
    QTest::newRow("the longest is cut first")
        << QList<int> { 50, 300, 30 } << 200 << QList<int> { 50, 120, 30 };
    // 30 is kept, and the remaining 270 are split between the two long labels at 135 each. The
    // results stay in the order of the input.
    QTest::newRow("two long ones share what is left")
        << QList<int> { 300, 30, 250 } << 300 << QList<int> { 135, 30, 135 };
    // An even split of 150 gives 50 each, which is less than any label wants, so all three are cut
    // to it.
    QTest::newRow("every label cut evenly")
        << QList<int> { 100, 90, 80 } << 150 << QList<int> { 50, 50, 50 };
    // Negative room counts as none: the shares are 0, never negative.
    QTest::newRow("no room at all") << QList<int> { 100, 100 } << -20 << QList<int> { 0, 0 };
    QTest::newRow("no labels") << QList<int> {} << 100 << QList<int> {};
}

void TestMainWindowStatusBar::statusLabelShares()
{
    QFETCH(QList<int>, wanted);
    QFETCH(int, available);
    QFETCH(QList<int>, expected);
    const QList<int> shares = StatusLabelFit::shares(wanted, available);
    QCOMPARE(shares, expected);
    if (!wanted.isEmpty() && available >= 0)
        QVERIFY(std::accumulate(shares.begin(), shares.end(), 0) <= std::max(available,
                std::accumulate(wanted.begin(), wanted.end(), 0)));
}

void TestMainWindowStatusBar::statusLabelsStayReadableAt900Pixels()
{
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    const QString path = root->root() + QStringLiteral("/Tutorial (Fake Data).csv");
    QVERIFY(writeFile(path, "a;b;c\n1;2;3\n"));
    QVERIFY(window.openFiles({ path }));
    TableView *table = window.activeTable();
    // Different load and save delimiters produce the two-part text, the long one that has to give
    // way in a narrow bar.
    table->setDelimiter(QStringLiteral(";"), QStringLiteral(","), false);
    table->tableModel()->setFilters({ columnFilter(1) }, false, false);
    window.updateStatusBar();
    // The property holds the uncut text whatever the label currently shows, so it can be compared
    // before the layout has settled.
    QCOMPARE(window.delimiterLabel->property("fullStatusText").toString(),
             QStringLiteral("Delimiters (Load, Save): Semicolon (;), Comma (,)"));

    QStatusBar *bar = window.statusBar();
    const QList<QLabel *> labels { window.tableSizeLabel,   window.selectionSizeLabel,
                                   window.mainCellLengthLabel, window.statsLabel,
                                   window.filtersLabel,     window.delimiterLabel,
                                   window.encodingLabel,    window.lineEndingLabel,
                                   window.fileModeLabel };
    // Collects the places of the labels that currently show something. Positions are mapped to the
    // bar's coordinates so that they can be compared with one another and with the bar's own
    // rectangle.
    const auto shownRects = [&labels, bar] {
        QList<QRect> placed;
        for (QLabel *label : labels) {
            if (!label->isHidden() && !label->text().isEmpty())
                placed.append(QRect(label->mapTo(bar, QPoint(0, 0)), label->size()));
        }
        // The order of the list above needn't be the order on the bar, so neighbours are found by
        // their left edge.
        std::sort(placed.begin(), placed.end(),
                  [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        return placed;
    };
    // Each label lies inside the bar, beside the next, once the bar has laid them out.
    const auto sideBySide = [&shownRects, bar] {
        const QList<QRect> placed = shownRects();
        for (qsizetype i = 1; i < placed.size(); ++i) {
            // QRect::right() is the last pixel inside the rectangle: a label at 0 with width 100
            // ends at 99, so a neighbour starting at 100 passes and one starting at 99 overlaps.
            if (placed.at(i - 1).right() >= placed.at(i).left())
                return false;
        }
        // An empty list counts as failure, otherwise a bar showing nothing would pass.
        return !placed.isEmpty() && placed.constLast().right() <= bar->rect().right();
    };
    QTRY_VERIFY(sideBySide());
    // Hidden and empty labels are left out of the rectangles, so this makes sure that none was
    // dropped to make the others fit.
    QCOMPARE(shownRects().size(), labels.size());
    // With the room its text needs, and the whole text at hand where it is cut.
    for (QLabel *label : labels) {
        const QString full = label->property("fullStatusText").toString();
        // The hint is that of the text now in the label, cut or not, so a label narrower than it
        // would clip even its shortened text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(full));
        if (label->text() != full) {
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
            // A cut label offers its full text as tooltip; once the text is whole again, the
            // tooltip has to be empty, as the end of this test checks.
            QCOMPARE(label->toolTip(), full);
        }
    }
    // The short ones stay whole; the long delimiter text gives way first.
    for (QLabel *label : { window.encodingLabel, window.lineEndingLabel, window.fileModeLabel,
                           window.filtersLabel })
        QCOMPARE(label->text(), label->property("fullStatusText").toString());

    // With room again every text is whole.
    window.resize(1600, 600);
    // Waits, because the labels get their new widths only after the resize has been processed.
    QTRY_COMPARE(window.delimiterLabel->text(),
                 QStringLiteral("Delimiters (Load, Save): Semicolon (;), Comma (,)"));
    QVERIFY(window.delimiterLabel->toolTip().isEmpty());
}

// Provides main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in this source file, and it must come after that class.
QTEST_MAIN(TestMainWindowStatusBar)
#include "tst_mainwindow_statusbar.moc"
