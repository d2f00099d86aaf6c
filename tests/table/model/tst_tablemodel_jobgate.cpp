/*
 * Checks that a table's JobGate holds back reads and user input while work runs on the table, and
 * that both get through again once it opens. During a run, a Probe reads the model from a timer,
 * sends key and mouse events to an InputTarget and tries to close a ClosableWindow; the tests then
 * look at what got through. A file written once is loaded into a new model before each test, and
 * the probe is destroyed before the objects it refers to. Some tests use gate scopes directly,
 * without any job.
 */
#include "table/document/jobgate.h"
#include "table/document/tabledataworker.h"
#include "table/document/waitedjob.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "ui/progressdialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <atomic>

namespace {

// The tests address cells up to row 7 and column 4, and the header test needs more than 100 rows,
// so the size cannot shrink freely.
constexpr int tableRows = 4000;
constexpr int tableCols = 12;

// The text encodes the position, so a read from the wrong place shows: row 5, column 3 gives
// "r5c3".
QString cellText(int row, int col)
{
    return QStringLiteral("r%1c%2").arg(row).arg(col);
}

// Counts the user input that reaches it.
class InputTarget : public QWidget
{
public:
    // Counts presses, releases, moves and wheel turns alike, whereas the text below grows with key
    // presses alone.
    int inputEvents = 0;
    // The texts of the key presses, in the order they came.
    QString typed;

protected:
    // Counting in event() sees the input before QWidget hands it to the separate handlers. The
    // event is then passed on, so the widget behaves as usual.
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            typed += static_cast<QKeyEvent *>(event)->text();
            ++inputEvents;
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            ++inputEvents;
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

// Counts the close events that arrive. A false result from close() would not tell whether the
// window refused the event or never got it.
class ClosableWindow : public QWidget
{
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeEvents;
        QWidget::closeEvent(event);
    }
};

// Delivers one key press and one mouse press at once, without the event queue, so an open target
// counts exactly 2 more events. sendEvent() does not take ownership, so the events can live on the
// stack.
void sendInput(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &click);
}

// Queues a key press, a mouse press and a mouse release. They wait until an event loop runs, so
// when posted just before a job they arrive inside its nested loop. The queue deletes the events,
// which is why they are created with new.
void postInput(QWidget *target)
{
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
    QCoreApplication::postEvent(target,
                                new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                                                Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(3, 3),
                                                QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                                                Qt::NoModifier));
}

// Reads the model and pokes the widgets from a 1 ms timer while a run is marked as going on.
class Probe : public QObject
{
public:
    // Keeps references to all three objects, so it has to be destroyed before them. The timer
    // starts here, but its ticks do nothing until a test sets running.
    Probe(TableModel &model, InputTarget &target, ClosableWindow &window)
        : model(model)
        , target(target)
        , window(window)
    {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

    // One tick makes 7 counted reads, six cells and one header check, and sends 2 input events.
    // Tests may also call it directly when a job could end before the timer fires.
    void tick()
    {
        if (!running)
            return;
        ticks.fetch_add(1);
        for (int row : { 0, 1, 5 }) {
            for (int col : { 0, 3 }) {
                ++reads;
                // A closed gate answers with an invalid QVariant, so a valid one means that table
                // data got through.
                if (model.data(model.index(row, col)).isValid())
                    ++realReads;
            }
        }
        ++reads;
        // While the gate is closed the first call returns an invalid value, so the second is made
        // too. Section 2 is therefore requested in both directions, and runTaskAsync() relies on
        // that.
        if (model.headerData(2, Qt::Horizontal).isValid()
            || model.headerData(2, Qt::Vertical).isValid())
            ++realReads;
        sendInput(&target);
        // Tried once per probe; if the close were accepted, the window would be hidden for the
        // rest of the run.
        if (!closeTried) {
            closeTried = true;
            closeAccepted = window.close();
        }
        // Lets a test act in the middle of a run, for example press Cancel at the third tick.
        if (onTick)
            onTick(ticks.load());
    }

    TableModel &model;
    InputTarget &target;
    ClosableWindow &window;
    QTimer timer;
    bool running = false;
    // Atomic because the operation from waitForTicks() may poll it from a worker thread while the
    // timer counts on the GUI thread. The plain members around it are used on the GUI thread
    // alone.
    std::atomic<int> ticks { 0 };
    int reads = 0;
    int realReads = 0;
    bool closeTried = false;
    bool closeAccepted = false;
    std::function<void(int)> onTick;
};

// Spins until the probe has fired a few times, so the run certainly overlaps the timer.
Worker::CellOperation waitForTicks(Probe &probe, int wanted)
{
    // The count is captured by value because the lambda outlives this call; the probe is captured
    // by reference and has to outlive the run.
    return [&probe, wanted](const Worker::ProgressCallback &progress) {
        QElapsedTimer clock;
        clock.start();
        const QDeadlineTimer deadline(10000);
        while (probe.ticks.load() < wanted && !deadline.hasExpired()) {
            // A false answer means that the run was cancelled. The fraction is based on 20
            // seconds, so it reads 0.25 after five and stays at about a half when the ten-second
            // deadline ends the loop.
            if (!progress(std::min(0.99f, float(clock.elapsed()) / 20000.0f)))
                return false;
        }
        // Reaching the deadline too early counts as failure, so a gate that stops the timer makes
        // the test fail instead of hang.
        return probe.ticks.load() >= wanted;
    };
}

} // namespace

class TestTableModelJobGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void runTaskAsync();
    void runTaskSyncInsideCellOperation();
    void documentJobAsync();
    void documentJobSync();
    void populateModelRangesAsync();
    void populateModelRangesOnTemporaryWorker();
    void cellOperationBlocksInputBeforeAnyDialog();
    void shortcutTypedDuringTheOperationRunsAfterIt_data();
    void shortcutTypedDuringTheOperationRunsAfterIt();
    void cancelOnDialogStopsJob_data();
    void cancelOnDialogStopsJob();
    void escapeStopsWaitedJob();
    void nestedScopesOpenOnce();
    void deferredWorkRunsWhenOpen();
    void shortRunWithoutReadsRepaintsNothing();
    void headersToldOfEachServedRun();

private:
    void verifyRunWasGated(QSignalSpy &changed);

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<InputTarget> target;
    std::unique_ptr<ClosableWindow> window;
    // Declared last, so it is destroyed first even without cleanup(), before the widgets and the
    // model it refers to.
    std::unique_ptr<Probe> probe;
};

void TestTableModelJobGate::initTestCase()
{
    QVERIFY(dir.isValid());
    path = dir.filePath(QStringLiteral("large.csv"));
    // The destructor closes the file at the end of this method, before the first init() reads it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text;
    for (int r = 0; r < tableRows; ++r) {
        for (int c = 0; c < tableCols; ++c) {
            if (c > 0)
                text += ',';
            // The texts contain no commas or quotes, so they can be joined without quoting.
            text += cellText(r, c).toUtf8();
        }
        text += '\n';
    }
    file.write(text);
}

void TestTableModelJobGate::init()
{
    model = std::make_unique<TableModel>(true);
    // Loaded synchronously, so the table is complete before the probe exists.
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    QCOMPARE(model->getVisibleRowCount(), tableRows);
    // Proves that reads return real text while nothing runs. Without that, zero real reads during
    // a run would mean nothing.
    QCOMPARE(model->data(model->index(5, 3)).toString(), cellText(5, 3));
    target = std::make_unique<InputTarget>();
    target->show();
    window = std::make_unique<ClosableWindow>();
    window->show();
    probe = std::make_unique<Probe>(*model, *target, *window);
}

void TestTableModelJobGate::cleanup()
{
    // The probe goes first so that its timer cannot fire into a model or widget that is already
    // gone.
    probe.reset();
    // A test that stopped at a failed check may leave its cell operation open. Closing it here
    // lifts the input block before the next test.
    if (model && model->progressDialog)
        model->closeCellOperation();
    model.reset();
    window.reset();
    target.reset();
    // The block is asked for without any gate object, so it covers the whole application, and a
    // leftover would disturb the following tests.
    QVERIFY(!JobGate::isInputBlocked());
}

