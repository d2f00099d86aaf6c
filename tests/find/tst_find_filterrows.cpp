// The current-filter and saved-filter rows of the filter manager and what their buttons and
// cells do, over a real view and a saved-items store of the test's own.
#include "filtermanagerfixture.h"
#include "sql/filters/saveditemstore.h"
#include "ui/msgbox.h"

#include <QSignalSpy>
#include <QtTest>

class TestFilterRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tests that switch the message box seam on don't switch it off themselves. Doing it here also
    // covers a test that stops early at a failed check.
    void cleanup() { MsgBox::disableTestSeam(); }

    void sqlFilterLocationAndDoubleClicks();
    void columnLocationText_data();
    void columnLocationText();
    void patternShownOnOneLine();
    void savedSqlFilterTakesTheNextSlot();
    void askLocationEmitsThePrompt();
    void saveTwiceAddsOneDuplicateAlwaysAdds();
    void removingTheLastSqlFilterDeletesItsFile();
    void secondClickClearsSelectionAndHighlight();
    void addSavedFilterWithoutARow();
    void failedWriteIsReportedOnce();
    void invalidSqlFilterMessageIsEscaped();
};

void TestFilterRows::sqlFilterLocationAndDoubleClicks()
{
    FilterManagerFixture f;
    f.setFilters({ FilterManagerFixture::sqlFilter(0, QStringLiteral("1 = 1")) });
    QTableWidget *table = f.filters();
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("SQL Filter"));
    QSignalSpy location(f.manager.get(), &FilterManagerWidget::changeFilterLocationSignal);
    QSignalSpy pattern(f.manager.get(), &FilterManagerWidget::editFilterPatternSignal);
    // An SQL filter has no location to change, so a double click on that cell emits nothing, while
    // one on the pattern cell asks to edit the filter and carries it along.
    Q_EMIT table->itemDoubleClicked(table->item(0, 1));
    QCOMPARE(location.count(), 0);
    Q_EMIT table->itemDoubleClicked(table->item(0, 2));
    QCOMPARE(pattern.count(), 1);
    QVERIFY(pattern.at(0).at(0).value<FilterData>().isSqlFilter());
}

void TestFilterRows::columnLocationText_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<QString>("text");
    // The filter sits on column index 2. As letters that is A, B, C, giving "Column C"; as numbers
    // starting from 1 it is 2 + 1, giving "Column 3".
    QTest::newRow("letters") << true << 0 << "Column C";
    QTest::newRow("numbers from 1") << false << 1 << "Column 3";
}

void TestFilterRows::columnLocationText()
{
    QFETCH(bool, letters);
    QFETCH(int, firstIndex);
    QFETCH(QString, text);
    FilterManagerFixture f;
    // Both settings are made before the filters, so that the rows are built with them already in
    // force.
    f.showColumnsAsLetters(letters);
    f.model()->colNumberOffset = firstIndex;
    f.setFilters({ FilterManagerFixture::patternFilter(RangeType::Column, 2, "x") });
    QCOMPARE(f.filters()->item(0, 1)->text(), text);
}

void TestFilterRows::patternShownOnOneLine()
{
    FilterManagerFixture f;
    // A run of whitespace becomes one space: the line break "\r\n" and the two spaces before
    // "word" each shrink to a single one. Only the cell text is checked here.
    f.setFilters({ FilterManagerFixture::patternFilter(RangeType::Column, 0,
                                                       QStringLiteral("first\r\nsecond  word")) });
    QCOMPARE(f.filters()->item(0, 2)->text(), QStringLiteral("first second word"));
}

