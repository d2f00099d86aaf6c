// A view hidden inside a shown window (a tab behind another, a frozen pane not shown) leaves a
// theme or font change's geometry work to its next show, and then looks as a view made after
// the change does.

#include "headerfreeze.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>
#include <vector>

namespace {

// Header texts of several widths, so that a header's size hint depends on its font.
QByteArray tableCsv()
{
    QByteArray csv = "id,a much longer column name,x\n";
    for (int r = 0; r < 150; ++r)
        csv += QByteArray::number(r * 37) + ",value " + QByteArray::number(r) + ",w\n";
    return csv;
}

enum class Change { Font, StyleSheet };

// What a theme change does to the window: a new font reaches every widget, or a new sheet
// polishes every widget again with other header sizes.
void applyChange(QWidget &window, Change change)
{
    if (change == Change::Font) {
        QFont font = window.font();
        font.setPointSize(font.pointSize() > 0 ? font.pointSize() * 2 : 20);
        window.setFont(font);
    } else {
        window.setStyleSheet(QStringLiteral(
            "QHeaderView { font-size: 22pt; } QHeaderView::section { padding: 7px; }"));
    }
}

// The sizes a user sees of a view: its headers' room, its row height, its viewport and scroll
// ranges.
struct Shape
{
    int rowHeaderWidth = 0;
    int columnHeaderHeight = 0;
    int rowHeight = 0;
    QRect viewport;
    int horizontalRange = 0;
    int verticalRange = 0;

    static Shape of(const QTableView &view)
    {
        Shape shape;
        shape.rowHeaderWidth = view.verticalHeader()->width();
        shape.columnHeaderHeight = view.horizontalHeader()->height();
        shape.rowHeight = view.verticalHeader()->sectionSize(0);
        shape.viewport = view.viewport()->geometry();
        shape.horizontalRange = view.horizontalScrollBar()->maximum();
        shape.verticalRange = view.verticalScrollBar()->maximum();
        return shape;
    }
    bool operator==(const Shape &other) const = default;
};

char *toString(const Shape &shape)
{
    return qstrdup(QStringLiteral("header %1 x %2, row %3, viewport %4,%5 %6x%7, ranges %8 %9")
                       .arg(shape.rowHeaderWidth)
                       .arg(shape.columnHeaderHeight)
                       .arg(shape.rowHeight)
                       .arg(shape.viewport.x())
                       .arg(shape.viewport.y())
                       .arg(shape.viewport.width())
                       .arg(shape.viewport.height())
                       .arg(shape.horizontalRange)
                       .arg(shape.verticalRange)
                       .toUtf8()
                       .constData());
}

// A shown window with two stacks of one size side by side: the left one holds the tables the
// change meets, the right one the fresh tables made after it.
class Window
{
public:
    Window()
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        path = writeFileIn(dir, QStringLiteral("table.csv"), tableCsv());
        auto *layout = new QHBoxLayout(&window);
        for (QStackedWidget *stack : { &before, &after }) {
            stack->setFixedSize(420, 320);
            layout->addWidget(stack);
        }
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    TableView *addView(QStackedWidget &stack, int headerRows = 0)
    {
        // The view owns the model it shows.
        auto *model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        auto *view = new TableView;
        views.emplace_back(view);
        view->setItemDelegate(new TableDelegate(view));
        if (headerRows > 0)
            freezeHeaders(model, *view, headerRows, 0);
        else
            view->setModel(model);
        stack.addWidget(view);
        return view;
    }

    QTemporaryDir dir;
    QString path;
    QWidget window;
    QStackedWidget before;
    QStackedWidget after;
    std::vector<std::unique_ptr<TableView>> views;
    bool exposed = false;
};

} // namespace

Q_DECLARE_METATYPE(Change)

class TestHiddenGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aHiddenTabTakesTheChangeWhenShown_data()
    {
        QTest::addColumn<Change>("change");
        // The headers take their texts' font from the model, the room around them from the
        // style.
        QTest::addColumn<bool>("headersResized");
        QTest::newRow("a new font") << Change::Font << false;
        QTest::newRow("a new style sheet") << Change::StyleSheet << true;
    }

    void aHiddenTabTakesTheChangeWhenShown()
    {
        QFETCH(Change, change);
        QFETCH(bool, headersResized);
        Window w;
        QVERIFY(w.exposed);
        TableView *shown = w.addView(w.before);
        TableView *hidden = w.addView(w.before);
        w.before.setCurrentWidget(shown);
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible());
        const Shape old = Shape::of(*shown);
        const int hiddenPasses = hidden->geometryPassCount();
        const int shownPasses = shown->geometryPassCount();

        applyChange(w.window, change);

        QCOMPARE(hidden->geometryPassCount(), hiddenPasses);
        QVERIFY(hidden->hasPendingGeometries());
        QVERIFY(shown->geometryPassCount() > shownPasses);
        QVERIFY(!shown->hasPendingGeometries());
        const Shape shownNow = Shape::of(*shown);
        QCOMPARE(shownNow.rowHeaderWidth != old.rowHeaderWidth
                     || shownNow.columnHeaderHeight != old.columnHeaderHeight,
                 headersResized);

        TableView *fresh = w.addView(w.after);
        w.after.setCurrentWidget(fresh);
        QVERIFY(fresh->isVisible());
        const Shape expected = Shape::of(*fresh);
        QCOMPARE(shownNow, expected);
        // Checked before any event is handled: the first paint of the tab shows these.
        w.before.setCurrentWidget(hidden);
        QVERIFY(hidden->isVisible());
        QVERIFY(!hidden->hasPendingGeometries());
        QCOMPARE(Shape::of(*hidden), expected);
    }

    // A pane that is not frozen stays hidden over a shown grid until freezing brings it up.
    void aHiddenFrozenPaneTakesTheChangeWhenShown_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a new font") << Change::Font;
        QTest::newRow("a new style sheet") << Change::StyleSheet;
    }

    void aHiddenFrozenPaneTakesTheChangeWhenShown()
    {
        QFETCH(Change, change);
        Window w;
        QVERIFY(w.exposed);
        TableView *view = w.addView(w.before);
        QTRY_VERIFY(view->isVisible());
        FrozenTableView *pane = view->topFrozenPane();
        QVERIFY(pane && !pane->isVisible());
        const int passes = pane->geometryPassCount();

        applyChange(w.window, change);

        QCOMPARE(pane->geometryPassCount(), passes);
        QVERIFY(pane->hasPendingGeometries());

        TableView *fresh = w.addView(w.after, 1);
        QTRY_VERIFY(fresh->topFrozenPane()->isVisible());
        freezeHeaders(view->tableModel(), *view, 1, 0);
        QVERIFY(pane->isVisible());
        QVERIFY(!pane->hasPendingGeometries());
        QCOMPARE(Shape::of(*view), Shape::of(*fresh));
        QCOMPARE(pane->verticalHeader()->width(),
                 fresh->topFrozenPane()->verticalHeader()->width());
        QCOMPARE(pane->horizontalHeader()->height(),
                 fresh->topFrozenPane()->horizontalHeader()->height());
    }

    // A change inside a batch lays no view out until the batch ends; then each shown view is
    // laid out as a fresh view is, and a hidden one still waits for its show.
    void aBatchLaysShownViewsOutAtItsEnd_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a new font") << Change::Font;
        QTest::newRow("a new style sheet") << Change::StyleSheet;
    }

    void aBatchLaysShownViewsOutAtItsEnd()
    {
        QFETCH(Change, change);
        Window w;
        QVERIFY(w.exposed);
        TableView *shown = w.addView(w.before, 1);
        TableView *hidden = w.addView(w.before);
        w.before.setCurrentWidget(shown);
        QTRY_VERIFY(shown->topFrozenPane()->isVisible());
        const int shownPasses = shown->geometryPassCount();
        const int panePasses = shown->topFrozenPane()->geometryPassCount();
        const int hiddenPasses = hidden->geometryPassCount();
        {
            const AbstractTableView::GeometryBatch batch;
            applyChange(w.window, change);
            QCOMPARE(shown->geometryPassCount(), shownPasses);
            QCOMPARE(shown->topFrozenPane()->geometryPassCount(), panePasses);
        }
        // What the end's pass moves may ask for more, which run at once.
        QVERIFY(shown->geometryPassCount() > shownPasses);
        QVERIFY(shown->topFrozenPane()->geometryPassCount() > panePasses);
        QVERIFY(!shown->hasPendingGeometries());
        QCOMPARE(hidden->geometryPassCount(), hiddenPasses);
        QVERIFY(hidden->hasPendingGeometries());

        TableView *fresh = w.addView(w.after, 1);
        w.after.setCurrentWidget(fresh);
        QVERIFY(fresh->topFrozenPane()->isVisible());
        QCOMPARE(Shape::of(*shown), Shape::of(*fresh));
        QCOMPARE(Shape::of(*shown->topFrozenPane()), Shape::of(*fresh->topFrozenPane()));
    }

    // Before its window is first shown a view is sized and scrolled as it always was.
    void aViewOfAnUnshownWindowStillLaysOut()
    {
        QTemporaryDir dir;
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        const QString path = writeFileIn(dir, QStringLiteral("table.csv"), tableCsv());
        auto *model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        QWidget window;
        auto *view = new TableView(&window);
        view->setModel(model);
        view->resize(300, 200);
        const int passes = view->geometryPassCount();
        applyChange(window, Change::Font);
        QVERIFY(view->geometryPassCount() > passes);
        QVERIFY(!view->hasPendingGeometries());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(TestHiddenGeometry)
#include "tst_tableview_hiddengeometry.moc"
