/*
 * Renders a small tree widget into an image and checks, pixel by pixel, where the vertical guide
 * lines appear in the branch area left of the rows. GuideTree builds the same widget for each
 * test, a row's rectangle says where to look, and the colour helpers compare or count pixels
 * there. A test that changes a setting, such as the indentation or the guide colour, does so
 * before it grabs the image, because a grabbed image does not follow later changes.
 */
#include "ui/treewidgetwithguides.h"

#include <QImage>
#include <QtTest>

namespace {

// colourPixels counts exact matches, so this has to be a colour that nothing else in the branch
// area is painted in.
const QColor guide(255, 0, 0);
const int indent = 20;

// The x of the guide line of the given level (0: the top-level parent's children).
int levelX(int level)
{
    // Level 0 gives 0 + 20 - 1 - 10 = 9 and level 1 gives 20 + 20 - 1 - 10 = 29, near the middle
    // of the columns 0..19 and 20..39.
    return level * indent + indent - 1 - indent / 2;
}

// top0 (expanded): a, b (expanded: b1, b2), c (collapsed: c1); top1.
struct GuideTree
{
    // The view owns the items through their parents, so the raw pointers below stay valid as long
    // as this struct does.
    TreeWidgetWithGuides view;
    QTreeWidgetItem *top0 = nullptr;
    QTreeWidgetItem *a = nullptr;
    QTreeWidgetItem *b = nullptr;
    QTreeWidgetItem *b1 = nullptr;
    QTreeWidgetItem *b2 = nullptr;
    QTreeWidgetItem *c = nullptr;
    QTreeWidgetItem *top1 = nullptr;

    GuideTree()
    {
        view.setHeaderHidden(true);
        view.setIndentation(indent);
        view.setUniformRowHeights(true);
        view.setTreeGuideColor(guide);
        view.resize(300, 300);
        top0 = new QTreeWidgetItem(&view, { QStringLiteral("top0") });
        a = new QTreeWidgetItem(top0, { QStringLiteral("a") });
        b = new QTreeWidgetItem(top0, { QStringLiteral("b") });
        b1 = new QTreeWidgetItem(b, { QStringLiteral("b1") });
        b2 = new QTreeWidgetItem(b, { QStringLiteral("b2") });
        c = new QTreeWidgetItem(top0, { QStringLiteral("c") });
        new QTreeWidgetItem(c, { QStringLiteral("c1") });
        top1 = new QTreeWidgetItem(&view, { QStringLiteral("top1") });
        top0->setExpanded(true);
        b->setExpanded(true);
    }

