/*
 * Checks what a TableView joins together when it is built and given a model: relays from model
 * signals to view signals, slot connections, the recovery manager, the first selection, header
 * counts, colours and the frozen panes. Some tests emit on the model and watch the view with
 * QSignalSpy; others count receivers, which shows that a connection exists but not what its slot
 * does. A replaced model stays alive, so a test that swaps models deletes the old one and, where
 * it uses the fixture, points it at the new one. The last test covers teardown with an undo group
 * still open.
 */
#include "recovery/recoverymanager.h"
#include "support/recordingcommandwindow.h"
#include "table/undo/loggedcommand.h"
#include "table/view/frozentableview.h"
#include "ui/msgbox.h"
#include "viewfixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

// What TableView's construction and setModel connect, create and hand over.
class TestTableViewWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void relaysReachTheView_data();
    void relaysReachTheView();
    void slotRowsAreConnected_data();
    void slotRowsAreConnected();
    void itemModelRowsAreConnected_data();
    void itemModelRowsAreConnected();
    void selectionChangeReachesTheView();
    void replacedModelIsLeftAlone();
    void secondModelReplacesRecoveryManager();
    void previewViewGetsNoRecoveryManager();
    void headerCountsFollowModelReset();
    void newModelGetsTheOriginSelection();
    void colourRouting_data();
    void colourRouting();
    void delegateColoursReachTheViewsDelegate();
    void viewKeptColoursSurviveWithoutModel();
    void constructionParts();
    void destroyedWithOpenGroupRunsNothing();
};

namespace {

// A model whose connection counts a test may read.
class CountingModel : public TableModel
{
public:
    // receivers() is protected in QObject; the using declaration below makes it public, so the
    // tests can count what is connected to a signal.
    CountingModel()
        : TableModel(true)
    { }
    using QObject::receivers;
};

// Logs its deletion too.
class DeletionLoggedCommand : public LoggedCommand
{
public:
    using LoggedCommand::LoggedCommand;
    // The list is static, so it can still be read once the command is gone. It is shared by all
    // objects of the class, and a test has to clear it before use.
    ~DeletionLoggedCommand() override { deletions << QStringLiteral("deleted"); }
    static QStringList deletions;
};

QStringList DeletionLoggedCommand::deletions;

using Emitter = std::function<void(TableModel &)>;

} // namespace

// Lets a std::function travel in a QVariant, which is how Qt Test stores a column. The macro
// specialises a Qt template and so must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Emitter)

void TestTableViewWiring::initTestCase()
{
    registerRangeMetaTypes();
}