// Shared check after a run: the probe tried everything, nothing got through, and the gate is open
// again. It expects the table's original text, so it does not suit jobs that change the cells.
void TestTableModelJobGate::verifyRunWasGated(QSignalSpy &changed)
{
    // Without attempted reads, the zero in the next check would prove nothing.
    QVERIFY(probe->reads > 0);
    QCOMPARE(probe->realReads, 0);
    QCOMPARE(target->inputEvents, 0);
    QVERIFY(probe->closeTried);
    QVERIFY(!probe->closeAccepted);
    QVERIFY(window->isVisible());
    QCOMPARE(window->closeEvents, 0);
    // However many reads were turned away, the views get a single dataChanged that spans the whole
    // table, so that cells painted empty are fetched again.
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = changed.at(0).at(1).toModelIndex();
    QCOMPARE(topLeft, model->index(0, 0));
    QCOMPARE(bottomRight, model->index(model->rowCount() - 1, model->columnCount() - 1));
    QVERIFY(!model->tableData.jobGate().isActive());
    QVERIFY(!JobGate::isInputBlocked());

    // Open again: reads and input reach their targets, the latter behind any keys typed during
    // a cell operation, which are given back from the event loop.
    QCOMPARE(model->data(model->index(5, 3)).toString(), cellText(5, 3));
    QCoreApplication::processEvents();
    // Taken as the base because keys held back by a cell operation may already have arrived; the
    // count must then grow by exactly the 2 events of sendInput().
    const int givenBack = target->inputEvents;
    sendInput(target.get());
    QCOMPARE(target->inputEvents, givenBack + 2);
}

void TestTableModelJobGate::runTaskAsync()
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy headers(model.get(), &QAbstractItemModel::headerDataChanged);
    // Posted before the run, so the nested event loop of the job is what tries to deliver them.
    postInput(target.get());
    // The flag is raised just around the run, so reads made while the gate is open do not enter
    // the counts.
    probe->running = true;
    const bool ok = model->runTask(waitForTicks(*probe, 5), true);
    probe->running = false;
    QVERIFY(ok);
    QVERIFY(probe->ticks.load() >= 5);
    verifyRunWasGated(changed);
    // One signal for each orientation, although the probe asked again at every tick.
    QCOMPARE(headers.count(), 2);
    // Each header is told of the one section it was served a placeholder for, not of every
    // line of the table: a header walks every section it is told of.
    for (const QList<QVariant> &told : std::as_const(headers)) {
        QCOMPARE(told.at(1).toInt(), 2);
        QCOMPARE(told.at(2).toInt(), 2);
    }
}

void TestTableModelJobGate::runTaskSyncInsideCellOperation()
{
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    model->progressDialog->setMinimumDuration(0);
    model->progressDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(model->progressDialog));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    probe->running = true;
    // The operation occupies the GUI thread here, so the probe's timer can fire only when a
    // progress call lets events through.
    const bool ok = model->runTask(waitForTicks(*probe, 3), false);
    probe->running = false;
    QVERIFY(ok);
    QVERIFY(probe->ticks.load() >= 3);
    // Input stays blocked until the cell operation closes.
    QVERIFY(JobGate::isInputBlocked());
    // Has to come before the shared check, which expects the input block to be lifted.
    model->closeCellOperation();
    verifyRunWasGated(changed);
}

void TestTableModelJobGate::documentJobAsync()
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    postInput(target.get());
    // Delivered inside the job's nested loop, whatever the job's length.
    QTimer::singleShot(0, probe.get(), [this] { probe->tick(); });
    probe->running = true;
    std::vector<int> indexes;
    const bool ok
        = model->tableData.getSortIndexes(indexes, 2, Axis::Row, SortType::Ascending, 0, MDY, true);
    probe->running = false;
    QVERIFY(ok);
    // The result holds one index for each row of the table.
    QCOMPARE(int(indexes.size()), tableRows);
    QVERIFY(probe->ticks.load() >= 1);
    verifyRunWasGated(changed);
}

void TestTableModelJobGate::documentJobSync()
{
    // The synchronous job runs on the GUI thread; anything it calls back into sees the gate.
    int reads = 0;
    int realReads = 0;
    // The finished signal is emitted while the job still holds the gate, which gives a point to
    // read from inside a synchronous job without any event loop.
    connect(model->tableData.syncWorker, &TableDataWorker::getSortIndexesFinishedSignal,
            model.get(), [&] {
                ++reads;
                if (model->data(model->index(1, 1)).isValid())
                    ++realReads;
            });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    std::vector<int> indexes;
    QVERIFY(
        model->tableData.getSortIndexes(indexes, 2, Axis::Row, SortType::Ascending, 0, MDY, false));
    QCOMPARE(reads, 1);
    QCOMPARE(realReads, 0);
    // The single read that was turned away is enough to cause the repaint.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(1, 1)).toString(), cellText(1, 1));
}

