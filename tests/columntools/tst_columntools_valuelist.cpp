/*
 * Tests the value list of the column popup at three depths: the delegate's static functions for
 * matching, HTML and colours, then a bare list with counters, then a whole popup over a loaded
 * table. A gesture in the list runs from onDragStarted to onDragFinished, and changes of check
 * marks are told through onItemToggled in between. In the popup the end of the gesture applies the
 * filter, so those tests read both the check marks and the model's filters. Mouse events go to the
 * list's viewport, because a scroll area receives them there.
 */
#include "columntools/columntoolssearchedit.h"
#include "columntools/columntoolsvaluedelegate.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "ui/closebutton.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A list of values v0 .. v9, all checked, with counting stand-ins for the popup's callables.
struct CountedList
{
    ColumnToolsValueList list;
    int toggles = 0;
    int started = 0;
    int finished = 0;

    explicit CountedList(int values = 10)
    {
        for (int i = 0; i < values; ++i) {
            // Passing the list as parent appends the item and makes the list its owner.
            auto *item = new QListWidgetItem(QStringLiteral("v%1").arg(i), &list);
            item->setData(Qt::UserRole, item->text());
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(Qt::Checked);
        }
        // Set after the loop, so filling the list cannot reach the counters. The lambdas hold
        // this, which stays valid because a struct with a widget inside can be neither copied nor
        // moved.
        list.onItemToggled = [this](int, bool) { ++toggles; };
        list.onDragStarted = [this] { ++started; };
        list.onDragFinished = [this] { ++finished; };
        // As the popup's list: hover and the pointer follow the mouse without a button.
        list.setMouseTracking(true);
        // High enough for all the rows that are clicked, and for a list of three values to leave
        // empty space at y = 380, which pressBelowLastItemStartsNothing() needs.
        list.resize(220, 400);
        list.show();
    }
    // Moves 40 pixels left of the row's centre to stay clear of the funnel, so a press here means
    // the value itself and not "only this value".
    QPoint textOf(int row) { return list.visualItemRect(list.item(row)).center() - QPoint(40, 0); }
    QPoint funnelOf(int row)
    {
        return list.onlyValueRect(list.visualItemRect(list.item(row))).center();
    }
    // Hidden rows are included, which lets the tests see whether a gesture changed rows the user
    // could not see.
    QList<int> checkedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->checkState() == Qt::Checked)
                rows << i;
        }
        return rows;
    }
};

// Sends the event straight to the widget, and the handler has run when this returns. A move is
// sent with no button held, so the list takes it as hovering and not as a drag.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Builds a CSV of running numbers and values: { "a", "" } becomes "id,value", "0,a" and "1,". The
// number keeps the line of an empty value from being blank. Nothing is quoted, so cells must not
// contain commas, quotes or line breaks.
QByteArray column(const QStringList &cells)
{
    QByteArray csv = "id,value\n";
    for (int i = 0; i < cells.size(); ++i)
        csv += QByteArray::number(i) + ',' + cells[i].toUtf8() + '\n';
    return csv;
}

struct ValuesPopup
{
    LoadedTable table;
    // The popup can be gone before this struct is, for instance after OK. The QPointer then reads
    // null, and the delete in the destructor does nothing.
    QPointer<ColumnToolsWidget> popup;

    explicit ValuesPopup(const QStringList &cells)
        : table(column(cells))
    {
        // Column 1 is "value" in the CSV that column() makes; column 0 holds the running numbers.
        popup = new ColumnToolsWidget(nullptr, table.view.get(), 1, false, nullptr);
        popup->showPopup();
    }
    // The popup works on the view in table, so it is deleted here in the body, before the members
    // are destroyed.
    ~ValuesPopup() { delete popup; }
    ColumnToolsWidget *operator->() const { return popup; }
    // Reads the value kept under Qt::UserRole and includes items that the search has hidden.
    QStringList checkedValues() const
    {
        QStringList checked;
        const ColumnToolsValueList *list = popup->valuesList();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                checked << list->item(i)->data(Qt::UserRole).toString();
        }
        return checked;
    }
    // Gives the display texts of the items the search has left visible, so an empty cell appears
    // here as "(empty)".
    QStringList shownTexts() const
    {
        QStringList shown;
        const ColumnToolsValueList *list = popup->valuesList();
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->isHidden())
                shown << list->item(i)->text();
        }
        return shown;
    }
};

} // namespace