// Each row pairs a function that emits on the model with the view signal that must follow. The
// arguments are arbitrary values of the right types, since relaysReachTheView compares only how
// often the signal arrives.
void TestTableViewWiring::relaysReachTheView_data()
{
    QTest::addColumn<Emitter>("emitter");
    QTest::addColumn<QByteArray>("viewSignal");

    // Taking an Emitter turns each lambda into the std::function type the column was declared
    // with. Passed on directly, a lambda would have a type of its own and not fit the column.
    const auto row = [](const char *name, Emitter e, const char *signal) {
        QTest::newRow(name) << e << QByteArray(signal);
    };
    row(
        "addContextSignal", [](TableModel &m) { Q_EMIT m.addContextSignal(0x4); },
        SIGNAL(addContextSignal(Context)));
    row(
        "removeContextSignal", [](TableModel &m) { Q_EMIT m.removeContextSignal(0x4); },
        SIGNAL(removeContextSignal(Context)));
    row(
        "startProgressUpdateSignal", [](TableModel &m) { Q_EMIT m.startProgressUpdateSignal(); },
        SIGNAL(startProgressUpdateSignal()));
    row(
        "loadProgressUpdateSignal",
        [](TableModel &m) { Q_EMIT m.loadProgressUpdateSignal(1, 2, 3); },
        SIGNAL(loadProgressUpdateSignal(int, int, int)));
    row(
        "loadFinishedSignal", [](TableModel &m) { Q_EMIT m.loadFinishedSignal(); },
        SIGNAL(loadFinishedSignal()));
    row(
        "loadFailedSignal",
        [](TableModel &m) { Q_EMIT m.loadFailedSignal(QStringLiteral("p"), QStringLiteral("r")); },
        SIGNAL(loadFailedSignal(QString, QString)));
    row(
        "startSaveProgressUpdateSignal",
        [](TableModel &m) { Q_EMIT m.startSaveProgressUpdateSignal(); },
        SIGNAL(startSaveProgressUpdateSignal()));
    row(
        "saveProgressUpdateSignal",
        [](TableModel &m) { Q_EMIT m.saveProgressUpdateSignal(1, 2, 3); },
        SIGNAL(saveProgressUpdateSignal(int, int, int)));
    row(
        "mainCellChangedSignal", [](TableModel &m) { Q_EMIT m.mainCellChangedSignal(Range()); },
        SIGNAL(mainCellChangedSignal(Range)));
    row(
        "tableSizeChangedSignal",
        [](TableModel &m) { Q_EMIT m.tableSizeChangedSignal(1, 2, 3, 4); },
        SIGNAL(tableSizeChangedSignal(int, int, int, int)));
    row(
        "updateStatusBarSignal", [](TableModel &m) { Q_EMIT m.updateStatusBarSignal(); },
        SIGNAL(updateStatusBarSignal()));
    row(
        "selectionSizeChangedSignal",
        [](TableModel &m) { Q_EMIT m.selectionSizeChangedSignal(RangeSize()); },
        SIGNAL(selectionSizeChangedSignal(RangeSize)));
    row(
        "concealedChangedSignal", [](TableModel &m) { Q_EMIT m.concealedChangedSignal(); },
        SIGNAL(concealedChangedSignal()));
    row(
        "closeLauncherAggresivelySignal",
        [](TableModel &m) { Q_EMIT m.closeLauncherAggresivelySignal(); },
        SIGNAL(closeLauncherAggresivelySignal()));
    row(
        "undoStackCleanChangedSignal: announced even unchanged",
        [](TableModel &m) { Q_EMIT m.undoStackCleanChangedSignal(true); },
        SIGNAL(undoStackCleanChangedSignal(bool)));
    // Two different signals meet here: a failed save on the model comes out of the view as a
    // change of the clean state. The value it carries, 0, is checked by the autosave-failed steps
    // of cleanRule.
    row(
        "autoSaveFailedSignal: announces not clean",
        [](TableModel &m) {
            // The failure is told in a box; the seam answers it.
            MsgBox::enableTestSeam({});
            Q_EMIT m.autoSaveFailedSignal(QStringLiteral("p"), QStringLiteral("r"));
            MsgBox::disableTestSeam();
        },
        SIGNAL(undoStackCleanChangedSignal(bool)));
}

void TestTableViewWiring::relaysReachTheView()
{
    QFETCH(Emitter, emitter);
    QFETCH(QByteArray, viewSignal);

    ViewFixture f;
    QSignalSpy spy(&f.view, viewSignal.constData());
    // A signal name that the view does not have gives an invalid spy. Checking it first separates
    // a wrong row from a relay that does not fire.
    QVERIFY(spy.isValid());
    emitter(*f.model);
    // Exactly one: a relay connected twice would give two.
    QCOMPARE(spy.count(), 1);
}

