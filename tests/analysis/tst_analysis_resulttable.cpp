/*
 * Checks the table that shows analysis results, from its cells to the screen and the clipboard.
 * Texts go into an AnalysisTableModel, mostly through a Fixture that keeps Qt's model tester
 * attached. AnalysisTableView selects, copies, scrolls and opens menus over that model, and
 * PercentBarDelegate paints the cells that hold a fraction. Model tests look at stored values and
 * at the notifications sent, view tests at the clipboard, signals and events, and delegate tests
 * at the pixels of an image. The tests share one clipboard, so it is cleared before each of them.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/percentbardelegate.h"
#include "support/contexttranslator.h"
#include "ui/theme.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using Cells = QList<QPair<int, int>>;
using Texts = QList<QStringList>;

namespace {

// A model under the tester, filled from rows of texts.
struct Fixture
{
    // Must stay declared before the tester, which takes its address and has to be destroyed first.
    AnalysisTableModel model;
    // Attached while the model is still empty, so the tester also follows the insertions made by
    // the constructor below. In QtTest mode a broken model rule fails the running test.
    QAbstractItemModelTester tester { &model,
                                      QAbstractItemModelTester::FailureReportingMode::QtTest };

    explicit Fixture(const Texts &texts = {})
    {
        model.setRowCount(int(texts.size()));
        // The first row sets the width, so no later row may be longer: its extra cells would lie
        // outside the model. Without texts the model stays 0 by 0.
        model.setColumnCount(texts.isEmpty() ? 0 : int(texts.first().size()));
        for (int row = 0; row < texts.size(); ++row) {
            for (int column = 0; column < texts.at(row).size(); ++column)
                model.setData(model.index(row, column), texts.at(row).at(column));
        }
    }
};

// Gives an empty string both when the clipboard holds no CSV and when the CSV is empty. A test
// that must tell these apart also has to ask hasFormat().
QString clipboardCsv()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime ? QString::fromUtf8(mime->data(QStringLiteral("text/csv"))) : QString();
}

QString clipboardText()
{
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

// Paints one cell of the model's first row through the delegate on a white image.
QImage paintCell(const PercentBarDelegate &delegate, const QModelIndex &index, bool selected)
{
    // With a width of 100 pixels a fraction of 0.25 covers 25 of them, so expected bar widths read
    // as percentages.
    QImage image(100, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled;
    if (selected)
        option.state |= QStyle::State_Selected;
    // No bar or background in these tests uses this green, so its pixels can only come from the
    // selection highlight.
    option.palette.setColor(QPalette::Highlight, QColor(0, 128, 0));
    delegate.paint(&painter, option, index);
    // The painter has to let go of the image before the image is returned and read.
    painter.end();
    return image;
}

} // namespace

class TestAnalysisResultTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void freshCell_data();
    void freshCell();
    void setData_data();
    void setData();
    void outOfRangeIndex();
    void headerData_data();
    void headerData();
    void setHeaderDataExtendsLabels();
    void setHeaderLabels();
    void selectableColumns();
    void setColumnSelectableOutOfRange_data();
    void setColumnSelectableOutOfRange();
    void rowNotifications_data();
    void rowNotifications();
    void columnCountKeepsCellsAndLabels();
    void clearKeepsFont();
    void notifyAllDataChanged();

    void copySelection_data();
    void copySelection();
    void copySelectionWithNothingSelected();
    void copyAll_data();
    void copyAll();
    void copyAllIncludesHiddenRows();
    void selectedRows();
    void colourProperties();
    void styleSheetSetsColours();
    void delegatePaintsBar_data();
    void delegatePaintsBar();
    void delegatePaintsTextInBlack();
    void delegatePaintsThroughBaseWithoutFraction_data();
    void delegatePaintsThroughBaseWithoutFraction();
    void pressClearsHeaderSelection_data();
    void pressClearsHeaderSelection();
    void wheel_data();
    void wheel();
    void contextMenu_data();
    void contextMenu();
    void languageChangeRetranslatesActions();
    void scaleColumnWidths();

private:
    // Deletes the directory when the test object goes, so the path put into the environment stays
    // valid for the whole run.
    QTemporaryDir runRoot;
};

void TestAnalysisResultTable::initTestCase()
{
    // A failure here keeps QTest from running the tests, so none of them runs with an unusable
    // path in the variable.
    QVERIFY(runRoot.isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
}

void TestAnalysisResultTable::init()
{
    // QTest calls this before each test and each data row, so a text copied by an earlier one
    // cannot pass for a result of the next.
    QApplication::clipboard()->clear(QClipboard::Clipboard);
}

void TestAnalysisResultTable::freshCell_data()
{
    // An invalid QVariant means that the role has nothing to give. The display role is different:
    // an untouched cell gives a valid but empty string.
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("display text is an empty string") << int(Qt::DisplayRole) << QVariant(QString());
    QTest::newRow("no value") << AnalysisTableModel::ValueRole << QVariant();
    QTest::newRow("no record") << AnalysisTableModel::RecordRole << QVariant();
    QTest::newRow("no bar") << AnalysisTableModel::PercentRole << QVariant();
    QTest::newRow("no number") << AnalysisTableModel::NumberRole << QVariant();
    QTest::newRow("not an integer") << AnalysisTableModel::IntegerFlagRole << QVariant(false);
    QTest::newRow("edit role is not served") << int(Qt::EditRole) << QVariant();
    QTest::newRow("tool tip is not served") << int(Qt::ToolTipRole) << QVariant();
}

void TestAnalysisResultTable::freshCell()
{
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    Fixture f;
    f.model.setRowCount(2);
    f.model.setColumnCount(3);
    const QVariant got = f.model.data(f.model.index(1, 2), role);
    // Validity and type are compared apart from the value, because QVariant may convert between
    // numeric types when comparing: an integer 0 could pass for false.
    QCOMPARE(got.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(got.typeId(), expected.typeId());
        QCOMPARE(got, expected);
    }
}

void TestAnalysisResultTable::setData_data()
{
    // `stored` is what setData() returns, `read` what data() gives afterwards. True with nothing
    // to read back means that the fraction was accepted as a way to remove the bar.
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariant>("read");

    const int percent = AnalysisTableModel::PercentRole;
    QTest::newRow("display text") << int(Qt::DisplayRole) << QVariant(QStringLiteral("abc"))
                                  << true << QVariant(QStringLiteral("abc"));
    QTest::newRow("edit role writes the text")
        << int(Qt::EditRole) << QVariant(42) << true << QVariant(QStringLiteral("42"));
    // The value, record and number roles give back the variant with its type, unlike the text role
    // above, where 42 comes back as "42".
    QTest::newRow("value kept as given") << AnalysisTableModel::ValueRole << QVariant(2.5) << true
                                         << QVariant(2.5);
    QTest::newRow("record kept as given") << AnalysisTableModel::RecordRole
                                          << QVariant(QStringList { "x", "y" }) << true
                                          << QVariant(QStringList { "x", "y" });
    QTest::newRow("number kept as given") << AnalysisTableModel::NumberRole
                                          << QVariant(qint64(7)) << true << QVariant(qint64(7));
    // The cell held 0.5 before: a refused fraction must not clear the bar.
    QTest::newRow("fraction that is not a number keeps the old one")
        << percent << QVariant(QStringLiteral("abc")) << false << QVariant(0.5);
    QTest::newRow("invalid fraction keeps the old one")
        << percent << QVariant() << false << QVariant(0.5);
    // Zero is kept, so it differs from having no bar: the delegate then fills the whole cell with
    // the background colour.
    QTest::newRow("zero fraction is a bar") << percent << QVariant(0.0) << true << QVariant(0.0);
    QTest::newRow("fraction from text") << percent << QVariant(QStringLiteral("0.25")) << true
                                        << QVariant(0.25);
    QTest::newRow("negative fraction removes the bar")
        << percent << QVariant(-1.0) << true << QVariant();
    QTest::newRow("NaN fraction is no bar")
        << percent << QVariant(std::numeric_limits<double>::quiet_NaN()) << true << QVariant();
    QTest::newRow("integer flag") << AnalysisTableModel::IntegerFlagRole << QVariant(1) << true
                                  << QVariant(true);
    QTest::newRow("other role refused") << int(Qt::ToolTipRole) << QVariant(QStringLiteral("t"))
                                        << false << QVariant();
}

void TestAnalysisResultTable::setData()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QFETCH(QVariant, read);
    Fixture f;
    f.model.setRowCount(2);
    f.model.setColumnCount(2);
    const QModelIndex cell = f.model.index(1, 1);
    // Each data row starts from a cell that has a bar, so a refused fraction can be told from one
    // that removes the bar.
    QVERIFY(f.model.setData(cell, 0.5, AnalysisTableModel::PercentRole));
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

    QCOMPARE(f.model.setData(cell, value, role), stored);
    // data() does not serve the edit role, so text written under it is read back as display text.
    const int readRole = role == Qt::EditRole ? int(Qt::DisplayRole) : role;
    const QVariant got = f.model.data(cell, readRole);
    QCOMPARE(got.isValid(), read.isValid());
    if (read.isValid())
        QCOMPARE(got, read);
    // setData() sends no dataChanged. Code that fills a model under an open view has to call
    // notifyAllDataChanged() afterwards, or the view is not told.
    QCOMPARE(changed.count(), 0);
    // The neighbour is untouched.
    QCOMPARE(f.model.data(f.model.index(1, 0), AnalysisTableModel::PercentRole), QVariant());
}

void TestAnalysisResultTable::outOfRangeIndex()
{
    Fixture f(Texts{ { "a", "b" } });
    AnalysisTableModel other;
    other.setRowCount(5);
    other.setColumnCount(5);
    // (3, 3) is a valid index of a 5 by 5 model but lies outside this 1 by 2 one. The model
    // therefore has to check row and column itself; isValid() alone would let it through to cells
    // that do not exist.
    const QModelIndex foreign = other.index(3, 3);
    QVERIFY(!f.model.setData(foreign, QStringLiteral("x")));
    QVERIFY(!f.model.data(foreign).isValid());
    QCOMPARE(f.model.flags(foreign), Qt::NoItemFlags);
    QVERIFY(!f.model.setData(QModelIndex(), QStringLiteral("x")));
    QVERIFY(!f.model.data(QModelIndex()).isValid());
    QCOMPARE(f.model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TestAnalysisResultTable::headerData_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // The test stores labels for columns 0 to 2 and for row 0. A section past the stored ones
    // shows its position counted from one, so section 4 gives "5".
    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    QTest::newRow("label beyond the list is the section plus one")
        << h << 4 << int(Qt::DisplayRole) << QVariant(QStringLiteral("5"));
    QTest::newRow("stored horizontal label")
        << h << 1 << int(Qt::DisplayRole) << QVariant(QStringLiteral("h1"));
    QTest::newRow("stored vertical label")
        << v << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("v0"));
    QTest::newRow("vertical beyond the list")
        << v << 2 << int(Qt::DisplayRole) << QVariant(QStringLiteral("3"));
    QTest::newRow("edit role not served") << h << 1 << int(Qt::EditRole) << QVariant();
    QTest::newRow("font role not served") << h << 1 << int(Qt::FontRole) << QVariant();
}

void TestAnalysisResultTable::headerData()
{
    QFETCH(int, orientation);
    QFETCH(int, section);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    Fixture f;
    f.model.setRowCount(3);
    f.model.setColumnCount(5);
    QVERIFY(f.model.setHeaderLabels(Qt::Horizontal, { "h0", "h1", "h2" }));
    QVERIFY(f.model.setHeaderData(0, Qt::Vertical, QStringLiteral("v0")));
    const QVariant got = f.model.headerData(section, Qt::Orientation(orientation), role);
    QCOMPARE(got.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(got, expected);
}

void TestAnalysisResultTable::setHeaderDataExtendsLabels()
{
    Fixture f;
    f.model.setRowCount(8);
    f.model.setColumnCount(1);
    QVERIFY(f.model.setHeaderData(0, Qt::Vertical, QStringLiteral("r0")));
    QVERIFY(f.model.setHeaderData(1, Qt::Vertical, QStringLiteral("r1")));
    QSignalSpy changed(&f.model, &QAbstractItemModel::headerDataChanged);

    // Two labels are stored, so writing section 5 lengthens the list to six. Sections 2 to 4 then
    // count as labelled, and the numbered fallback starts at section 6. The edit role is accepted
    // for writing although headerData() does not serve it.
    QVERIFY(f.model.setHeaderData(5, Qt::Vertical, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(changed.at(0).at(1).toInt(), 5);
    QCOMPARE(f.model.headerData(5, Qt::Vertical).toString(), QStringLiteral("x"));
    // The gap is filled with empty labels, not with the numbered fallback.
    for (int section = 2; section < 5; ++section)
        QCOMPARE(f.model.headerData(section, Qt::Vertical).toString(), QString());
    QCOMPARE(f.model.headerData(6, Qt::Vertical).toString(), QStringLiteral("7"));
    QCOMPARE(f.model.headerData(1, Qt::Vertical).toString(), QStringLiteral("r1"));

    // A refused role changes neither the label nor the signal count.
    QVERIFY(!f.model.setHeaderData(0, Qt::Vertical, QStringLiteral("y"), Qt::ToolTipRole));
    QCOMPARE(f.model.headerData(0, Qt::Vertical).toString(), QStringLiteral("r0"));
    QCOMPARE(changed.count(), 1);
}

void TestAnalysisResultTable::setHeaderLabels()
{
    Fixture f;
    f.model.setRowCount(2);
    f.model.setColumnCount(3);
    QVERIFY(f.model.setHeaderLabels(Qt::Vertical, { "first", "second" }));
    QCOMPARE(f.model.headerData(1, Qt::Vertical).toString(), QStringLiteral("second"));
    // Section 2 lies past the two labels and also past the two rows; headerData() still answers
    // with a number and not with an invalid value.
    QCOMPARE(f.model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    // A short list labels what it can and leaves the rest numbered.
    QVERIFY(f.model.setHeaderLabels(Qt::Horizontal, { "only" }));
    QCOMPARE(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("only"));
    QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("2"));
}

void TestAnalysisResultTable::selectableColumns()
{
    Fixture f;
    f.model.setRowCount(1);
    f.model.setColumnCount(3);
    const auto selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    QCOMPARE(f.model.flags(f.model.index(0, 1)), selectable);

    f.model.setColumnSelectable(1, false);
    // The column loses just the selectable flag. It stays enabled, so it is not drawn greyed out.
    QCOMPARE(f.model.flags(f.model.index(0, 1)), Qt::ItemIsEnabled);
    QCOMPARE(f.model.flags(f.model.index(0, 0)), selectable);

    // Growing keeps the setting of the columns that were there and gives new ones the default.
    f.model.setColumnCount(5);
    QCOMPARE(f.model.flags(f.model.index(0, 1)), Qt::ItemIsEnabled);
    QCOMPARE(f.model.flags(f.model.index(0, 4)), selectable);

    // A column cut off and grown again comes back selectable.
    f.model.setColumnSelectable(4, false);
    f.model.setColumnCount(4);
    f.model.setColumnCount(5);
    QCOMPARE(f.model.flags(f.model.index(0, 4)), selectable);

    f.model.setColumnSelectable(1, true);
    QCOMPARE(f.model.flags(f.model.index(0, 1)), selectable);

    // clear() drops the settings too, but column 1 was made selectable again just above, so this
    // checks that a rebuilt model starts with selectable columns.
    f.model.clear();
    f.model.setRowCount(1);
    f.model.setColumnCount(3);
    QCOMPARE(f.model.flags(f.model.index(0, 1)), selectable);
}

void TestAnalysisResultTable::setColumnSelectableOutOfRange_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("the column count") << 3;
    QTest::newRow("negative") << -1;
}

void TestAnalysisResultTable::setColumnSelectableOutOfRange()
{
    QFETCH(int, column);
    Fixture f;
    f.model.setRowCount(1);
    f.model.setColumnCount(3);
    f.model.setColumnSelectable(column, false);
    // The refused call must leave nothing behind that takes effect later. With 3 as the column,
    // growing from three to four columns brings exactly that column into being, and it has to be
    // selectable.
    f.model.setColumnCount(4);
    for (int c = 0; c < 4; ++c)
        QVERIFY(f.model.flags(f.model.index(0, c)) & Qt::ItemIsSelectable);
}

void TestAnalysisResultTable::rowNotifications_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // These are numbers of signals, not of rows: growing from 3 to 5 is announced once for both
    // rows.
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::newRow("equal count") << 3 << 3 << 0 << 0;
    QTest::newRow("growing") << 3 << 5 << 1 << 0;
    QTest::newRow("shrinking") << 3 << 1 << 0 << 1;
    QTest::newRow("to none") << 3 << 0 << 0 << 1;
    // A negative count is taken as 0, so -2 removes all three rows and announces them once, as
    // rows 0 to 2.
    QTest::newRow("negative is none") << 3 << -2 << 0 << 1;
}

void TestAnalysisResultTable::rowNotifications()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    Fixture f;
    f.model.setColumnCount(2);
    f.model.setRowCount(from);
    f.model.setData(f.model.index(0, 1), QStringLiteral("kept"));
    QSignalSpy insertedSpy(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedSpy(&f.model, &QAbstractItemModel::rowsRemoved);

    f.model.setRowCount(to);
    const int expectedRows = std::max(to, 0);
    QCOMPARE(f.model.rowCount(), expectedRows);
    QCOMPARE(insertedSpy.count(), inserted);
    QCOMPARE(removedSpy.count(), removed);
    // Arguments 1 and 2 of both signals are the first and the last row, inclusive. Going from 3 to
    // 5 inserts rows 3 to 4; going from 3 to 1 removes rows 1 to 2.
    if (inserted) {
        QCOMPARE(insertedSpy.at(0).at(1).toInt(), from);
        QCOMPARE(insertedSpy.at(0).at(2).toInt(), to - 1);
    }
    if (removed) {
        QCOMPARE(removedSpy.at(0).at(1).toInt(), expectedRows);
        QCOMPARE(removedSpy.at(0).at(2).toInt(), from - 1);
    }
    if (expectedRows > 0)
        QCOMPARE(f.model.data(f.model.index(0, 1)).toString(), QStringLiteral("kept"));
    // New rows have every cell, default ones.
    for (int row = 0; row < expectedRows; ++row)
        QVERIFY(f.model.data(f.model.index(row, 0)).isValid());
}

void TestAnalysisResultTable::columnCountKeepsCellsAndLabels()
{
    Fixture f(Texts{ { "a", "b", "c" }, { "d", "e", "f" } });
    QSignalSpy inserted(&f.model, &QAbstractItemModel::columnsInserted);
    QSignalSpy removed(&f.model, &QAbstractItemModel::columnsRemoved);
    // Asking for the present count sends no signal at all.
    f.model.setColumnCount(3);
    QCOMPARE(inserted.count() + removed.count(), 0);

    f.model.setColumnCount(1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(f.model.data(f.model.index(1, 0)).toString(), QStringLiteral("d"));
    // The count goes 3, 1, 2. Cell (1, 1) held "e" at the start and is now a default cell, with
    // empty text and no bar.
    f.model.setColumnCount(2);
    QCOMPARE(inserted.count(), 1);
    // The cut cell does not come back.
    QCOMPARE(f.model.data(f.model.index(1, 1)).toString(), QString());
    QCOMPARE(f.model.data(f.model.index(1, 1), AnalysisTableModel::PercentRole), QVariant());
}

void TestAnalysisResultTable::clearKeepsFont()
{
    Fixture f(Texts{ { "a" } });
    QFont font(QStringLiteral("Monospace"), 17);
    // The font is a public member of the model and reaches the view through data() under the font
    // role.
    f.model.font = font;
    QCOMPARE(f.model.data(f.model.index(0, 0), Qt::FontRole).value<QFont>(), font);
    f.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("title"));
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);

    // A single reset announces the loss of cells, counts and labels. The font is left alone, so it
    // need not be set again before the model is refilled.
    f.model.clear();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.model.columnCount(), 0);
    QCOMPARE(f.model.font, font);
    f.model.setRowCount(1);
    f.model.setColumnCount(1);
    // The stored label "title" went with the reset, so the numbered fallback shows.
    QCOMPARE(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    QCOMPARE(f.model.data(f.model.index(0, 0)).toString(), QString());
}

void TestAnalysisResultTable::notifyAllDataChanged()
{
    Fixture f;
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    f.model.setRowCount(3);
    f.model.notifyAllDataChanged();
    // Three rows without a column hold no cell, so there are no corner indexes to send and the
    // call stays silent.
    QCOMPARE(changed.count(), 0);

    f.model.setColumnCount(2);
    f.model.notifyAllDataChanged();
    QCOMPARE(changed.count(), 1);
    // One signal spans the model from its first to its last cell, here (0, 0) to (2, 1).
    QCOMPARE(changed.at(0).at(0).toModelIndex(), f.model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), f.model.index(2, 1));
    // An empty role list tells the receivers that any role may have changed.
    QVERIFY(changed.at(0).at(2).value<QList<int>>().isEmpty());
}

void TestAnalysisResultTable::copySelection_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<Cells>("selected");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("plain");

    // Both texts cover the bounding rectangle of the selection. Cells inside it that are not
    // selected come out empty but keep their separators. CR LF stands between rows, and none
    // follows the last one.
    const Texts grid { { "a", "x", "y" }, { "p", "q", "r" }, { "s", "t", "b" } };
    QTest::newRow("two corners give the bounding rectangle")
        << grid << Cells { { 0, 0 }, { 2, 2 } } << QStringLiteral("a,,\r\n,,\r\n,,b")
        << QStringLiteral("a\t\t\r\n\t\t\r\n\t\tb");
    QTest::newRow("selection order does not matter")
        << grid << Cells { { 2, 2 }, { 0, 0 } } << QStringLiteral("a,,\r\n,,\r\n,,b")
        << QStringLiteral("a\t\t\r\n\t\t\r\n\t\tb");
    QTest::newRow("one cell") << grid << Cells { { 1, 1 } } << QStringLiteral("q")
                              << QStringLiteral("q");
    QTest::newRow("gap inside a row") << grid << Cells { { 1, 0 }, { 1, 2 } }
                                      << QStringLiteral("p,,r") << QStringLiteral("p\t\tr");
    QTest::newRow("rectangle not at the origin")
        << grid << Cells { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 } }
        << QStringLiteral("q,r\r\nt,b") << QStringLiteral("q\tr\r\nt\tb");
    // Rows 0 to 1 and columns 1 to 2 bound these two cells, so the first line starts with an empty
    // field and the second ends with one.
    QTest::newRow("ragged rows are padded to the widest column")
        << grid << Cells { { 0, 2 }, { 1, 1 } } << QStringLiteral(",y\r\nq,")
        << QStringLiteral("\ty\r\nq\t");

    // Each text quotes its own separator: the comma matters to the CSV, the tab to the plain text.
    // Quotes and line feeds would break both formats, so both texts quote them.
    const Texts awkward { { "x,y", "say \"hi\"", "a\tb", "two\nlines" } };
    QTest::newRow("comma is quoted only in the csv text")
        << awkward << Cells { { 0, 0 } } << QStringLiteral("\"x,y\"") << QStringLiteral("x,y");
    QTest::newRow("quote is doubled in both texts")
        << awkward << Cells { { 0, 1 } } << QStringLiteral("\"say \"\"hi\"\"\"")
        << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("tab is quoted only in the tab text")
        << awkward << Cells { { 0, 2 } } << QStringLiteral("a\tb") << QStringLiteral("\"a\tb\"");
    QTest::newRow("line feed is quoted in both texts")
        << awkward << Cells { { 0, 3 } } << QStringLiteral("\"two\nlines\"")
        << QStringLiteral("\"two\nlines\"");
    // The CSV lies on the clipboard as bytes, which clipboardCsv() decodes as UTF-8, so another
    // encoding would show up here as changed characters.
    QTest::newRow("non-ASCII text survives as UTF-8")
        << Texts { { QStringLiteral("Zürich €") } } << Cells { { 0, 0 } }
        << QStringLiteral("Zürich €") << QStringLiteral("Zürich €");
}

void TestAnalysisResultTable::copySelection()
{
    QFETCH(Texts, texts);
    // The alias is needed here: QFETCH is a macro, and the comma in QPair<int, int> would split
    // its argument.
    QFETCH(Cells, selected);
    QFETCH(QString, csv);
    QFETCH(QString, plain);
    Fixture f(texts);
    AnalysisTableView view;
    // Has to come before the loop, because the selection made there belongs to this model and goes
    // through the selection model that the view gets with it.
    view.setModel(&f.model);
    // Select adds a cell without clearing the earlier ones, so the cells are selected one by one
    // in the order of the data row.
    for (const auto &[row, column] : selected)
        view.selectionModel()->select(f.model.index(row, column), QItemSelectionModel::Select);

    view.copySelection();
    QCOMPARE(clipboardCsv(), csv);
    QCOMPARE(clipboardText(), plain);
}

void TestAnalysisResultTable::copySelectionWithNothingSelected()
{
    Fixture f(Texts{ { "a", "b" } });
    AnalysisTableView view;
    view.setModel(&f.model);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Without a selection there is no rectangle to copy, and the clipboard keeps its content
    // instead of being emptied.
    view.copySelection();
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/csv")));
}

void TestAnalysisResultTable::copyAll_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<bool>("rowLabels");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("plain");
    const Texts grid { { "a", "", "c" }, { "d,e", "f", "" } };
    QTest::newRow("without row labels, empty cells keep their separators")
        << grid << false << QStringLiteral("a,,c\r\n\"d,e\",f,")
        << QStringLiteral("a\t\tc\r\nd,e\tf\t");
    // Row labels are quoted like cells: "t,wo" gets quotes in the CSV, where its comma would split
    // it, and none in the tab text.
    QTest::newRow("with row labels")
        << grid << true << QStringLiteral("one,a,,c\r\n\"t,wo\",\"d,e\",f,")
        << QStringLiteral("one\ta\t\tc\r\nt,wo\td,e\tf\t");
    QTest::newRow("empty model gives two empty texts")
        << Texts {} << true << QString() << QString();
}

void TestAnalysisResultTable::copyAll()
{
    QFETCH(Texts, texts);
    QFETCH(bool, rowLabels);
    QFETCH(QString, csv);
    QFETCH(QString, plain);
    Fixture f(texts);
    if (!texts.isEmpty()) {
        f.model.setHeaderLabels(Qt::Vertical, { "one", "t,wo" });
        // Column labels are set as well, and the expected texts show that they are not copied.
        f.model.setHeaderLabels(Qt::Horizontal, { "H1", "H2", "H3" });
    }
    AnalysisTableView view;
    view.setModel(&f.model);
    // Even an empty model must replace this text. That differs from copySelection() with nothing
    // selected, which leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("old"));

    view.copyAll(rowLabels);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    // Needed for the empty model, where the comparison of the texts would also pass if no CSV had
    // been put on the clipboard.
    QVERIFY(mime->hasFormat(QStringLiteral("text/csv")));
    QCOMPARE(clipboardCsv(), csv);
    QCOMPARE(clipboardText(), plain);
}

void TestAnalysisResultTable::copyAllIncludesHiddenRows()
{
    Fixture f(Texts{ { "a", "b" }, { "c", "d" } });
    AnalysisTableView view;
    view.setModel(&f.model);
    // Hiding concerns the view alone. Just "c" stays visible, yet copyAll() takes all four cells
    // from the model.
    view.setRowHidden(0, true);
    view.setColumnHidden(1, true);
    view.copyAll(false);
    QCOMPARE(clipboardCsv(), QStringLiteral("a,b\r\nc,d"));
}

// The result follows the order of selection and may name a row twice, so code that needs distinct
// rows has to remove the repeats itself.
void TestAnalysisResultTable::selectedRows()
{
    Fixture f(Texts{ { "a", "b", "c" }, { "d", "e", "f" } });
    AnalysisTableView view;
    view.setModel(&f.model);
    QCOMPARE(view.selectedRows(), QList<int>());
    const Cells order { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 0, 2 } };
    for (const auto &[row, column] : order)
        view.selectionModel()->select(f.model.index(row, column), QItemSelectionModel::Select);
    // Records the order in which Qt lists the selected cells. If this comparison fails, the input
    // of selectedRows() has changed and not its own logic.
    QList<int> listed;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes())
        listed.append(index.row());
    QCOMPARE(listed, QList<int>({ 0, 0, 1, 0 }));
    // Only a repeat of the row just before is dropped: row 0 comes back after row 1.
    QCOMPARE(view.selectedRows(), QList<int>({ 0, 1, 0 }));
}

void TestAnalysisResultTable::colourProperties()
{
    AnalysisTableView view;
    QCOMPARE(view.percentBarColor(), QColor(Qt::blue));
    QCOMPARE(view.percentBackgroundColor(), QColor(Qt::transparent));
    QSignalSpy bar(&view, &AnalysisTableView::percentBarColorChangedSignal);
    QSignalSpy background(&view, &AnalysisTableView::percentBackgroundColorChangedSignal);

    // Setting the colour that is already there sends no signal, so a listener is called for real
    // changes only.
    view.setPercentBarColor(Qt::blue);
    view.setPercentBackgroundColor(Qt::transparent);
    QCOMPARE(bar.count(), 0);
    QCOMPARE(background.count(), 0);

    // Writes by name through the property system, which is also the way a style sheet sets the
    // colour. The signal has to come on this path too.
    QVERIFY(view.setProperty("percentBarColor", QColor(Qt::red)));
    QCOMPARE(bar.count(), 1);
    QCOMPARE(background.count(), 0);
    QCOMPARE(view.percentBarColor(), QColor(Qt::red));
    // The same red written in another way equals the stored colour, so the count stays at 1.
    view.setPercentBarColor(QColor(255, 0, 0));
    QCOMPARE(bar.count(), 1);

    view.setPercentBackgroundColor(QColor(10, 20, 30));
    QCOMPARE(background.count(), 1);
    QCOMPARE(view.property("percentBackgroundColor").value<QColor>(), QColor(10, 20, 30));
}

void TestAnalysisResultTable::styleSheetSetsColours()
{
    Theme theme;
    theme.setTheme(QStringLiteral("Dark"));
    theme.setRole(Theme::HistogramBarColor, QStringLiteral("#123456"));
    QWidget frame;
    frame.setStyleSheet(theme.styleSheet());
    // As a child of the frame the view is covered by the frame's style sheet, and the frame
    // deletes it.
    auto *view = new AnalysisTableView(&frame);
    // Style sheet properties are written when a widget is polished, which otherwise happens at the
    // first show. The view is not shown here, so polishing is asked for; without it the default
    // colours would remain.
    view->ensurePolished();
    QCOMPARE(view->percentBarColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(view->percentBackgroundColor(), theme.background1Color());
}

void TestAnalysisResultTable::delegatePaintsBar_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("barWidth");
    QTest::newRow("none") << 0.0 << 0;
    QTest::newRow("a quarter") << 0.25 << 25;
    QTest::newRow("a half") << 0.5 << 50;
    QTest::newRow("all") << 1.0 << 100;
    // 0.337 * 100 is 33.7, and the bar covers 33 pixels, not 34.
    QTest::newRow("width is truncated") << 0.337 << 33;
}

void TestAnalysisResultTable::delegatePaintsBar()
{
    QFETCH(double, fraction);
    QFETCH(int, barWidth);
    Fixture f;
    f.model.setRowCount(1);
    f.model.setColumnCount(1);
    QVERIFY(f.model.setData(f.model.index(0, 0), fraction, AnalysisTableModel::PercentRole));
    PercentBarDelegate delegate;
    // The delegate starts with the same two colours as the view.
    QCOMPARE(delegate.barColor, QColor(Qt::blue));
    QCOMPARE(delegate.backgroundColor, QColor(Qt::transparent));
    delegate.barColor = QColor(200, 0, 0);
    delegate.backgroundColor = QColor(0, 0, 200);

    // Selected, yet no highlight: bar cells skip the base painting.
    const QImage image = paintCell(delegate, f.model.index(0, 0), true);
    // Row 10 is checked along with the top and bottom rows to show that bar and background fill
    // the full height. The cell has no text, whose pixels would otherwise disturb the comparison.
    for (int x = 0; x < 100; ++x) {
        const QColor expected = x < barWidth ? QColor(200, 0, 0) : QColor(0, 0, 200);
        QCOMPARE(image.pixelColor(x, 10), expected);
        QCOMPARE(image.pixelColor(x, 0), expected);
        QCOMPARE(image.pixelColor(x, 19), expected);
    }
}

void TestAnalysisResultTable::delegatePaintsTextInBlack()
{
    Fixture f(Texts{ { "WWWW" } });
    // At 1.0 the bar fills the cell, so a dark pixel has to come from the text.
    QVERIFY(f.model.setData(f.model.index(0, 0), 1.0, AnalysisTableModel::PercentRole));
    PercentBarDelegate delegate;
    delegate.barColor = QColor(200, 0, 0);
    const QImage image = paintCell(delegate, f.model.index(0, 0), false);
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limit of 60 admits the slightly lighter edges of smoothed letters, while the bar
            // colour fails it with red at 200.
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                ++black;
        }
    }
    QVERIFY2(black > 0, "the text is drawn in black over the bar");
    // The text does not reach the left and right edge, so the bar can be checked there.
    QCOMPARE(image.pixelColor(0, 10), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(99, 10), QColor(200, 0, 0));
}

void TestAnalysisResultTable::delegatePaintsThroughBaseWithoutFraction_data()
{
    QTest::addColumn<QVariant>("fraction");
    // In all three cases the cell has no fraction to read, and the delegate leaves the painting to
    // its base class.
    QTest::newRow("never set") << QVariant();
    QTest::newRow("negative") << QVariant(-0.5);
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN());
}

void TestAnalysisResultTable::delegatePaintsThroughBaseWithoutFraction()
{
    QFETCH(QVariant, fraction);
    Fixture f(Texts { { "WWWW" } });
    // An invalid variant is skipped and not written: setData() refuses it, and the check would
    // fail.
    if (fraction.isValid())
        QVERIFY(f.model.setData(f.model.index(0, 0), fraction, AnalysisTableModel::PercentRole));
    PercentBarDelegate delegate;
    delegate.barColor = QColor(200, 0, 0);
    delegate.backgroundColor = QColor(0, 0, 200);
    // Counts exact matches. Bar and background are plain fills, so a single pixel in one of their
    // colours would show that the delegate painted them.
    const auto count = [](const QImage &image, const QColor &colour) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                found += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return found;
    };

    const QImage selected = paintCell(delegate, f.model.index(0, 0), true);
    // A highlight tells the two paths apart, since a cell with a bar shows none even when it is
    // selected.
    QVERIFY2(count(selected, QColor(0, 128, 0)) > 0, "the base class draws the highlight");
    const QImage unselected = paintCell(delegate, f.model.index(0, 0), false);
    QCOMPARE(count(unselected, QColor(0, 128, 0)), 0);
    for (const QImage &image : { selected, unselected }) {
        QCOMPARE(count(image, QColor(200, 0, 0)), 0);
        QCOMPARE(count(image, QColor(0, 0, 200)), 0);
    }
}

void TestAnalysisResultTable::pressClearsHeaderSelection_data()
{
    QTest::addColumn<int>("modifiers");
    // Ctrl alone holds the signal back. Ctrl with Shift sends it all the same, so the modifiers
    // have to be compared as a whole; testing for the Ctrl bit would fail that row.
    QTest::addColumn<int>("signals");
    QTest::newRow("plain press") << int(Qt::NoModifier) << 1;
    QTest::newRow("ctrl adds to the selection") << int(Qt::ControlModifier) << 0;
    QTest::newRow("ctrl and shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("shift") << int(Qt::ShiftModifier) << 1;
}

void TestAnalysisResultTable::pressClearsHeaderSelection()
{
    QFETCH(int, modifiers);
    // The name `signals` needs a build with QT_NO_KEYWORDS, as Qt otherwise defines it as a macro.
    // Q_SLOTS and Q_EMIT are used in place of the short keywords for the same build.
    QFETCH(int, signals);
    Fixture f(Texts{ { "a", "b" }, { "c", "d" } });
    AnalysisTableView view;
    view.setModel(&f.model);
    view.resize(300, 200);
    view.show();
    // The press is aimed with visualRect(), so the window has to be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy cleared(&view, &AnalysisTableView::clearHeaderSelectionSignal);
    const QPoint cell = view.visualRect(f.model.index(1, 1)).center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), cell);
    // Checked before the release, so the signal is known to come from the press.
    QCOMPARE(cleared.count(), signals);
    // The press still reaches the base class.
    QVERIFY(view.selectionModel()->isSelected(f.model.index(1, 1)));
    // Ends the press, so that no button is left held down for the next data row.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), cell);
}

void TestAnalysisResultTable::wheel_data()
{
    QTest::addColumn<bool>("passWheel");
    QTest::newRow("own scrolling") << false;
    QTest::newRow("passed to the parent") << true;
}

void TestAnalysisResultTable::wheel()
{
    QFETCH(bool, passWheel);
    Fixture f;
    // 200 rows are far more than fit into a height of 200 pixels, so the scroll bar has room to
    // move down from 0.
    f.model.setRowCount(200);
    f.model.setColumnCount(2);
    AnalysisTableView view(false, passWheel);
    view.setModel(&f.model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.verticalScrollBar()->value(), 0);

    const QPointF at(50, 50);
    // One notch of a common wheel is 120 units; the negative sign scrolls down.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() returns after the event has been handled, so the accepted flag can be read from
    // the local object.
    QCoreApplication::sendEvent(view.viewport(), &event);
    // Qt offers an ignored wheel event to the parent widget next, so leaving it unaccepted is how
    // the view passes the wheel on. The view itself must not scroll then.
    QCOMPARE(event.isAccepted(), !passWheel);
    QCOMPARE(view.verticalScrollBar()->value() > 0, !passWheel);
}

void TestAnalysisResultTable::contextMenu_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("own menu") << false;
    QTest::newRow("switched off") << true;
}

void TestAnalysisResultTable::contextMenu()
{
    QFETCH(bool, disabled);
    Fixture f(Texts{ { "a" } });
    AnalysisTableView view;
    view.setModel(&f.model);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // With this policy Qt shows no menu itself but sends customContextMenuRequested, and the view
    // opens its menu in answer to that signal.
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    if (disabled)
        AnalysisTableView::disableContextMenu(&view);
    QCOMPARE(view.contextMenuPolicy(), disabled ? Qt::NoContextMenu : Qt::CustomContextMenu);

    // Whatever menu opens is read and closed from inside its own loop.
    QStringList shown;
    QTimer closer;
    // The timer fires every 10 ms, and a tick without an open popup does nothing. Closing the menu
    // ends its loop, which lets the emit below return; without the timer the test would hang
    // there.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                shown.append(action->text());
            menu->close();
        }
    });
    closer.start(10);
    // Sending the signal by hand goes past the policy check that Qt makes for a real click. The
    // switched-off row thus also shows that the view no longer answers the signal with a menu.
    Q_EMIT view.customContextMenuRequested(QPoint(5, 5));
    closer.stop();
    QCOMPARE(shown, disabled ? QStringList() : QStringList({ "Copy", "Select All" }));
}

void TestAnalysisResultTable::languageChangeRetranslatesActions()
{
    ContextTranslator translator("AnalysisTableView");
    translator.texts.insert(QStringLiteral("Copy"), QStringLiteral("Kopieren"));
    translator.texts.insert(QStringLiteral("Select All"), QStringLiteral("Alles auswählen"));
    AnalysisTableView view;
    QCOMPARE(view.actions().at(0)->text(), QStringLiteral("Copy"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Reads the texts afresh at each call, because QTRY_COMPARE evaluates its expression again and
    // again until it matches.
    const auto texts = [&view] {
        QStringList all;
        for (const QAction *action : view.actions())
            all.append(action->text());
        return all;
    };
    // Qt posts the language change to the widgets, so the new texts appear once the event loop has
    // run. A plain QCOMPARE could come too early.
    QTRY_COMPARE(texts(), QStringList({ "Kopieren", "Alles auswählen" }));
    // Removing the translator causes another language change, which has to bring the source texts
    // back. It also keeps the translation from reaching later tests.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(texts(), QStringList({ "Copy", "Select All" }));
}

void TestAnalysisResultTable::scaleColumnWidths()
{
    Fixture f(Texts{ { "short", "a much longer text" } });
    // Opens the size hint the widths are scaled from.
    struct View : AnalysisTableView
    {
        // The using line below makes the inherited function public, so the test can call it from
        // outside the class.
        View() : AnalysisTableView(false, false) { }
        using AnalysisTableView::sizeHintForColumn;
    } view;
    view.setModel(&f.model);
    view.scaleColumnWidths(1.5f);
    // The expected width repeats the same float product and cut: a hint of 51 gives 76.5 and so
    // 76. Rounding instead would be one pixel off.
    for (int column = 0; column < 2; ++column)
        QCOMPARE(view.columnWidth(column),
                 int(float(view.sizeHintForColumn(column)) * 1.5f));
    QVERIFY(view.columnWidth(1) > view.columnWidth(0));
}

// Creates the QApplication that the widgets, the clipboard and the popup menu need. The moc file
// follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnalysisResultTable)
#include "tst_analysis_resulttable.moc"
