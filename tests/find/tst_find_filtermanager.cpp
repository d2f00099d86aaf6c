// The filter manager's frame: fonts, hover rows, the shared header sort, icons and what happens
// when the bound table goes away.
#include "core/utilities_fonts.h"
#include "filtermanagerfixture.h"
#include "ui/addbutton.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The event goes straight to the viewport with sendEvent, so the real cursor plays no part and the
// hover handling has run by the time this returns. The position is the centre of the item in
// column 1, so that cell must hold an item and be laid out.
void moveOver(QTableWidget *table, int row)
{
    const QPoint at = table->visualItemRect(table->item(row, 1)).center();
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(table->viewport()->mapToGlobal(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &event);
}

// isVisibleTo(table) leaves out whether the table itself is on screen, so a button counts as shown
// unless it, or a parent below the table, is hidden.
int visibleButtons(QTableWidget *table, int row)
{
    int shown = 0;
    for (QToolButton *button : FilterManagerFixture::buttons(table, row))
        shown += button->isVisibleTo(table) ? 1 : 0;
    return shown;
}

QStringList headerTexts(QTableWidget *table)
{
    QStringList texts;
    for (int col = 0; col < table->columnCount(); ++col)
        texts << table->horizontalHeaderItem(col)->text();
    return texts;
}

// Columns rise from 0 to 5 while the patterns are out of alphabetical order, so a sort by pattern
// visibly moves rows: the first row reads "delta" as listed, "Alpha" when ascending and "foxtrot"
// when descending.
std::vector<FilterData> sixFilters()
{
    std::vector<FilterData> filters;
    const char *texts[] = { "delta", "Alpha", "echo", "bravo", "foxtrot", "charlie" };
    for (int col = 0; col < 6; ++col)
        filters.push_back(FilterManagerFixture::patternFilter(RangeType::Column, col,
                                                              QLatin1String(texts[col])));
    return filters;
}

// Scans row by row for the first fully opaque pixel. Half-transparent edge pixels are skipped
// because their stored colour can be rounded. An icon with no opaque pixel gives an invalid
// colour, which matches no expected one.
QColor iconColor(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255)
                return pixel;
        }
    }
    return QColor();
}

} // namespace

class TestFilterManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, even a failed one, so a scale of 2.0 can't leak into
    // the next widget built.
    void cleanup() { Utilities::setScreenScaleFactorOverride(0); }

    void fontsFollowTheScreen_data();
    void fontsFollowTheScreen();
    void hoverMovesTheButtons();
    void headerSortArrows();
    void sortStateIsShared();
    void languageChangeRebuilds();
    void buttonColorEmitsOnce();
    void invalidColorDrawsGrey();
    void destroyedViewEmptiesTheTables();
};

void TestFilterManager::fontsFollowTheScreen_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("points");
    QTest::newRow("96 dpi") << 1.0f << 11;
    // Twice the scale halves the points: 11 / 2 is 5.5, and the expected size is 6, not the
    // truncated 5.
    QTest::newRow("200 %") << 2.0f << 6;
}

void TestFilterManager::fontsFollowTheScreen()
{
    QFETCH(float, scale);
    QFETCH(int, points);
    // The override must be in place before the manager is built, since nothing afterwards tells
    // the widget to pick its fonts again.
    Utilities::setScreenScaleFactorOverride(scale);
    FilterManagerWidget manager;
    const QList<QLabel *> labels = manager.findChildren<QLabel *>();
    QStringList titles;
    for (const QLabel *label : labels) {
        if (label->font().bold()) {
            titles << label->text();
            QCOMPARE(label->font().pointSize(), points);
        }
    }
    // Without this count the loop above would also pass if no label were bold.
    QCOMPARE(titles.size(), 3);
    for (const QTableWidget *table : manager.findChildren<QTableWidget *>()) {
        QCOMPARE(table->horizontalHeader()->font().pointSize(), points);
        QVERIFY(!table->horizontalHeader()->font().bold());
    }
}