void TestTableViewWiring::slotRowsAreConnected_data()
{
    // SIGNAL() puts a one-character code before the signature. The value keeps it, because
    // receivers() expects that form, while signal + 1 skips it for a readable row name.
    QTest::addColumn<QByteArray>("modelSignal");

    // Rows whose slots come with later parts: the connection is what exists so far.
    for (const char *signal :
         { SIGNAL(enforceAutoFitRowHeightsAllSignal()),
           SIGNAL(enforceAutoFitRowHeightsSignal(std::vector<int>)),
           SIGNAL(enforceAutoFitColWidthsAllSignal()),
           SIGNAL(enforceAutoFitColWidthsSignal(std::vector<int>)),
           SIGNAL(resizeColsSignal(std::vector<int>, std::vector<int>)),
           SIGNAL(saveStartedSignal(QString)), SIGNAL(saveFinishedSignal(QString)),
           SIGNAL(refreshHeadersSignal(Axis)), SIGNAL(newPendingSelectionCornerSignal(Range)),
           SIGNAL(scrollToMainCellSignal(bool, bool)), SIGNAL(scrollToRowSignal(int, bool, bool)),
           SIGNAL(scrollToColSignal(int, bool, bool)), SIGNAL(toggleTransposeSignal()),
           SIGNAL(setDelimiterSignal(QString)), SIGNAL(setLineEndingSignal(LineEndingType)),
           SIGNAL(setEncodingSignal(EncodingType)),
           SIGNAL(setParsingStandardSignal(ParsingStandard)), SIGNAL(setWriteBomSignal(bool)),
           SIGNAL(updateFindReplaceMatchesSignal()) })
        QTest::newRow(signal + 1) << QByteArray(signal);
}

void TestTableViewWiring::slotRowsAreConnected()
{
    QFETCH(QByteArray, modelSignal);

    auto *model = new CountingModel;
    TableView view;
    QCOMPARE(model->receivers(modelSignal.constData()), 0);
    view.setModel(model);
    QCOMPARE(model->receivers(modelSignal.constData()), 1);
    // Setting the same model again must not add a second connection, or its slots would run twice
    // for each signal. The count therefore stays 1, and it falls to 0 when another model takes
    // over.
    view.setModel(model);
    QCOMPARE(model->receivers(modelSignal.constData()), 1);
    // Another model takes the connection over.
    auto *other = new TableModel(true);
    view.setModel(other);
    QCOMPARE(model->receivers(modelSignal.constData()), 0);
    // The view has let go of this model but does not delete it, so the test does.
    delete model;
}

void TestTableViewWiring::itemModelRowsAreConnected_data()
{
    // headerSections is the number of header rows and columns set on the model, qtViews the number
    // of Qt views that listen to it. The latter is 4 in both kinds of row, the grid and three
    // panes, because a hidden pane keeps its model.
    QTest::addColumn<QByteArray>("modelSignal");
    QTest::addColumn<int>("headerSections");
    QTest::addColumn<int>("qtViews");
    for (const char *signal :
         { SIGNAL(columnsInserted(QModelIndex, int, int)),
           SIGNAL(rowsInserted(QModelIndex, int, int)), SIGNAL(rowsRemoved(QModelIndex, int, int)),
           SIGNAL(modelReset()) }) {
        const QByteArray name(signal + 1);
        // A hidden pane keeps the model as a shown one does.
        QTest::newRow(QByteArray(name + ", the left pane alone").constData())
            << QByteArray(signal) << 0 << 4;
        QTest::newRow(QByteArray(name + ", three panes shown").constData())
            << QByteArray(signal) << 1 << 4;
    }
}

void TestTableViewWiring::itemModelRowsAreConnected()
{
    QFETCH(QByteArray, modelSignal);
    QFETCH(int, headerSections);
    QFETCH(int, qtViews);

    // Qt's own views listen to these too: the grid and each of its three panes.
    auto *model = new CountingModel;
    // How many connections a Qt view makes for itself is Qt's own affair, so it is measured on a
    // plain QTableView instead of being written down. The block destroys that view, and its
    // connections with it, before the real one is attached.
    int perQtView = 0;
    {
        QTableView plain;
        plain.setModel(model);
        perQtView = model->receivers(modelSignal.constData());
    }
    model->setNumHeaderRows(headerSections);
    model->setNumHeaderCols(headerSections);
    TableView view;
    view.setModel(model);
    // The one extra receiver is TableView's own connection. If a plain view made 2 connections,
    // for example, the total would have to be 4 * 2 + 1 = 9.
    QCOMPARE(model->receivers(modelSignal.constData()), qtViews * perQtView + 1);
}