void TestFilterRows::savedSqlFilterTakesTheNextSlot()
{
    FilterManagerFixture f;
    // Slots 0 and 2 are taken. The filter run below is expected in slot 3, not in the gap at 1 and
    // not in slot 0, with which it was saved.
    f.setFilters({ FilterManagerFixture::sqlFilter(0, QStringLiteral("1 = 1")),
                   FilterManagerFixture::sqlFilter(2, QStringLiteral("2 = 2")) });
    QVERIFY(f.manager->saveFilter(-1, FilterManagerFixture::sqlFilter(0, " 1 = 0 ")));
    QCOMPARE(f.saved()->rowCount(), 1);
    QVERIFY(FilterManagerFixture::click(f.saved(), 0, QStringLiteral("Run")));
    // The click may return before the filter has been applied, so this keeps the event loop
    // running until the third filter arrives or the wait times out.
    QTRY_COMPARE(f.model()->getFilters().size(), std::size_t(3));
    const std::vector<FilterData> filters = f.model()->getFilters();
    const auto added = std::find_if(filters.cbegin(), filters.cend(), [](const FilterData &x) {
        return x.location.startCol == FilterData::sqlFilterLocation(3).startCol;
    });
    QVERIFY(added != filters.cend());
    // The condition was saved as " 1 = 0 "; the spaces around it are gone by the time it reaches
    // the model.
    QCOMPARE(added->pattern, QStringLiteral("1 = 0"));
    // 1 = 0 is false for every row, so the filter has to hide as many rows as the table has data
    // rows.
    QCOMPARE(int(added->hiddenRows.size()), f.model()->getDataRowCount());
}

void TestFilterRows::askLocationEmitsThePrompt()
{
    FilterManagerFixture f;
    FilterData ask;
    // A range of type None means the filter has no place yet. It is listed as "(ask)", and Run
    // emits the prompt signal with the filter instead of adding it to the model.
    ask.location = Range(RangeType::None);
    ask.pattern = QStringLiteral("abc");
    QVERIFY(f.manager->saveFilter(-1, ask));
    QCOMPARE(f.saved()->item(0, 0)->text(), QStringLiteral("(ask)"));
    QSignalSpy prompt(f.manager.get(),
                      &FilterManagerWidget::runSavedFilterWithLocationPromptSignal);
    QVERIFY(FilterManagerFixture::click(f.saved(), 0, QStringLiteral("Run")));
    QCOMPARE(prompt.count(), 1);
    QCOMPARE(prompt.at(0).at(0).value<FilterData>().pattern, QStringLiteral("abc"));
    QVERIFY(f.model()->getFilters().empty());
}

void TestFilterRows::saveTwiceAddsOneDuplicateAlwaysAdds()
{
    FilterManagerFixture f;
    f.setFilters({ FilterManagerFixture::patternFilter(RangeType::Column, 1, "b") });
    QVERIFY(FilterManagerFixture::click(f.filters(), 0, QStringLiteral("Save")));
    // The second Save finds the same filter already in the list and adds nothing, so the count
    // stays at 1. Duplicate below skips that check and makes it 2.
    QVERIFY(FilterManagerFixture::click(f.filters(), 0, QStringLiteral("Save")));
    QCOMPARE(f.manager->savedFilters().size(), std::size_t(1));
    QCOMPARE(f.saved()->rowCount(), 1);
    QVERIFY(FilterManagerFixture::click(f.saved(), 0, QStringLiteral("Duplicate")));
    QCOMPARE(f.saved()->rowCount(), 2);
    // Counts what the store holds, not just the table rows, so the copy must have been written as
    // well.
    QCOMPARE(SavedItemStore::itemsOfType(SavedItemType::PatternFilter).size(), 2);
    // The two entries have equal content, so only their ids tell them apart.
    QVERIFY(f.manager->savedFilterId(0) != f.manager->savedFilterId(1));
}

void TestFilterRows::removingTheLastSqlFilterDeletesItsFile()
{
    FilterManagerFixture f;
    QVERIFY(f.manager->saveFilter(-1, FilterManagerFixture::sqlFilter(0, "1 = 1")));
    // For an SQL filter the id is also the path of its file. It is read before the removal,
    // because index 0 has no entry afterwards.
    const QString file = f.manager->savedFilterId(0);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(FilterManagerFixture::click(f.saved(), 0, QStringLiteral("Remove")));
    QCOMPARE(f.saved()->rowCount(), 0);
    QVERIFY(!QFileInfo::exists(file));
}