void TestTableModelJobGate::populateModelRangesAsync()
{
    RangeVector ranges;
    // Covers every cell, rows 0 to 3999 and columns 0 to 11, with one value.
    Range block(0, 0, tableRows - 1, tableCols - 1, 1);
    block.value = QStringLiteral("new");
    ranges.push_back(block);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    postInput(target.get());
    QTimer::singleShot(0, probe.get(), [this] { probe->tick(); });
    probe->running = true;
    // Reset first, so that the true value checked below can only come from this run.
    model->jobCompleted = false;
    // The callback emits the request, and the call returns after the end signal. That wait matters
    // because the worker gets a pointer to the local ranges.
    model->runWorkerJob(&TableModel::endPopulateModelRangesLoopSignal, [&] {
        Q_EMIT model->populateModelRangesSignal(&ranges, false, model.get());
    });
    probe->running = false;
    QVERIFY(model->jobCompleted);
    QVERIFY(probe->ticks.load() >= 1);
    // The checks are spelled out because verifyRunWasGated() would look for the old text in cell
    // (5, 3), which now reads "new".
    QVERIFY(probe->reads > 0);
    QCOMPARE(probe->realReads, 0);
    QCOMPARE(target->inputEvents, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(5, 3)).toString(), QStringLiteral("new"));
    QCOMPARE(model->data(model->index(tableRows - 1, tableCols - 1)).toString(),
             QStringLiteral("new"));
}

void TestTableModelJobGate::populateModelRangesOnTemporaryWorker()
{
    RangeVector ranges;
    Range row(7, 0, tableCols - 1, RangeType::Row, 1);
    row.value = QStringLiteral("sync");
    ranges.push_back(row);
    int realReads = 0;
    bool completed = false;
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->runOnTemporaryWorker(
        [&](TableModelWorker &worker) {
            // The worker is handed to this callback, so the connection has to be made here, before
            // the job starts. The slot then reads the model while the gate is still closed.
            connect(&worker, &TableModelWorker::populateModelRangesFinishedSignal, model.get(),
                    [&](bool done) {
                        completed = done;
                        if (model->data(model->index(7, 0)).isValid())
                            ++realReads;
                    });
            worker.populateModelRanges(&ranges, false, model.get());
        },
        false);
    QVERIFY(completed);
    QCOMPARE(realReads, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(7, 4)).toString(), QStringLiteral("sync"));
}

void TestTableModelJobGate::cellOperationBlocksInputBeforeAnyDialog()
{
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    QVERIFY(model->progressDialog);
    // The dialog exists but has not appeared, so the blocking tested below cannot come from a
    // visible modal window.
    QVERIFY(!model->progressDialog->isVisible());
    // processEvents() delivers the posted "b" and its clicks into the block, and sendInput() adds
    // "a" and another click. That order explains the "ba" expected later.
    postInput(target.get());
    QCoreApplication::processEvents();
    sendInput(target.get());
    QCOMPARE(target->inputEvents, 0);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    // Reads are not gated by the operation alone: no job runs.
    QCOMPARE(model->data(model->index(5, 3)).toString(), cellText(5, 3));
    model->closeCellOperation();
    QVERIFY(!JobGate::isInputBlocked());
    // The keys typed meanwhile come after the operation, in order; the clicks do not.
    QTRY_COMPARE(target->typed, QStringLiteral("ba"));
    // Two key presses came back, while the three mouse events were dropped. The next sendInput()
    // adds a key and a click, which makes 4.
    QCOMPARE(target->inputEvents, 2);
    sendInput(target.get());
    QCOMPARE(target->typed, QStringLiteral("baa"));
    QCOMPARE(target->inputEvents, 4);
    QVERIFY(window->close());
}

void TestTableModelJobGate::shortcutTypedDuringTheOperationRunsAfterIt_data()
{
    // The rows vary what could swallow the keys: disabled windows, a visible dialog, and a dialog
    // that has the keyboard itself.
    QTest::addColumn<bool>("disableWindows");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<bool>("typedToTheDialog");
    QTest::newRow("windows kept enabled") << false << false << false;
    QTest::newRow("windows disabled") << true << false << false;
    QTest::newRow("windows disabled, dialog shown") << true << true << false;
    // The shown dialog is the active window, so what the user types goes to it.
    QTest::newRow("dialog shown and active, keys typed to it") << true << true << true;
}