void TestTableViewWiring::selectionChangeReachesTheView()
{
    ViewFixture f;
    QSignalSpy changed(&f.view, &TableView::selectionChangedSignal);
    f.model->setSelection({ Range(2, 2, 1) }, true, true);
    QCOMPARE(changed.count(), 1);
    // The signal carries the view that sent it, so a receiver that serves several views can tell
    // them apart.
    QCOMPARE(changed.first().at(0).value<TableView *>(), &f.view);
}

void TestTableViewWiring::replacedModelIsLeftAlone()
{
    ViewFixture f;
    auto *second = new TableModel(true);
    TableModel *first = f.model;
    f.view.setModel(second);
    // The fixture must hold the model the view now uses, since the old one is deleted at the end
    // of this test.
    f.model = second;
    QSignalSpy relayed(&f.view, &TableView::updateStatusBarSignal);
    Q_EMIT first->updateStatusBarSignal();
    QCOMPARE(relayed.count(), 0);
    Q_EMIT second->updateStatusBarSignal();
    QCOMPARE(relayed.count(), 1);
    delete first;
}

void TestTableViewWiring::secondModelReplacesRecoveryManager()
{
    ViewFixture f;
    // A QPointer turns null when its object is deleted. No events are handled between setModel and
    // the check, so the old manager has to be deleted during the call and not later.
    QPointer<RecoveryManager> firstManager = f.view.recovery();
    QVERIFY(firstManager);
    QCOMPARE(firstManager->model(), f.model);
    QPointer<TableModel> first = f.model;

    auto *second = new TableModel(true);
    f.view.setModel(second);
    QVERIFY(!firstManager);
    QVERIFY(f.view.recovery());
    QCOMPARE(f.view.recovery()->model(), second);
    // The model holds the manager through its TableRecoveryHooks base, hence the cast before the
    // two pointers are compared.
    QCOMPARE(second->recoveryManager, static_cast<TableRecoveryHooks *>(f.view.recovery()));
    // The old model is not the view's to delete.
    QVERIFY(first);
    // The old model outlives its manager, so its pointer must be reset; otherwise it would point
    // at a deleted object.
    QCOMPARE(first->recoveryManager, nullptr);
    delete first;
    f.model = second;
}

void TestTableViewWiring::previewViewGetsNoRecoveryManager()
{
    ViewFixture f;
    TableView preview;
    // The mode has to be set before setModel, because that call is where a view gets its recovery
    // manager and sets the first selection.
    preview.setPreviewMode(true);
    auto *model = new TableModel(true);
    model->loadFile(f.path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // A block from (1, 1) to (2, 2) lies away from the origin, so a view that put the selection
    // back to (0, 0), as newModelGetsTheOriginSelection expects of a normal view, would be
    // noticed.
    Range block(1, 1, 2, 2, 1);
    block.setMainCell(Range(1, 1, 1));
    model->setSelection({ block }, true, true);
    const RangeVector before = model->selection;
    preview.setModel(model);
    QCOMPARE(preview.recovery(), nullptr);
    QVERIFY(model->selection == before);
    QCOMPARE(model->mainCell.startRow, 1);
}

void TestTableViewWiring::headerCountsFollowModelReset()
{
    ViewFixture f;
    QCOMPARE(f.view.numHeaderRows(), 0);
    // isVisible() is true only when the parents are shown too, so the checks for visible panes
    // further down rely on the fixture showing its view.
    QVERIFY(!f.view.topFrozenPane()->isVisible());
    f.model->setNumHeaderRows(2);
    f.model->setNumHeaderCols(1);
    // modelReset is a private signal of QAbstractItemModel that outside code cannot emit directly,
    // so it is invoked by name. With a direct connection, the view has taken over the new counts
    // when the call returns.
    QVERIFY(QMetaObject::invokeMethod(f.model, "modelReset", Qt::DirectConnection));
    QCOMPARE(f.view.numHeaderRows(), 2);
    QCOMPARE(f.view.numHeaderCols(), 1);
    for (FrozenTableView *pane :
         { f.view.topFrozenPane(), f.view.leftFrozenPane(), f.view.cornerFrozenPane() }) {
        QCOMPARE(pane->numHeaderRows(), 2);
        QCOMPARE(pane->numHeaderColumns(), 1);
    }
    QVERIFY(f.view.topFrozenPane()->isVisible());
    QVERIFY(f.view.leftFrozenPane()->isVisible());
    QVERIFY(f.view.cornerFrozenPane()->isVisible());
    // Unfrozen header rows show no pane.
    f.view.freezeHeaderRows = false;
    // freezeHeaderRows is a plain field, and setting it moves nothing by itself; this call applies
    // it. The corner pane goes as well, although one header column is left, because it needs both
    // header rows and header columns.
    f.view.updateFrozenViewsVisibility();
    QVERIFY(!f.view.topFrozenPane()->isVisible());
    QVERIFY(!f.view.cornerFrozenPane()->isVisible());
}

void TestTableViewWiring::newModelGetsTheOriginSelection()
{
    ViewFixture f;
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->mainCell.startRow, 0);
    QCOMPARE(f.model->mainCell.startCol, 0);
    QVERIFY(f.model->selection.front().hasMainCell);
}