void TestFilterManager::hoverMovesTheButtons()
{
    FilterManagerFixture f;
    f.manager->setHoverRowColor(QColor(Qt::yellow));
    f.manager->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.manager.get()));
    f.setFilters(sixFilters());
    QTableWidget *table = f.filters();
    QCOMPARE(table->rowCount(), 6);

    // Row 2 gets its four buttons first, so that the move to row 5 has something to take away: the
    // old row must drop to 0 as the new one reaches 4.
    moveOver(table, 2);
    QCOMPARE(visibleButtons(table, 2), 4);
    QCOMPARE(table->property("hoverRow").toInt(), 2);
    moveOver(table, 5);
    QCOMPARE(visibleButtons(table, 2), 0);
    QCOMPARE(visibleButtons(table, 5), 4);
    QCOMPARE(table->property("hoverRow").toInt(), 5);
    QCOMPARE(table->property("hoverColor").value<QColor>(), QColor(Qt::yellow));

    // Leaving the viewport hides the buttons in all rows, and -1 then stands for no hovered row.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(table->viewport(), &leave);
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(visibleButtons(table, row), 0);
    QCOMPARE(table->property("hoverRow").toInt(), -1);
}

void TestFilterManager::headerSortArrows()
{
    FilterManagerFixture f;
    f.setFilters(sixFilters());
    QTableWidget *table = f.filters();
    QHeaderView *header = table->horizontalHeader();
    const QStringList plain = headerTexts(table);

    // Columns 0 and 3 don't sort: a double click there leaves all the labels as they were. The
    // signal is emitted by hand and its slots run before the next line.
    Q_EMIT header->sectionDoubleClicked(0);
    Q_EMIT header->sectionDoubleClicked(3);
    QCOMPARE(headerTexts(table), plain);

    // The first double click on a column sorts ascending and the second descending. A sort also
    // rewrites the other labels: column 0 goes blank, and moving to column 1 below takes the arrow
    // off "Pattern" and starts ascending again.
    Q_EMIT header->sectionDoubleClicked(2);
    QCOMPARE(headerTexts(table),
             QStringList({ QString(), "Location", QString::fromUtf8("Pattern \u2BC5"), QString() }));
    QCOMPARE(FilterManagerFixture::column(table, 2),
             QStringList({ "Alpha", "bravo", "charlie", "delta", "echo", "foxtrot" }));
    Q_EMIT header->sectionDoubleClicked(2);
    QCOMPARE(headerTexts(table).at(2), QString::fromUtf8("Pattern \u2BC6"));
    QCOMPARE(FilterManagerFixture::column(table, 2).first(), QStringLiteral("foxtrot"));

    Q_EMIT header->sectionDoubleClicked(1);
    QCOMPARE(headerTexts(table),
             QStringList({ QString(), QString::fromUtf8("Location \u2BC5"), "Pattern", QString() }));
    // The next rebuild lists the model's order again.
    f.manager->onFiltersChanged();
    QCOMPARE(FilterManagerFixture::column(table, 2).first(), QStringLiteral("delta"));
}

void TestFilterManager::sortStateIsShared()
{
    FilterManagerFixture f;
    Q_EMIT f.filters()->horizontalHeader()->sectionDoubleClicked(1);
    // Column 2 of the hidden rows table doesn't sort. Its labels also still lack an arrow after
    // the sort in the filters table, as only the table that was double-clicked is relabelled.
    Q_EMIT f.hidden()->horizontalHeader()->sectionDoubleClicked(2);
    QCOMPARE(headerTexts(f.hidden()), QStringList({ "Enabled", "Location", QString() }));
    // This is the first sort in this table, yet it comes out descending: the filters table already
    // sorted column 1 ascending, and the shared state flips from there.
    Q_EMIT f.hidden()->horizontalHeader()->sectionDoubleClicked(1);
    QCOMPARE(headerTexts(f.hidden()),
             QStringList({ QString(), QString::fromUtf8("Location \u2BC6"), QString() }));
}