// A Ctrl+Z typed during a long undo was thrown away, so only one of two undos happened; typed
// once the dialog had shown and taken the keyboard, it went to the dialog and was lost too.
void TestTableModelJobGate::shortcutTypedDuringTheOperationRunsAfterIt()
{
    QFETCH(bool, disableWindows);
    QFETCH(bool, dialogShown);
    QFETCH(bool, typedToTheDialog);
    QWidget host;
    // Takes typed keys, and no shortcut of its own (a line edit would take Ctrl+Z as its undo).
    auto *field = new InputTarget;
    // The host owns the field from here on and deletes it when the test ends.
    field->setParent(&host);
    field->setFocusPolicy(Qt::StrongFocus);
    auto *undo = new QAction(&host);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    host.addAction(undo);
    QSignalSpy triggered(undo, &QAction::triggered);
    host.show();
    // A shortcut fires only in the active window, so without this wait it might fail for reasons
    // unrelated to the gate.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    model->initCellOperation(QStringLiteral("Working"), {}, false, disableWindows);
    if (dialogShown) {
        model->progressDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(model->progressDialog));
    }
    // The keys go to the field unless the row types into the dialog. In both cases they have to
    // end up at the host and its field.
    QWidget *typedTo = field;
    if (typedToTheDialog) {
        model->progressDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(model->progressDialog));
        typedTo = model->progressDialog;
    }
    QTest::keyClick(typedTo, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(typedTo, QStringLiteral("ab"));
    QCoreApplication::processEvents();
    // During the operation the keys may have no effect at all, neither as a shortcut nor as text.
    QCOMPARE(triggered.count(), 0);
    QVERIFY(field->typed.isEmpty());
    model->closeCellOperation();
    QTRY_COMPARE(triggered.count(), 1);
    // Compared without a further wait, so the letters have to come back together with the
    // shortcut. Ctrl+Z itself must not turn up as text.
    QCOMPARE(field->typed, QStringLiteral("ab"));
}

void TestTableModelJobGate::cancelOnDialogStopsJob_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("click on Cancel") << false;
    // The dialog's Escape is a shortcut, whose event goes to a plain object of the dialog.
    QTest::newRow("Escape") << true;
}

void TestTableModelJobGate::cancelOnDialogStopsJob()
{
    QFETCH(bool, escape);
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    ProgressDialog *dialog = model->progressDialog;
    dialog->setMinimumDuration(0);
    dialog->show();
    // Cancel can be clicked only on a dialog that is on screen, so the test does not wait for the
    // dialog to appear by itself.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (escape) {
        // A shortcut answers only in the active window.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
    }
    QPushButton *cancel = dialog->cancelButton();
    QVERIFY(cancel);
    bool clicked = false;
    // The callback refers to locals of this test, so it may run only while they exist; clearing
    // running after the job sees to that. Waiting for the third tick makes sure that the job is
    // under way, and the flag limits it to one attempt.
    probe->onTick = [&](int ticks) {
        if (ticks >= 3 && !clicked) {
            clicked = true;
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        }
    };
    probe->running = true;
    // Asks for more ticks than the test waits: only Cancel ends it in time.
    const bool ok = model->runTask(waitForTicks(*probe, 1000000), true);
    probe->running = false;
    QVERIFY(clicked);
    QVERIFY(!ok);
    // Checked before the operation is closed, while its cancelled state still belongs to this run.
    QVERIFY(model->isCellOperationCanceled());
    QCOMPARE(target->inputEvents, 0);
    model->closeCellOperation();
}

// A job of its own thread behind the gate, which keeps no keys: the dialog's Escape was
// swallowed with the rest of the input, so only a click could stop it.
void TestTableModelJobGate::escapeStopsWaitedJob()
{
    // Set by the cancel callback and polled by the job from its own thread, hence atomic.
    std::atomic<bool> stop { false };
    bool escaped = false;
    QTimer poll;
    poll.setInterval(10);
    // The dialog is created inside WaitedJob::run(), so the test has no pointer to it. The timer
    // fires in the nested loop and finds the dialog by its type and its parent window.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *shown : windows) {
            auto *dialog = qobject_cast<ProgressDialog *>(shown);
            if (!dialog || dialog->parentWidget() != window.get() || !dialog->isVisible()
                || escaped)
                continue;
            // A shortcut answers only in the active window.
            if (!dialog->isActiveWindow()) {
                // Activation takes effect later, through the window system, so the key is left to
                // a following poll, 10 ms on.
                dialog->activateWindow();
                continue;
            }
            escaped = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    poll.start();
    // Ends the job after ten seconds if Escape never arrives, so the test fails at the checks
    // below instead of hanging.
    QDeadlineTimer deadline(10000);
    const bool finished = WaitedJob::run(
        window.get(), QStringLiteral("Working"), { &model->tableData.jobGate() },
        [&] {
            while (!stop.load() && !deadline.hasExpired())
                QThread::msleep(1);
        },
        [&] { stop.store(true); });
    poll.stop();
    QVERIFY(escaped);
    // Distinguishes a real cancel from the deadline, which would also end the job but leave this
    // flag false.
    QVERIFY(stop.load());
    // A cancelled job is reported as unfinished even though its function returned normally.
    QVERIFY(!finished);
    QVERIFY(!JobGate::isInputBlocked());
}