void TestTableViewWiring::colourRouting_data()
{
    QTest::addColumn<QByteArray>("property");
    // A pointer to member names the field in TableModel that a property must reach, so one test
    // body can serve all the colours.
    QTest::addColumn<QColor TableModel::*>("member");

    QTest::newRow("mainCellColor") << QByteArray("mainCellColor") << &TableModel::mainCellColor;
    QTest::newRow("selectedCellColor")
        << QByteArray("selectedCellColor") << &TableModel::selectedCellColor;
    QTest::newRow("highlightedCellColor")
        << QByteArray("highlightedCellColor") << &TableModel::highlightedCellColor;
    QTest::newRow("highlightedCellShade1Color")
        << QByteArray("highlightedCellShade1Color") << &TableModel::highlightedCellShade1Color;
    QTest::newRow("highlightedCellShade2Color")
        << QByteArray("highlightedCellShade2Color") << &TableModel::highlightedCellShade2Color;
    QTest::newRow("headerCellColor")
        << QByteArray("headerCellColor") << &TableModel::headerCellColor;
    QTest::newRow("highlightedSectionColor")
        << QByteArray("highlightedSectionColor") << &TableModel::highlightedSectionColor;
    QTest::newRow("headerCellShade1Color")
        << QByteArray("headerCellShade1Color") << &TableModel::headerCellShade1Color;
    QTest::newRow("headerCellShade2Color")
        << QByteArray("headerCellShade2Color") << &TableModel::headerCellShade2Color;
    QTest::newRow("cellColor") << QByteArray("cellColor") << &TableModel::cellColor;
    QTest::newRow("outsideDataRegionCellColor")
        << QByteArray("outsideDataRegionCellColor") << &TableModel::outsideDataRegionCellColor;
    QTest::newRow("outsideDataRegionHeaderCellColor")
        << QByteArray("outsideDataRegionHeaderCellColor")
        << &TableModel::outsideDataRegionHeaderCellColor;
    QTest::newRow("cellShade1Color")
        << QByteArray("cellShade1Color") << &TableModel::cellShade1Color;
    QTest::newRow("cellShade2Color")
        << QByteArray("cellShade2Color") << &TableModel::cellShade2Color;
    QTest::newRow("mainCellEmanationColor")
        << QByteArray("mainCellEmanationColor") << &TableModel::mainCellEmanationColor;
    QTest::newRow("highlightedCellTextColor")
        << QByteArray("highlightedCellTextColor") << &TableModel::highlightedCellTextColor;
    QTest::newRow("headerCellTextColor")
        << QByteArray("headerCellTextColor") << &TableModel::headerCellTextColor;
    QTest::newRow("textColor") << QByteArray("textColor") << &TableModel::textColor;
}