    // Grabs the viewport and not the whole view, because visualItemRect gives viewport
    // coordinates. A row's coordinates can then index the image directly at a device pixel ratio
    // of 1.
    QImage image() { return view.viewport()->grab().toImage(); }
    QRect row(QTreeWidgetItem *item) { return view.visualItemRect(item); }
};

bool isColour(const QImage &image, int x, int y, const QColor &color)
{
    // QColor::rgb() leaves out the alpha, so red, green and blue decide.
    return image.pixelColor(x, y).rgb() == color.rgb();
}

// The pixels of the row's branch area that are in the colour.
int colourPixels(const QImage &image, const QRect &row, const QColor &color)
{
    int count = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        // The row's rectangle starts where the item's content starts; for a, two indents deep, the
        // loop covers x 0..39.
        for (int x = 0; x < row.left(); ++x)
            count += isColour(image, x, y, color) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestTreeGuides : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void topLevelRowsHaveNone();
    void ends_data();
    void ends();
    void deepRowsStopAtTheArea_data();
    void deepRowsStopAtTheArea();
    void paletteMidWithoutColour();
    void noIndentationDrawsNothing();
};

void TestTreeGuides::topLevelRowsHaveNone()
{
    GuideTree tree;
    const QImage image = tree.image();
    QCOMPARE(colourPixels(image, tree.row(tree.top0), guide), 0);
    QCOMPARE(colourPixels(image, tree.row(tree.top1), guide), 0);
    // Without this check a view that draws no guides at all would pass.
    QVERIFY(colourPixels(image, tree.row(tree.a), guide) > 0);
}

void TestTreeGuides::ends_data()
{
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("expandC");
    QTest::addColumn<int>("topOffset");    // first guide pixel below the row's top
    QTest::addColumn<int>("bottomOffset"); // last guide pixel above the row's bottom
    QTest::newRow("first child starts 3 down") << "a" << 0 << false << 3 << 0;
    QTest::newRow("middle child runs through") << "b" << 0 << false << 0 << 0;
    QTest::newRow("collapsed last child ends 3 up") << "c" << 0 << false << 0 << 3;
    QTest::newRow("expanded last child keeps it to the bottom") << "c" << 0 << true << 0 << 0;
    QTest::newRow("last leaf ends its parent's guide") << "b2" << 1 << false << 0 << 3;
    QTest::newRow("last leaf of a middle child keeps the outer one")
        << "b2" << 0 << false << 0 << 0;
}

void TestTreeGuides::ends()
{
    QFETCH(QString, rowName);
    QFETCH(int, level);
    QFETCH(bool, expandC);
    QFETCH(int, topOffset);
    QFETCH(int, bottomOffset);
    GuideTree tree;
    // Expanding c adds a row and changes its guide, so it comes before the rectangle and the image
    // are taken.
    tree.c->setExpanded(expandC);
    // MatchRecursive reaches below the top level, and MatchExactly keeps "b" from also finding b1
    // and b2.
    const QList<QTreeWidgetItem *> found
        = tree.view.findItems(rowName, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    const QRect row = tree.row(found.first());
    const QImage image = tree.image();
    const int x = levelX(level);
    const int first = row.top() + topOffset;
    const int last = row.bottom() - bottomOffset;
    // The equality checks both directions: for a row at y 20..39 with offsets 3 and 0, the guide
    // must be present at 23..39 and absent at 20..22.
    for (int y = row.top(); y <= row.bottom(); ++y)
        QVERIFY2(
            isColour(image, x, y, guide) == (y >= first && y <= last),
            qPrintable(QStringLiteral("y %1 of %2..%3").arg(y).arg(row.top()).arg(row.bottom())));
}

void TestTreeGuides::deepRowsStopAtTheArea_data()
{
    QTest::addColumn<bool>("rootDecorated");
    QTest::addColumn<QList<int>>("levels");
    QTest::newRow("every level fits") << true << QList<int> { 0, 1 };
    // Without root decoration the top-level parent's level lies left of the area.
    QTest::newRow("outer level outside the area") << false << QList<int> { 1 };
}

void TestTreeGuides::deepRowsStopAtTheArea()
{
    QFETCH(bool, rootDecorated);
    QFETCH(QList<int>, levels);
    GuideTree tree;
    tree.view.setRootIsDecorated(rootDecorated);
    const QRect row = tree.row(tree.b1);
    const QImage image = tree.image();
    const int y = row.center().y();
    // Without root decoration the columns move one indent to the left: level 0 falls at 9 - 20 =
    // -11, which is no pixel of the image and is skipped below, and level 1 at 29 - 20 = 9.
    const int shift = rootDecorated ? 0 : -indent;
    for (int level = 0; level < 2; ++level) {
        const int x = levelX(level) + shift;
        if (x >= 0)
            QCOMPARE(isColour(image, x, y, guide), levels.contains(level));
    }
    // A rectangle one pixel high limits the count to the line y. The count equals the number of
    // levels, so a guide is one pixel wide.
    QCOMPARE(colourPixels(image, QRect(row.left(), y, row.width(), 1), guide), int(levels.size()));
}

void TestTreeGuides::paletteMidWithoutColour()
{
    GuideTree tree;
    // An invalid colour takes back the one set by GuideTree, and the palette's Mid has to step in.
    tree.view.setTreeGuideColor(QColor());
    QPalette palette = tree.view.palette();
    palette.setColor(QPalette::Mid, QColor(0, 0, 255));
    tree.view.setPalette(palette);
    const QImage image = tree.image();
    // b is a middle child, so its level 0 guide runs through the whole row and the row's centre
    // lies on it.
    QVERIFY(isColour(image, levelX(0), tree.row(tree.b).center().y(), QColor(0, 0, 255)));
    QCOMPARE(colourPixels(image, tree.row(tree.b), guide), 0);
}

void TestTreeGuides::noIndentationDrawsNothing()
{
    GuideTree tree;
    tree.view.setIndentation(0);
    const QImage image = tree.image();
    for (QTreeWidgetItem *item : { tree.a, tree.b1, tree.c })
        QCOMPARE(colourPixels(image, tree.row(item), guide), 0);
}

QTEST_MAIN(TestTreeGuides)
#include "tst_treeguides.moc"