void TestFilterRows::secondClickClearsSelectionAndHighlight()
{
    FilterManagerFixture f;
    f.setFilters({ FilterManagerFixture::patternFilter(RangeType::Column, 1, "b"),
                   FilterManagerFixture::patternFilter(RangeType::Column, 3, "d") });
    QTableWidget *table = f.filters();
    // Emitting itemClicked alone doesn't select anything, so the current cell is set first, as a
    // real mouse press would do.
    auto clickRow = [table](int row) {
        table->setCurrentCell(row, 1);
        Q_EMIT table->itemClicked(table->item(row, 1));
    };
    clickRow(0);
    QCOMPARE(f.view->view.highlightedRanges().size(), std::size_t(1));
    QCOMPARE(f.view->view.highlightedRanges().front().startCol, 1);
    // The highlight moves with the selection: row 0 marks column 1, then row 1 marks column 3 in
    // its place.
    clickRow(1);
    QCOMPARE(f.view->view.highlightedRanges().front().startCol, 3);
    // Emitted without touching the current cell, this stands for a second click on the row already
    // selected, which clears both the selection and the highlight.
    Q_EMIT table->itemClicked(table->item(1, 1));
    QVERIFY(table->selectedItems().isEmpty());
    QVERIFY(f.view->view.highlightedRanges().empty());
}

void TestFilterRows::addSavedFilterWithoutARow()
{
    FilterManagerFixture f;
    f.setFilters({ FilterManagerFixture::patternFilter(RangeType::Column, 1, "b") });
    QSignalSpy added(f.manager.get(), &FilterManagerWidget::addSavedFilterSignal);
    // The button is looked up by its tooltip. The count of 1 below therefore also shows that a
    // button matched, and makes reading the first emission valid.
    for (QPushButton *button : f.manager->findChildren<QPushButton *>()) {
        if (button->toolTip() == QLatin1String("Add Saved Filter"))
            button->click();
    }
    QCOMPARE(added.count(), 1);
    const FilterData filter = added.at(0).at(0).value<FilterData>();
    // Although a filter on column 1 is listed, the new one takes nothing from it: no location and
    // an empty pattern.
    QCOMPARE(filter.location.type, RangeType::None);
    QVERIFY(filter.pattern.isEmpty());
    QCOMPARE(f.manager->locationText(filter), QStringLiteral("(ask)"));
}

void TestFilterRows::failedWriteIsReportedOnce()
{
    FilterManagerFixture f;
    // Saved while writing still works, so that the end of the test can show that the later failure
    // leaves this entry alone.
    QVERIFY(f.manager->saveFilter(-1, FilterManagerFixture::patternFilter(RangeType::Column, 0,
                                                                          "kept")));
    // A file where the SQL folder belongs: no SQL filter can be written, whoever runs this.
    QVERIFY(f.store->write(QStringLiteral("sql-filters"), "in the way\n"));
    f.setFilters({ FilterManagerFixture::sqlFilter(0, QStringLiteral("1 = 1")) });
    // Must come before the click: with the seam on, the box is recorded and answered with Ok
    // instead of waiting for a user.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QVERIFY(FilterManagerFixture::click(f.filters(), 0, QStringLiteral("Save")));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Saved Filters"));
    QCOMPARE(boxes.at(0).text, QStringLiteral("The saved filters could not be written."));
    // The SQL filter that couldn't be written doesn't stay behind as a row; only the earlier one
    // is listed.
    QCOMPARE(FilterManagerFixture::column(f.saved(), 1), QStringList({ "kept" }));
}

void TestFilterRows::invalidSqlFilterMessageIsEscaped()
{
    FilterManagerFixture f;
    // Saving accepts a condition that can't run. The error comes up only when Run is clicked.
    QVERIFY(f.manager->saveFilter(-1, FilterManagerFixture::sqlFilter(0, "\"<b>bold\" = 1")));
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QVERIFY(FilterManagerFixture::click(f.saved(), 0, QStringLiteral("Run")));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Invalid SQL Filter"));
    // The condition names a column "<b>bold": the box shows it as typed, not in bold.
    QVERIFY(boxes.at(0).text.contains(QLatin1String("'&lt;b&gt;bold'")));
    // A filter that fails to run must not be left in the model.
    QVERIFY(f.model()->getFilters().empty());
}

QTEST_MAIN(TestFilterRows)
#include "tst_find_filterrows.moc"