void TestTableViewWiring::colourRouting()
{
    QFETCH(QByteArray, property);
    QFETCH(QColor TableModel::*, member);

    ViewFixture f;
    const QColor colour(12, 34, 56);
    // setProperty() returns true only for a declared property. For an unknown name it would
    // quietly make a dynamic one that even reads back correctly, so the result and the model's
    // field are both checked.
    QVERIFY(f.view.setProperty(property.constData(), colour));
    QCOMPARE(f.model->*member, colour);
    QCOMPARE(f.view.property(property.constData()).value<QColor>(), colour);
}

void TestTableViewWiring::delegateColoursReachTheViewsDelegate()
{
    ViewFixture f;
    auto *delegate = qobject_cast<TableDelegate *>(f.view.itemDelegate());
    QVERIFY(delegate);
    // textColor has two receivers: the model, as colourRouting shows, and the delegate. Three
    // different colours make it plain if two setters are crossed.
    f.view.setProperty("textColor", QColor(1, 1, 1));
    f.view.setProperty("editorBackgroundColor", QColor(2, 2, 2));
    f.view.setProperty("editorBorderColor", QColor(3, 3, 3));
    QCOMPARE(delegate->textColor(), QColor(1, 1, 1));
    QCOMPARE(delegate->editorBackgroundColor(), QColor(2, 2, 2));
    QCOMPARE(delegate->editorBorderColor(), QColor(3, 3, 3));
}

void TestTableViewWiring::viewKeptColoursSurviveWithoutModel()
{
    TableView view;
    const QColor section(200, 10, 10);
    const QColor outside(10, 200, 10);
    view.setProperty("highlightedSectionColor", section);
    view.setProperty("outsideDataRegionCellColor", outside);
    view.setProperty("editorBackgroundColor", QColor(1, 2, 3));
    // Only the model stores this colour, so without one the value is lost and reads back as an
    // invalid QColor. The colours set above are kept by the view itself.
    view.setProperty("mainCellColor", QColor(4, 5, 6));
    view.setProperty("mainCellEmanationAlpha", 128);
    QCOMPARE(view.property("outsideDataRegionCellColor").value<QColor>(), outside);
    QCOMPARE(view.property("editorBackgroundColor").value<QColor>(), QColor(1, 2, 3));
    // A model-only colour has nowhere to go yet.
    QVERIFY(!view.property("mainCellColor").value<QColor>().isValid());

    auto *model = new TableModel(true);
    view.setModel(model);
    // setModel hands over the section colour alone.
    QCOMPARE(model->highlightedSectionColor, section);
    // The view still has this colour, but setModel does not pass it on; it would reach the model
    // only when the property is set again.
    QVERIFY(model->outsideDataRegionCellColor != outside);
    // Set again because the first value was given when there was no model to take it.
    view.setProperty("mainCellEmanationAlpha", 128);
    QCOMPARE(view.property("mainCellEmanationAlpha").toInt(), 128);
    // The property is an integer on a scale to 255 and the model's field a fraction: 128 becomes
    // 128 / 255, about 0.502. The tolerance allows for float rounding.
    QVERIFY(qAbs(model->mainCellEmanationAlpha - 128.0f / 255.0f) < 1e-6f);
}