void TestFilterManager::languageChangeRebuilds()
{
    FilterManagerFixture f;
    f.setFilters(sixFilters());
    Q_EMIT f.filters()->horizontalHeader()->sectionDoubleClicked(1);
    // A plain pointer could compare equal by chance if the new cell widget were allocated at the
    // old address. QPointer turns null once the old widget is deleted, so the last check holds
    // whether deletion is immediate or deferred.
    const QPointer<QWidget> oldCell = f.filters()->cellWidget(0, 3);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(f.manager.get(), &change);
    // The sort arrow is gone and "Enabled" is back in column 0, which the sort had blanked.
    QCOMPARE(headerTexts(f.filters()),
             QStringList({ "Enabled", "Location", "Pattern", QString() }));
    QCOMPARE(f.filters()->rowCount(), 6);
    QVERIFY(f.filters()->cellWidget(0, 3) != oldCell.data());
}

void TestFilterManager::buttonColorEmitsOnce()
{
    FilterManagerWidget manager;
    QSignalSpy changed(&manager, &FilterManagerWidget::buttonColorChangedSignal);
    manager.setButtonColor(QColor(QStringLiteral("#4080c0")));
    // Setting the same colour again must not emit, so the spy stays at one.
    manager.setButtonColor(QColor(QStringLiteral("#4080c0")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.buttonColor(), QColor(QStringLiteral("#4080c0")));
    for (AddButton *button : manager.findChildren<AddButton *>())
        QCOMPARE(button->savedColor(), QColor(QStringLiteral("#4080c0")));
}

void TestFilterManager::invalidColorDrawsGrey()
{
    FilterManagerFixture f;
    f.setFilters(sixFilters());
    // An invalid colour falls back to #333333. No button colour is set in this test, so the row
    // buttons below are expected to show the same grey.
    QCOMPARE(iconColor(FilterManagerWidget::makeThemedIcon(QStringLiteral("Refresh"), QColor())),
             QColor(QStringLiteral("#333333")));
    for (QToolButton *button : FilterManagerFixture::buttons(f.filters(), 0)) {
        // The Save button is left out of the grey check. The tooltip serves as the failure
        // message, to tell which button was wrong.
        if (button->toolTip() != QLatin1String("Save"))
            QVERIFY2(iconColor(button->icon()) == QColor(QStringLiteral("#333333")),
                     qPrintable(button->toolTip()));
    }
    // Add buttons are compared with a freshly built one instead of a fixed colour, so the check
    // follows whatever default AddButton has.
    const AddButton plain(2);
    for (AddButton *button : f.manager->findChildren<AddButton *>())
        QCOMPARE(button->savedColor(), plain.savedColor());
}

void TestFilterManager::destroyedViewEmptiesTheTables()
{
    FilterManagerFixture f;
    f.setFilters(sixFilters());
    FilterData saved = FilterManagerFixture::patternFilter(RangeType::Column, 1, "kept");
    QVERIFY(f.manager->saveFilter(-1, saved));
    // Rows 2 and 3 are adjacent and share one line in the hidden rows table, hence the count of 1
    // below.
    f.model()->setHiddenRows({ 2, 3 }, true);
    f.manager->onFiltersChanged();
    QCOMPARE(f.saved()->rowCount(), 1);
    QCOMPARE(f.hidden()->rowCount(), 1);
    // Held through a QPointer because emptying the tables may delete the button at once or only
    // later.
    const QPointer<QToolButton> stale = FilterManagerFixture::buttons(f.filters(), 0).last();

    f.view.reset();
    QVERIFY(!f.manager->view());
    QCOMPARE(f.filters()->rowCount(), 0);
    QCOMPARE(f.saved()->rowCount(), 0);
    QCOMPARE(f.hidden()->rowCount(), 0);
    // Only the table rows go away with the view; the manager keeps its list of saved filters.
    QCOMPARE(f.manager->savedFilters().size(), std::size_t(1));
    // If the old button is still alive, its click must cope with a view that no longer exists. The
    // two calls after it are made without a view as well, and must not bring any rows back.
    if (stale)
        stale->click();
    f.manager->onFiltersChanged();
    f.manager->clearSelection();
    QCOMPARE(f.filters()->rowCount(), 0);
}

// The test class is defined in this source file, so its moc output has to be included here for
// Q_OBJECT to link.
QTEST_MAIN(TestFilterManager)
#include "tst_find_filtermanager.moc"