void TestTableModelJobGate::nestedScopesOpenOnce()
{
    JobGate &gate = model->tableData.jobGate();
    QSignalSpy opened(&gate, &JobGate::gateOpenedSignal);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    {
        JobGate::Scope outer(gate);
        {
            JobGate::Scope inner(gate);
            // This read is turned away, and that makes the repaint due when the outer scope ends.
            QVERIFY(!model->data(model->index(0, 0)).isValid());
        }
        // The end of the inner scope must not open the gate, because the outer one still holds it.
        QVERIFY(gate.isActive());
        QCOMPARE(opened.count(), 0);
        QVERIFY(JobGate::isInputBlocked());
    }
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!JobGate::isInputBlocked());
}

void TestTableModelJobGate::deferredWorkRunsWhenOpen()
{
    JobGate &gate = model->tableData.jobGate();
    int runs = 0;
    // With the gate open, the work runs immediately, within the call.
    gate.runWhenOpen(this, [&] { ++runs; });
    QCOMPARE(runs, 1);
    {
        JobGate::Scope scope(gate);
        // Under a scope the work is kept and runs when the scope ends, which takes the count from
        // 1 to 2.
        gate.runWhenOpen(this, [&] { ++runs; });
        QCOMPARE(runs, 1);
    }
    QCOMPARE(runs, 2);
    {
        auto gone = std::make_unique<QObject>();
        JobGate::Scope scope(gate);
        gate.runWhenOpen(gone.get(), [&] { ++runs; });
        // The context object is gone before the scope ends, so its work is dropped and the count
        // stays at 2.
        gone.reset();
    }
    QCOMPARE(runs, 2);
}

void TestTableModelJobGate::shortRunWithoutReadsRepaintsNothing()
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy headers(model.get(), &QAbstractItemModel::headerDataChanged);
    // The operation returns at once and the probe is not running, so nothing asks the model for
    // data. With no placeholder served, there is nothing to repaint.
    QVERIFY(model->runTask([](const Worker::ProgressCallback &) { return true; }, true));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(headers.count(), 0);
}

void TestTableModelJobGate::headersToldOfEachServedRun()
{
    QSignalSpy headers(model.get(), &QAbstractItemModel::headerDataChanged);
    const int rows = model->rowCount();
    // Keeps the last row well away from rows 0 to 3, so the two cannot merge into one range.
    QVERIFY(rows > 100);
    {
        JobGate::Scope scope(model->tableData.jobGate());
        // As a row header paints its first rows and measures its last one.
        for (int row = 0; row < 4; ++row)
            QVERIFY(!model->headerData(row, Qt::Vertical, Qt::DisplayRole).isValid());
        model->headerData(rows - 1, Qt::Vertical, Qt::DisplayRole);
        // Lies beyond the last row, so it must not produce a signal.
        model->headerData(rows + 5, Qt::Vertical, Qt::DisplayRole);
        model->headerData(1, Qt::Horizontal, Qt::DisplayRole);
    }
    QList<QList<int>> told;
    for (const QList<QVariant> &signal : std::as_const(headers))
        told.append({ signal.at(0).toInt(), signal.at(1).toInt(), signal.at(2).toInt() });
    // Rows 0 to 3 are joined into one range and the distant last row gets its own, so the rows
    // between are not reported. The horizontal header comes first although it was read last.
    const QList<QList<int>> expected { { Qt::Horizontal, 1, 1 },
                                       { Qt::Vertical, 0, 3 },
                                       { Qt::Vertical, rows - 1, rows - 1 } };
    QCOMPARE(told, expected);
}

QTEST_MAIN(TestTableModelJobGate)
#include "tst_tablemodel_jobgate.moc"