class TestColumnToolsValueList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesSearchTerms_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("one term") << "ab"
                                  << "abc" << true << QList<int> { 0, 1 };
        // Terms are split at blanks and each must occur. "c" is found at 2 and "a" at 0, and the
        // positions come back in ascending order whatever the order of the terms.
        QTest::newRow("two terms merged and sorted") << "c a"
                                                     << "abc" << true << QList<int> { 0, 2 };
        QTest::newRow("overlapping terms counted once") << "a a"
                                                        << "abc" << true << QList<int> { 0 };
        QTest::newRow("ignores case") << "B"
                                      << "abc" << true << QList<int> { 1 };
        // "a" does match at 0, but a failed match reports no positions, so nothing is highlighted
        // for it.
        QTest::newRow("one term missing") << "a x"
                                          << "abc" << false << QList<int> {};
        // Blanks give no terms at all, so no term can fail: the value matches and nothing is
        // highlighted.
        QTest::newRow("blanks only match all") << "   "
                                               << "abc" << true << QList<int> {};
        QTest::newRow("empty value by its display text")
            << "(empty)"
            << "(empty)" << true << QList<int> { 0, 1, 2, 3, 4, 5, 6 };
    }

    void matchesSearchTerms()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(QList<int>, positions);
        // Starts with a wrong entry, so the comparison fails if the function appends to the vector
        // without clearing it first.
        std::vector<int> found { 99 };
        QTEST(ColumnToolsValueDelegate::matchesSearchTerms(query, text, &found), "matches");
        QCOMPARE(QList<int>(found.begin(), found.end()), positions);
        // The positions are optional: with a null pointer the answer must stay the same.
        QTEST(ColumnToolsValueDelegate::matchesSearchTerms(query, text, nullptr), "matches");
    }

    void highlightedHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<bool>("elided");
        QTest::addColumn<QString>("expected");
        QTest::newRow("escaped") << "<b>&" << QList<int> {} << false
                                 << "<span style=\"color:#102030;\">&lt;b&gt;&amp;</span>";
        // Neighbouring positions share one bold tag: 0 and 1 make "ab", while 3 stands alone
        // because "c" lies between.
        QTest::newRow("runs of matches")
            << "abcd" << QList<int> { 0, 1, 3 } << false
            << "<span style=\"color:#102030;\"><b style=\"color:#ff0000;\">ab</b>c"
               "<b style=\"color:#ff0000;\">d</b></span>";
        // Positions count characters of the plain text, not of the escaped HTML. Position 1 is the
        // "&", and its whole entity goes inside the bold tag; escaping first would shift every
        // later position.
        QTest::newRow("escaped inside a run")
            << "a&" << QList<int> { 1 } << false
            << "<span style=\"color:#102030;\">a<b style=\"color:#ff0000;\">&amp;</b></span>";
        // The ellipsis comes after the bold run but inside the outer span, so it takes the normal
        // text colour.
        QTest::newRow("elided") << "ab" << QList<int> { 0 } << true
                                << QString::fromUtf8("<span style=\"color:#102030;\"><b "
                                                     "style=\"color:#ff0000;\">a</b>b…</span>");
    }

    void highlightedHtml()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, positions);
        QFETCH(bool, elided);
        const std::vector<int> sorted(positions.begin(), positions.end());
        QTEST(ColumnToolsValueDelegate::highlightedHtml(text, sorted, QColor(0x10, 0x20, 0x30),
                                                        Qt::red, elided),
              "expected");
    }

    void mixColors_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("expected");
        // The percentage is the share of the second colour: 255 * 60 / 100 = 153.
        QTest::newRow("60 percent of white")
            << QColor(0, 0, 0) << QColor(255, 255, 255) << 60 << QColor(153, 153, 153);
        QTest::newRow("none of b")
            << QColor(1, 2, 3) << QColor(200, 100, 50) << 0 << QColor(1, 2, 3);
        // Each channel is rounded down: red 10 * 88 / 100 = 8.8 gives 8, green 10 * 12 / 100 = 1.2
        // gives 1, blue 255 * 88 / 100 = 224.4 gives 224.
        QTest::newRow("integer division truncates")
            << QColor(10, 0, 255) << QColor(0, 10, 0) << 12 << QColor(8, 1, 224);
        // The alpha of the inputs is dropped: two colours with alpha 10 mix to an opaque one.
        QTest::newRow("opaque result")
            << QColor(0, 0, 0, 10) << QColor(0, 0, 0, 10) << 50 << QColor(0, 0, 0, 255);
    }

    void mixColors()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(int, percent);
        QTEST(ColumnToolsValueDelegate::mixColors(a, b, percent), "expected");
    }

    void elisionKeepsWholeGraphemes_data()
    {
        QTest::addColumn<QString>("text");
        // "e" and a combining acute accent, and a face emoji of two UTF-16 units, repeated.
        QTest::newRow("combining accents") << QString::fromUtf8(
            "ae\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301");
        QTest::newRow("emoji") << QString::fromUtf8(
            "a\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
    }

    void elisionKeepsWholeGraphemes()
    {
        QFETCH(QString, text);
        const std::vector<int> positions { 0 };
        const QFont font;
        const QColor colour(0x10, 0x20, 0x30);
        // With 2000 pixels the text fits, so the result must equal the plain highlighted HTML
        // without an ellipsis.
        const QString whole
            = ColumnToolsValueDelegate::fittedHtml(text, positions, font, 2000, colour, Qt::red);
        QCOMPARE(
            whole,
            ColumnToolsValueDelegate::highlightedHtml(text, positions, colour, Qt::red, false));
        const QFontMetrics metrics(font);
        // Half of the text's own width forces a cut whatever font the machine uses.
        const int width = metrics.horizontalAdvance(text) / 2;
        const QString cut
            = ColumnToolsValueDelegate::fittedHtml(text, positions, font, width, colour, Qt::red);
        QVERIFY(cut.endsWith(QString(QChar(0x2026)) + QStringLiteral("</span>")));
        // The highlight of the first letter is kept.
        QVERIFY(cut.contains(QStringLiteral("<b style=\"color:#ff0000;\">a</b>")));
        // fittedHtml returns HTML and not where it cut, so the loop renders every prefix and looks
        // for the one that gives the same string. If none does, the length stays -1 and the next
        // check fails.
        int length = -1;
        for (int k = 0; k <= text.size(); ++k) {
            if (ColumnToolsValueDelegate::highlightedHtml(text.left(k), positions, colour, Qt::red,
                                                          true)
                == cut)
                length = k;
        }
        // More than the leading "a" has to remain, since the boundary after one letter would prove
        // nothing about graphemes.
        QVERIFY(length > 1);
        QVERIFY(length < text.size());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        finder.setPosition(length);
        QVERIFY(finder.isAtBoundary());
    }

    void pressAndDragSkipsHiddenRows()
    {
        CountedList l;
        l.list.item(3)->setHidden(true);
        l.list.item(5)->setHidden(true);
        // The press unchecks row 1, and the drag carries that new state to the rows it passes.
        // Rows 2, 4, 6 and 7 follow, which makes five toggles, while hidden rows 3 and 5 keep
        // their check marks.
        QTest::mousePress(l.list.viewport(), Qt::LeftButton, {}, l.textOf(1));
        QCOMPARE(l.started, 1);
        // A fast drag: one move from row 1 to row 7 still reaches the rows between.
        QTest::mouseMove(l.list.viewport(), l.textOf(7));
        QTest::mouseMove(l.list.viewport(), l.textOf(6));
        QCOMPARE(l.finished, 0);
        QTest::mouseRelease(l.list.viewport(), Qt::LeftButton, {}, l.textOf(6));
        QCOMPARE(l.finished, 1);
        // Moving back over row 7 does not check it again.
        QCOMPARE(l.checkedRows(), (QList<int> { 0, 3, 5, 8, 9 }));
        QCOMPARE(l.toggles, 5);
        // The release must clear the button, or later hovering would be taken as part of the drag.
        QCOMPARE(l.list.dragButton, 0);
    }

    void onlyThisValue_data()
    {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("right-click") << true;
        QTest::newRow("funnel button") << false;
    }

    void onlyThisValue()
    {
        QFETCH(bool, rightClick);
        CountedList l;
        // Unlike a drag, "only this value" reaches hidden rows too: row 2 is missing from the
        // checked rows below.
        l.list.item(2)->setHidden(true);
        const QPoint at = rightClick ? l.textOf(4) : l.funnelOf(4);
        const Qt::MouseButton button = rightClick ? Qt::RightButton : Qt::LeftButton;
        QTest::mousePress(l.list.viewport(), button, {}, at);
        // A press on the funnel just remembers its row until the release. A right-click does not
        // use this field, which stays at -1.
        QCOMPARE(l.list.pressedOnlyRow, rightClick ? -1 : 4);
        QTest::mouseRelease(l.list.viewport(), button, {}, at);
        QCOMPARE(l.checkedRows(), QList<int> { 4 });
        // Nine rows lose their check mark, yet it is told once, for the gesture as a whole.
        QCOMPARE(l.toggles, 1);
        // Already the only one: nothing changes, nothing is told.
        QTest::mousePress(l.list.viewport(), button, {}, at);
        QTest::mouseRelease(l.list.viewport(), button, {}, at);
        QCOMPARE(l.toggles, 1);
        // The repeated gesture changes nothing but still ends with onDragFinished, so that call
        // does not mean that something changed.
        QCOMPARE(l.finished, 2);
    }

    void pressBelowLastItemStartsNothing()
    {
        CountedList l(3);
        QTest::mousePress(l.list.viewport(), Qt::LeftButton, {}, QPoint(40, 380));
        QTest::mouseRelease(l.list.viewport(), Qt::LeftButton, {}, QPoint(40, 380));
        QCOMPARE(l.started, 0);
        QCOMPARE(l.finished, 0);
        QCOMPARE(l.checkedRows(), (QList<int> { 0, 1, 2 }));
    }

    void doubleClickTogglesTwice()
    {
        CountedList l;
        // As a user's double click arrives: press, release, double click, release.
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.textOf(2));
        sendMouse(l.list.viewport(), QEvent::MouseButtonDblClick, l.textOf(2), Qt::LeftButton);
        QTest::mouseRelease(l.list.viewport(), Qt::LeftButton, {}, l.textOf(2));
        // The second press reaches the list as a double-click event, not as a press. It must
        // toggle as well, or a fast double click would leave the row unchecked.
        QCOMPARE(l.toggles, 2);
        QCOMPARE(l.list.item(2)->checkState(), Qt::Checked);
        QCOMPARE(l.finished, 2);
    }

    void doubleClickOnALongColumnEndsAsItWas()
    {
        // Long enough for the filter to run as a document job in a nested event loop.
        QStringList cells;
        // 250000 rows but eight different values, so the list stays short while the filter has
        // much to do.
        for (int i = 0; i < 250000; ++i)
            cells << QStringLiteral("v%1").arg(i % 8);
        ValuesPopup p(cells);
        ColumnToolsValueList *list = p->valuesList();
        const int undoSteps = p.table.stack()->count();
        const QPoint at = list->visualItemRect(list->item(2)).center() - QPoint(40, 0);
        bool secondWhileFirstRan = false;
        // The second gesture of the double click lands while the first one's filter runs. A
        // mouse event cannot deliver it: the job holds back all user input but its progress
        // dialog's until it ends. So the gesture goes through the list's own steps.
        QTimer::singleShot(0, list, [&] {
            // The zero timer fires in the next event loop to run, which is the nested one the
            // filter job starts during the release below. The flag records this overlap, since
            // without it the test would prove nothing.
            secondWhileFirstRan = p->isApplyingFilter();
            list->onDragStarted();
            // The press below has unchecked row 2 by then, so this gesture checks it again and
            // brings back the state before the double click.
            list->setRowChecked(2, true, true);
            list->onDragFinished();
        });
        sendMouse(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        // The release starts the filter, and the timer's gesture runs inside this call, which is
        // why the flag can be checked right after it.
        sendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
        QVERIFY(secondWhileFirstRan);
        QTRY_VERIFY(!p->isApplyingFilter());
        QCOMPARE(list->item(2)->checkState(), Qt::Checked);
        // The second list cancelled the first run and, equal to the restored filters, ran
        // nothing more.
        QTRY_VERIFY(p.table.model->filters.empty());
        QVERIFY(p.table.model->filteredOutRows().empty());
        // The 250000 data rows and the header row, which the model counts as a row.
        QCOMPARE(p.table.model->getVisibleRowCount(), 250001);
        // Closing with OK leaves no undo step: nothing changed.
        for (QPushButton *button : p.popup->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK"))
                button->click();
        }
        // Closing may delete the popup or just hide it, and either counts as closed.
        QTRY_VERIFY(!p.popup || !p.popup->isVisible());
        QCOMPARE(p.table.stack()->count(), undoSteps);
    }

    void spaceBarIsOneGesture()
    {
        CountedList l;
        // The space bar acts on the current row, which is set here without a mouse so that no
        // other gesture is counted.
        l.list.setCurrentRow(3);
        QTest::keyClick(&l.list, Qt::Key_Space);
        QCOMPARE(l.list.item(3)->checkState(), Qt::Unchecked);
        QCOMPARE(l.toggles, 1);
        QCOMPARE(l.started, 1);
        QCOMPARE(l.finished, 1);
    }

    void pointingHandAndTooltipOverFunnel()
    {
        CountedList l;
        // The list is given as parent because setItemDelegate does not take ownership.
        auto *delegate = new ColumnToolsValueDelegate(&l.list);
        l.list.setItemDelegate(delegate);
        sendMouse(l.list.viewport(), QEvent::MouseMove, l.funnelOf(1), Qt::NoButton);
        QCOMPARE(l.list.viewport()->cursor().shape(), Qt::PointingHandCursor);
        sendMouse(l.list.viewport(), QEvent::MouseMove, l.textOf(1), Qt::NoButton);
        QCOMPARE(l.list.viewport()->cursor().shape(), Qt::ArrowCursor);

        QStyleOptionViewItem option;
        // The delegate finds the funnel from the row's rectangle, so the option must carry the
        // same one the list uses for row 1.
        option.rect = l.list.visualItemRect(l.list.item(1));
        const QModelIndex index = l.list.model()->index(1, 0);
        for (const bool onFunnel : { true, false }) {
            const QPoint at = onFunnel ? l.funnelOf(1) : l.textOf(1);
            QHelpEvent help(QEvent::ToolTip, at, l.list.viewport()->mapToGlobal(at));
            // helpEvent returns true when it has handled the tooltip: over the funnel it does,
            // over the text it does not.
            QCOMPARE(delegate->helpEvent(&help, &l.list, option, index), onFunnel);
        }
    }

    void buttonsChangeHiddenValues()
    {
        ValuesPopup p({ "apple", "banana", "cherry", "" });
        p->valuesSearchEdit()->setText(QStringLiteral("an"));
        QCOMPARE(p.shownTexts(), QStringList { "banana" });
        // The search has left just "banana" visible, but the button unchecks all four values, and
        // so all four data rows are filtered out.
        p->deselectAllValuesButton()->click();
        QVERIFY(p.checkedValues().isEmpty());
        QCOMPARE(p.table.model->filteredOutRows().size(), std::size_t(4));
        // Inverting from nothing checked gives everything checked. That needs no filter, so the
        // model's filters must be empty and not hold one that lists every value.
        p->invertValuesButton()->click();
        QCOMPARE(p.checkedValues().size(), 4);
        QVERIFY(p.table.model->filters.empty());
        p->valuesList()->item(0)->setCheckState(Qt::Unchecked);
        p->selectAllValuesButton()->click();
        QCOMPARE(p.checkedValues().size(), 4);
    }

    void searchShowsMatchesOfEveryTerm()
    {
        ValuesPopup p({ "apple", "banana", "cherry", "" });
        p->valuesSearchEdit()->setText(QStringLiteral("a e"));
        // Both terms must occur in any order: "banana" has no "e", while "cherry" and "(empty)"
        // have no "a".
        QCOMPARE(p.shownTexts(), QStringList { "apple" });
        QCOMPARE(p->valuesDelegate()->searchText, QStringLiteral("a e"));
        p->valuesSearchEdit()->setText(QStringLiteral("(empty)"));
        QCOMPARE(p.shownTexts(), QStringList { "(empty)" });
        p->valuesSearchEdit()->setText(QStringLiteral("   "));
        QCOMPARE(p.shownTexts().size(), 4);
        // A search of blanks reaches the delegate as an empty text, so it has nothing to
        // highlight.
        QVERIFY(p->valuesDelegate()->searchText.isEmpty());
    }

    void rightClickInPopupAppliesAtRelease()
    {
        ValuesPopup p({ "apple", "banana", "cherry", "" });
        ColumnToolsValueList *list = p->valuesList();
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(3)).center(), -1);
        // The right press left item 2 alone checked, and moving on to item 3 added that one. The
        // check marks follow the mouse at once while the model still has no filter.
        QCOMPARE(p.checkedValues().size(), 2);
        QVERIFY(p.table.model->filters.empty());
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {},
                            list->visualItemRect(list->item(3)).center());
        // The release applies one filter for the whole gesture; the two values left unchecked take
        // one row each.
        QCOMPARE(p.table.model->filters.size(), std::size_t(1));
        QCOMPARE(p.table.model->filteredOutRows().size(), std::size_t(2));
    }

    void searchFieldRestyleAndClearButton()
    {
        ValuesPopup p({ "apple", "banana" });
        auto *field = static_cast<ColumnToolsSearchEdit *>(p->valuesSearchEdit());
        QVERIFY(!field->clearButton->isVisible());
        QTest::keyClicks(field, QStringLiteral("b"));
        QVERIFY(field->property("hasSearchText").toBool());
        QVERIFY(field->clearButton->isVisible());
        QCOMPARE(field->clearButton->size(), QSize(16, 16));
        // The button is 16 pixels wide and starts 19 from the field's right edge, which leaves a
        // gap of 3.
        QCOMPARE(field->clearButton->x(), field->width() - 19);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!field->property("hasSearchText").toBool());
        QVERIFY(!field->clearButton->isVisible());
        QTest::keyClicks(field, QStringLiteral("b"));
        QCOMPARE(p.shownTexts().size(), 1);
        // Clearing through the button must also run the search again, so both values are shown
        // afterwards.
        QTest::mouseClick(field->clearButton, Qt::LeftButton);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(p.shownTexts().size(), 2);
    }

    void buttonFontShrinksToFit()
    {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSizeF(40);
        QApplication::setFont(large);
        ValuesPopup p({ "apple", "banana" });
        // Set back before the first check, because a failing check leaves the function at once and
        // would pass the 40-point font on to later tests.
        QApplication::setFont(before);
        const QFont font = p->selectAllValuesButton()->font();
        // The three buttons share one font, so the size has to suit the longest text and not each
        // button by itself.
        QCOMPARE(p->deselectAllValuesButton()->font(), font);
        QCOMPARE(p->invertValuesButton()->font(), font);
        QVERIFY(font.pointSizeF() < 40);
        const QFontMetrics metrics(font);
        // Either the text fits into 64 pixels, or the font has already shrunk to 7 points or less
        // and may be too wide.
        QVERIFY(font.pointSizeF() <= 7
                || metrics.horizontalAdvance(p->deselectAllValuesButton()->text()) <= 64);
        QVERIFY(font.pointSizeF() >= 6.5);
    }
};

QTEST_MAIN(TestColumnToolsValueList)
#include "tst_columntools_valuelist.moc"
