/*
 * Checks the popup that ColumnToolsWidget opens for one column of a table view: its title, groups,
 * value list, size, screen position and closing. Most tests load a small CSV into a shown view,
 * build the popup for a column index in the full or the quick filter form, and look up its child
 * widgets by text or type. Clicks and keys are then sent as synthetic events. Only actionButtons
 * passes a host, which records the commands; the other tests pass null. Popups expected to delete
 * themselves are created with new and watched through a QPointer, the rest live on the stack.
 */
#include "columntools/columntoolshost.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "settings/settings.h"
#include "support/recordingcommandwindow.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "ui/titlelessgroupbox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Records the commands the popup hands its column to, with the path each was given.
class RecordingHost : public QObject, public ColumnToolsHost
{
public:
    // One entry per call, in call order, such as "Statistics other.csv".
    QStringList calls;

    bool statisticsSelectedColumns(const QString &path) override
    {
        return note("Statistics", path);
    }
    bool columnAnalysisSelectedColumns(const QString &path) override
    {
        return note("ColumnAnalysis", path);
    }
    bool uniqueValuesSelectedColumn(const QString &path) override
    {
        return note("UniqueValues", path);
    }
    bool histogramChartSelectedColumns(const QString &path) override
    {
        return note("HistogramChart", path);
    }
    bool filterSelectedColumn(const QString &path) override { return note("PatternFilter", path); }
    bool newSqlFilter(const QString &path) override { return note("SqlFilter", path); }
    const Settings &windowSettings() const override { return settings; }

private:
    // windowSettings() returns a reference to this member, so it is valid only as long as the host
    // lives.
    Settings settings;
    // Drops the directory, so that a test can compare with a fixed file name, and reports success
    // to the popup.
    bool note(const char *name, const QString &path)
    {
        calls << QLatin1String(name) + QLatin1Char(' ') + QFileInfo(path).fileName();
        return true;
    }
};

// Shown, so that the popup places itself by the view on screen.
struct ShownTable : LoadedTable
{
    explicit ShownTable(const QByteArray &csv, const QString &name = QStringLiteral("table.csv"))
        : LoadedTable(csv, UTF8, 1, name)
    {
        show(700, 400);
    }
};

// Gives one row per value, for 2 the rows "0,v0,0" and "1,v1,1". Column 1 therefore holds texts
// and column 2 numbers, and no value repeats within a column, so the value list has as many
// entries as asked for.
QByteArray valuesColumn(int distinct)
{
    QByteArray csv = "id,name,value\n";
    for (int i = 0; i < distinct; ++i)
        csv += QByteArray::number(i) + ",v" + QByteArray::number(i) + ',' + QByteArray::number(i)
            + '\n';
    return csv;
}

// Relies on the title being the first label among the popup's children; a label added before it
// would be returned instead. Without a label the result is null.
QLabel *titleLabel(ColumnToolsWidget &popup)
{
    return popup.findChildren<QLabel *>().value(0);
}

// In a numeric column's full popup "Histogram" names both a command and a page switch. The page
// switches are checkable and the commands are not, so segment picks between them. Returns null if
// nothing matches, which the tests also use to prove a button absent.
QPushButton *button(ColumnToolsWidget &popup, const QString &text, bool segment = false)
{
    for (QPushButton *candidate : popup.findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isCheckable() == segment)
            return candidate;
    }
    return nullptr;
}

// A TitlelessGroupBox is reported by a marker of its own, so it cannot be mistaken for an ordinary
// group whose title is empty.
QStringList groupTitles(ColumnToolsWidget &popup)
{
    QStringList titles;
    for (QGroupBox *box : popup.findChildren<QGroupBox *>())
        titles << (qobject_cast<TitlelessGroupBox *>(box) ? QStringLiteral("<untitled>")
                                                          : box->title());
    return titles;
}

} // namespace

class TestColumnToolsPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popupKind()
    {
        ShownTable table(valuesColumn(3));
        // The fourth argument chooses the form: false gives the full popup with its three groups,
        // true the quick filter.
        ColumnToolsWidget popup(nullptr, table.view.get(), 2, false, nullptr);
        QCOMPARE(popup.objectName(), QStringLiteral("columnToolsWidget"));
        QVERIFY(popup.windowFlags().testFlag(Qt::Popup));
        QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(popup.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(groupTitles(popup), QStringList({ "Analysis", "Sort", "Filter" }));
    }

    void titles_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("title");
        // The popup is opened for index 2, and the offset of 1 set in the test makes that "Column
        // 3".
        QTest::newRow("empty header") << QByteArray() << false << "Column 3";
        // A header of blanks counts as no header, so neither a colon nor spaces may follow the
        // number.
        QTest::newRow("blank header") << QByteArray("\"   \"") << false << "Column 3";
        QTest::newRow("trimmed header") << QByteArray("\"  Price \"") << false << "Column 3: Price";
        QTest::newRow("letters") << QByteArray() << true << "Column C";
        QTest::newRow("letters with header") << QByteArray("Price") << true << "Column C: Price";
        QTest::newRow("markup stays text")
            << QByteArray("<b>x</b>") << false << "Column 3: <b>x</b>";
    }
    void titles()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, letters);
        QFETCH(QString, title);
        ShownTable table("a,b," + header + "\n1,2,3\n");
        // Numbering and letters are properties of the model and are set before the popup is built,
        // as the title is read right after construction.
        table.model->colNumberOffset = 1;
        table.model->columnLetters = letters;
        ColumnToolsWidget popup(nullptr, table.view.get(), 2, false, nullptr);
        QCOMPARE(popup.columnTitle(), title);
        QLabel *label = titleLabel(popup);
        QVERIFY(label);
        QCOMPARE(label->text(), title);
        // With Qt's default of AutoText the label would render "<b>x</b>" as a bold x instead of
        // showing the tags.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->font().weight(), QFont::Weight(700));
    }

    void longTitleWrapsWithWholeTooltip()
    {
        const QByteArray header(200, 'w');
        QByteArray spaced;
        // Many short words, because word wrap needs places to break; a single long word would not
        // test it.
        for (int i = 0; i < 30; ++i)
            spaced += "header" + QByteArray::number(i) + ' ';
        ShownTable table("a,b," + spaced.trimmed() + "\n1,2,3\n");
        ColumnToolsWidget popup(nullptr, table.view.get(), 2, false, nullptr);
        // The height checked below is the laid-out one, so the popup has to be shown first.
        popup.showPopup();
        QLabel *label = titleLabel(popup);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->toolTip(), popup.columnTitle());
        // More than two lines high proves that the title really wrapped, not just that wrapping is
        // switched on.
        QVERIFY(label->height() > 2 * label->fontMetrics().height());
        QVERIFY(popup.width() < label->fontMetrics().horizontalAdvance(popup.columnTitle()));
    }

    void numericColumnOpensOnHistogram()
    {
        ShownTable table(valuesColumn(5));
        ColumnToolsWidget texts(nullptr, table.view.get(), 1, false, nullptr);
        QVERIFY(!texts.numeric());
        QVERIFY(!texts.pageStack());
        QVERIFY(!button(texts, "Values List", true));
        // The popup is not shown yet, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the list would appear along with it.
        QVERIFY(texts.valuesList()->isVisibleTo(&texts));

        ColumnToolsWidget numbers(nullptr, table.view.get(), 2, false, nullptr);
        QVERIFY(numbers.numeric());
        QVERIFY(numbers.pageStack());
        // Page 0 is the value list and page 1 the histogram, which is the one a numeric column
        // starts with.
        QCOMPARE(numbers.pageStack()->currentIndex(), 1);
        QPushButton *valuesButton = button(numbers, "Values List", true);
        QPushButton *histogramButton = button(numbers, "Histogram", true);
        QVERIFY(valuesButton && histogramButton);
        QVERIFY(histogramButton->isChecked());
        numbers.showPopup();
        QTest::mouseClick(valuesButton, Qt::LeftButton);
        QCOMPARE(numbers.pageStack()->currentIndex(), 0);
        QVERIFY(valuesButton->isChecked());
        QVERIFY(!histogramButton->isChecked());
        // Both pages must have the same height, or the popup would change its size under the mouse
        // when the page is switched.
        const int height = numbers.pageStack()->height();
        QTest::mouseClick(histogramButton, Qt::LeftButton);
        QCOMPARE(numbers.pageStack()->currentIndex(), 1);
        QCOMPARE(numbers.pageStack()->height(), height);
    }

    void quickFilterForm_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("texts") << 1 << false;
        QTest::newRow("numbers") << 2 << true;
    }
    void quickFilterForm()
    {
        QFETCH(int, column);
        QFETCH(bool, numeric);
        ShownTable table(valuesColumn(4));
        ColumnToolsWidget popup(nullptr, table.view.get(), column, true, nullptr);
        QCOMPARE(popup.numeric(), numeric);
        // The quick filter has a single group without a title, for texts and numbers alike.
        QCOMPARE(groupTitles(popup), QStringList { "<untitled>" });
        for (const char *absent : { "Statistics", "Ascending", "Pattern Filter", "SQL Filter" })
            QVERIFY2(!button(popup, absent), absent);
        QVERIFY(button(popup, "Cancel"));
        QVERIFY(button(popup, "OK")->isDefault());
        // A text column has no page switches to measure, so the bare minimum width is expected; a
        // numeric one must give its switches the common width.
        if (!numeric)
            QCOMPARE(popup.sectionButtonWidth(), 112);
        else
            QCOMPARE(button(popup, "Values List", true)->width(), popup.sectionButtonWidth());
    }

    void fullFormButtonWidth()
    {
        ShownTable table(valuesColumn(4));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        // The longest label plus 24 px sets the width of all section buttons, but never below 112:
        // a label of 80 px gives 104 and so 112, one of 100 px gives 124.
        const int widest = popup.fontMetrics().horizontalAdvance("Column Analysis") + 24;
        QCOMPARE(popup.sectionButtonWidth(), std::max(112, widest));
        // Sizes are read without showing the popup, so they must be set on construction and not
        // left to the layout.
        QCOMPARE(button(popup, "Statistics")->size(), QSize(popup.sectionButtonWidth(), 26));
        QCOMPARE(button(popup, "OK")->size(), QSize(88, 26));
    }

    void valueListHeight_data()
    {
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("three values") << 3 << false << 3 << false;
        // Nine rows are the limit of the full form and must still fit without a scroll bar; the
        // quick filter goes up to eleven.
        QTest::newRow("nine values") << 9 << false << 9 << false;
        QTest::newRow("twenty values") << 20 << false << 9 << true;
        QTest::newRow("twenty values, quick filter") << 20 << true << 11 << true;
    }
    void valueListHeight()
    {
        QFETCH(int, values);
        QFETCH(bool, quick);
        QFETCH(int, rows);
        QFETCH(bool, scrolls);
        ShownTable table(valuesColumn(values));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, quick, nullptr);
        ColumnToolsValueList *list = popup.valuesList();
        QCOMPARE(list->count(), values);
        // Same rule as the list is expected to follow: line spacing plus 10, or the tallest row if
        // that is more. Measuring here keeps the test independent of font and style.
        int rowHeight = list->fontMetrics().lineSpacing() + 10;
        for (int row = 0; row < list->count(); ++row)
            rowHeight = std::max(rowHeight, list->sizeHintForRow(row));
        // With rows of 26 px and a frame of 1 px, nine rows give 9 * 26 + 2 + 6 = 242.
        QCOMPARE(list->height(), rows * rowHeight + 2 * list->frameWidth() + 6);
        QCOMPARE(list->verticalScrollBarPolicy(),
                 scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }

    void aTallValueLateInTheListSetsTheRowHeight_data()
    {
        QTest::addColumn<QByteArray>("tall");
        // The quoted field holds two line breaks and so makes a single value three lines high.
        QTest::newRow("line break") << QByteArray("\"zz\nzz\nzz\"");
    }
    // Rows are measured only where a value may be taller than the first; the list's rows still
    // fit the tallest.
    void aTallValueLateInTheListSetsTheRowHeight()
    {
        QFETCH(QByteArray, tall);
        QByteArray csv = valuesColumn(30);
        // Added after 30 one-line values. A height taken from the first row alone would come out
        // too small.
        csv += "30,late," + tall + '\n';
        ShownTable table(csv);
        ColumnToolsWidget popup(nullptr, table.view.get(), 2, false, nullptr);
        ColumnToolsValueList *list = popup.valuesList();
        QCOMPARE(list->count(), 31);
        int rowHeight = list->fontMetrics().lineSpacing() + 10;
        for (int row = 0; row < list->count(); ++row)
            rowHeight = std::max(rowHeight, list->sizeHintForRow(row));
        QCOMPARE(list->height(), 9 * rowHeight + 2 * list->frameWidth() + 6);
    }

    void placement_data()
    {
        QTest::addColumn<int>("section");
        // Moves the window so that the screen edge plays no part: with the view at -500, a popup
        // at 594 in the viewport starts near the left of the screen.
        QTest::addColumn<int>("windowX");
        QTest::addColumn<int>("expectedX");
        // Columns 100 px wide in a viewport of 1100 px; the 300 px popup.
        QTest::newRow("no room on the right goes left") << 9 << -500 << 594;
        // Section 1 ends at 200 and the popup starts 6 px after it, at 206. For section 9 that
        // would be 1006, and 1006 + 300 exceeds 1100, so it goes to the left of the section
        // instead: 900 - 6 - 300 = 594.
        QTest::newRow("room on the right") << 1 << 0 << 206;
    }
    void placement()
    {
        QFETCH(int, section);
        QFETCH(int, windowX);
        QFETCH(int, expectedX);
        // Only the header line is widened to eleven names, which is enough to get eleven sections;
        // the rows keep their three fields.
        ShownTable table(valuesColumn(3).replace("id,name,value", "a,b,c,d,e,f,g,h,i,j,k"));
        TableView &view = *table.view;
        for (int c = 0; c < 11; ++c)
            view.setColumnWidth(c, 100);
        HeaderView *header = view.horizontalHeaderView();
        // Adds what the viewport lacks to the width of the view, whatever frame and row header
        // take up: a view of 700 with a viewport of 660 becomes 1140.
        view.resize(view.width() + 1100 - header->viewport()->width(), 400);
        view.move(windowX, 0);
        QTRY_COMPARE(header->viewport()->width(), 1100);
        QCOMPARE(header->sectionViewportPosition(section), section * 100);

        ColumnToolsWidget popup(nullptr, &view, section, true, nullptr);
        // Fixes the width the expected positions are based on; the check of sizeHint() below fails
        // first if the contents ever need more.
        titleLabel(popup)->parentWidget()->setMinimumWidth(300);
        QCOMPARE(popup.sizeHint().width(), 300);
        const QPoint at = popup.popupPosition();
        // The popup's position is in screen coordinates; mapping it back makes it comparable with
        // the section positions.
        const QPoint local = header->viewport()->mapFromGlobal(at);
        QCOMPARE(local.x(), expectedX);
        QCOMPARE(local.y(), header->viewport()->height() + 6);
    }

    void placementKeptOnScreen()
    {
        ShownTable table(valuesColumn(3).replace("id,name,value", "a,b,c,d,e,f,g,h,i,j,k"));
        TableView &view = *table.view;
        for (int c = 0; c < 11; ++c)
            view.setColumnWidth(c, 100);
        view.resize(1200, 400);
        view.move(0, 0);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        ColumnToolsWidget popup(nullptr, &view, 9, true, nullptr);
        const QPoint at = popup.popupPosition();
        const int width = std::max(popup.sizeHint().width(), 270);
        // Guards the premise: unless a popup at 594 would reach past the screen's right edge,
        // there is nothing to hold back. On a very wide screen the test therefore fails here
        // instead of passing for no reason.
        QVERIFY(view.horizontalHeaderView()->viewport()->mapToGlobal(QPoint(594, 0)).x() + width
                > available.right());
        // QRect::right() is the last pixel inside, hence the + 1: with right at 799 and a width of
        // 270 the popup starts at 530 and covers 530 to 799.
        QCOMPARE(at.x(), available.right() - width + 1);
        QVERIFY(at.y() >= available.top());
    }

    void dismissingPressDoesNotReopen()
    {
        ShownTable table(valuesColumn(3));
        RecordingCommandWindow window;
        table.view->setCommands(commandTableWithActions(window));
        HeaderView *header = table.view->horizontalHeaderView();
        const QRect tools = header->toolsButtonRect(2);
        QVERIFY(!tools.isEmpty());
        const QPoint global = header->viewport()->mapToGlobal(tools.center());
        QSignalSpy requests(header, &HeaderView::columnToolsRequestedSignal);

        QPointer<ColumnToolsWidget> popup
            = new ColumnToolsWidget(nullptr, table.view.get(), 2, false, nullptr);
        popup->showPopup();
        // The press has to fall outside the popup, or it would not dismiss it.
        QVERIFY(!popup->rect().contains(popup->mapFromGlobal(global)));
        // An open popup grabs the mouse and receives presses outside it as well, so the press on
        // the header button is sent to the popup in its own coordinates.
        QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(global));
        QTRY_VERIFY(!popup);
        // Stands for the same press reaching the header after it closed the popup; it must not ask
        // for the popup again. The block holds for one click, so the next one counts.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tools.center());
        QCOMPARE(requests.count(), 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tools.center());
        QCOMPARE(requests.count(), 1);

        // Another column's button answers at once.
        popup = new ColumnToolsWidget(nullptr, table.view.get(), 2, false, nullptr);
        popup->showPopup();
        QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(global));
        QTRY_VERIFY(!popup);
        // The block applies to the column just dismissed, here 2, so the button of column 1 raises
        // the count from 1 to 2.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          header->toolsButtonRect(1).center());
        QCOMPARE(requests.count(), 2);
        QCOMPARE(requests.last().at(0).toInt(), 1);
    }

    void escapeClosesKeepingChanges()
    {
        ShownTable table(valuesColumn(3));
        QPointer<ColumnToolsWidget> popup
            = new ColumnToolsWidget(nullptr, table.view.get(), 2, false, nullptr);
        popup->showPopup();
        // An ordinary key must leave the popup open, which shows that it is Escape that closes it.
        QTest::keyClick(popup, Qt::Key_A);
        QVERIFY(popup && popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup);
    }

    void actionButtons_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("call");
        QTest::newRow("statistics") << "Statistics"
                                    << "Statistics";
        QTest::newRow("column analysis") << "Column Analysis"
                                         << "ColumnAnalysis";
        QTest::newRow("unique values") << "Unique Values"
                                       << "UniqueValues";
        // The label and the recorded name differ here; the lookup finds the command since it asks
        // for a button that is not checkable.
        QTest::newRow("histogram chart") << "Histogram"
                                         << "HistogramChart";
        QTest::newRow("pattern filter") << "Pattern Filter"
                                        << "PatternFilter";
        QTest::newRow("sql filter") << "SQL Filter"
                                    << "SqlFilter";
    }
    void actionButtons()
    {
        QFETCH(QString, label);
        QFETCH(QString, call);
        // Two tables are open and the other one's window is activated, so a command sent to the
        // active window instead of the popup's own table would record active.csv.
        ShownTable active(valuesColumn(3), QStringLiteral("active.csv"));
        ShownTable other(valuesColumn(4), QStringLiteral("other.csv"));
        active.view->activateWindow();
        RecordingHost host;
        QPointer<ColumnToolsWidget> popup
            = new ColumnToolsWidget(&host, other.view.get(), 1, false, nullptr);
        popup->showPopup();
        QTest::mouseClick(button(*popup, label), Qt::LeftButton);
        QCOMPARE(host.calls, QStringList { call + " other.csv" });
        QVERIFY(!popup || !popup->isVisible());
        // The host's methods take a path and no column, so the column is handed over as a
        // selection in the model: a Column range starting at 1, the index the popup was built
        // with.
        const RangeVector selection = other.model->selection;
        QVERIFY(std::any_of(selection.begin(), selection.end(), [](const Range &range) {
            return range.type == RangeType::Column && range.startCol == 1;
        }));
        // Closing is checked right after the click, deletion only here, as it may need the event
        // loop.
        QTRY_VERIFY(!popup);
    }

    // A view without a model must not crash the constructor; the title then has no number, and the
    // value list is empty.
    void withoutModel()
    {
        TableView view;
        ColumnToolsWidget popup(nullptr, &view, 0, false, nullptr);
        QCOMPARE(popup.columnTitle(), QStringLiteral("Column"));
        QVERIFY(!popup.numeric());
        QCOMPARE(popup.valuesList()->count(), 0);
    }
};

QTEST_MAIN(TestColumnToolsPopup)
#include "tst_columntools_popup.moc"