void TestTableViewWiring::constructionParts()
{
    ViewFixture f;
    QCOMPARE(f.view.paneKind(), int(AbstractTableView::mainGridKind));
    QCOMPARE(f.view.topFrozenPane()->paneKind(), int(AbstractTableView::topPaneKind));
    QCOMPARE(f.view.leftFrozenPane()->paneKind(), int(AbstractTableView::leftPaneKind));
    QCOMPARE(f.view.cornerFrozenPane()->paneKind(), int(AbstractTableView::cornerPaneKind));
    QCOMPARE(f.view.topFrozenPane()->orientation(), QStringLiteral("horizontal"));
    QCOMPARE(f.view.leftFrozenPane()->orientation(), QStringLiteral("vertical"));
    QCOMPARE(f.view.cornerFrozenPane()->orientation(), QStringLiteral("corner"));
    // No header rows: the top and corner panes hide, and hold the model all the same, so that
    // showing them later makes no section for every row at once.
    QVERIFY(f.view.topFrozenPane()->isHidden());
    QVERIFY(f.view.cornerFrozenPane()->isHidden());
    QCOMPARE(f.view.topFrozenPane()->model(), f.model);
    QCOMPARE(f.view.cornerFrozenPane()->model(), f.model);
    QCOMPARE(f.view.leftFrozenPane()->model(), f.model);
    // The top pane shows row labels over the grid's, the left pane column labels.
    QVERIFY(!f.view.topFrozenPane()->verticalHeader()->isHidden());
    QVERIFY(f.view.topFrozenPane()->horizontalHeader()->isHidden());
    QVERIFY(!f.view.leftFrozenPane()->horizontalHeader()->isHidden());
    QVERIFY(f.view.leftFrozenPane()->verticalHeader()->isHidden());
    QVERIFY(f.view.cornerFrozenPane()->verticalHeader()->isHidden());
    // The pane has a TableDelegate as the grid does, not Qt's default one.
    QVERIFY(qobject_cast<TableDelegate *>(f.view.topFrozenPane()->itemDelegate()));
    QCOMPARE(f.view.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(f.view.selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(f.view.property("preview_mode").toBool(), false);
    QVERIFY(f.view.cornerWidget());
    QVERIFY(f.view.findChild<QTimer *>(QStringLiteral("cellEditorPanelCursorTimer")));
    // The view's commands are the table-view commands, and the panes share them.
    RecordingCommandWindow window;
    // The table is built on the window's actions. Comparing action pointers below shows that a
    // pane uses the very same QAction as the grid, not a copy.
    const CommandTable commands = commandTableWithActions(window);
    f.view.setCommands(commands);
    QCOMPARE(f.view.contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(f.view.leftFrozenPane()->commandTable().action(QStringLiteral("Copy Cell(s)")),
             commands.action(QStringLiteral("Copy Cell(s)")));
    // Keys typed in a pane move the table's selection.
    QTest::keyClick(f.view.topFrozenPane(), Qt::Key_Down);
    // The main cell started in row 0, so one Down gives row 1. The key went to a pane that is
    // hidden here, and still moved the selection.
    QCOMPARE(f.model->mainCell.startRow, 1);
    // A frozen pane of no kind.
    FrozenTableView loose;
    QCOMPARE(loose.paneKind(), int(AbstractTableView::unsetPaneKind));
    // A pane made without a view has not been told any header count, which -1 keeps apart from a
    // real count of 0.
    QCOMPARE(loose.numHeaderRows(), -1);
    QCOMPARE(loose.orientation(), QStringLiteral("none"));
}

void TestTableViewWiring::destroyedWithOpenGroupRunsNothing()
{
    // Declared outside the block so that it outlives the fixture: an undo or redo run during
    // teardown would still be written to it and be seen afterwards.
    QStringList log;
    DeletionLoggedCommand::deletions.clear();
    {
        ViewFixture f;
        f.view.beginUndoGroup(QStringLiteral("Run Script"));
        QVERIFY(
            f.view.pushUndoCommand(new DeletionLoggedCommand(f.model, log, QStringLiteral("a"))));
        QCOMPARE(log, QStringList { QStringLiteral("a redo") });
        // The group is left open on purpose, so its command belongs to no finished step when the
        // view is destroyed.
        QCOMPARE(f.view.openUndoGroupCount(), 1);
    }
    QCOMPARE(log, QStringList { QStringLiteral("a redo") });
    // One entry means that the command was deleted once, neither left behind nor deleted twice,
    // and the unchanged log above shows that it was not undone first.
    QCOMPARE(DeletionLoggedCommand::deletions, QStringList { QStringLiteral("deleted") });
}

// Makes a main() that creates the application object the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTableViewWiring)
#include "tst_tableview_wiring.moc"
