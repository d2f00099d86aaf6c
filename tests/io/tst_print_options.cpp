/*
 * Exercises PrintOptionsWidget on its own, with a QPrinter and, where needed, a fake table in
 * place of the dialog. A test sets a control or applies a PrintOptions record, then checks where
 * the value arrives: in the printer, in the table's flags, in the record read back, or in the
 * count of settingsChangedSignal. Controls are found by their visible texts, so the labels are
 * part of what the tests depend on. The two printers set by init come before the PDF entry, so the
 * printer indices used here are 0 Office, 1 Lab and 2 PDF.
 */
#include "io/printoptions/printercatalog.h"
#include "io/printoptions/printoptionswidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// A table with a file path and header counts, whose flags land in an array.
class FakeTable : public PrintTableAccess
{
public:
    QString filePath() const override { return path; }
    int numHeaderRows() const override { return headerRows; }
    int numHeaderCols() const override { return headerCols; }
    bool hasTablePrinter() const override { return true; }
    void setFlag(Flag flag, bool on) override { flags[flag] = on; }

    // Tests change these fields directly, before setTableView hands the table to the form.
    QString path = QStringLiteral("/data/people.csv");
    int headerRows = 1;
    int headerCols = 1;
    // The bound takes SelectedColumnsOnly as the highest flag. All slots start false, so only a
    // true, or a false after a seen true, proves that setFlag was called.
    std::array<bool, SelectedColumnsOnly + 1> flags {};
};

template<typename T> T *child(const QWidget &form, const QString &text)
{
    for (T *widget : form.findChildren<T *>())
        if (widget->text() == text)
            return widget;
    return nullptr;
}

// A combo box has no label of its own to search for, so it is recognised by one of its items;
// nullptr means that none holds the text.
QComboBox *comboHolding(const QWidget &form, const QString &itemText)
{
    for (QComboBox *combo : form.findChildren<QComboBox *>())
        if (combo->findText(itemText) >= 0)
            return combo;
    return nullptr;
}

// The margin test expects the same value in each box returned, so it counts on the form having no
// other double spin boxes.
QList<QDoubleSpinBox *> marginBoxes(const QWidget &form)
{
    return form.findChildren<QDoubleSpinBox *>();
}

// Expands the ranges to single pages, so "1-3, 5" becomes 1, 2, 3, 5 and the tests need not care
// how the printer groups them.
QList<int> printedPages(const QPrinter &printer)
{
    QList<int> pages;
    for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
        for (int p = range.from; p <= range.to; ++p)
            pages << p;
    return pages;
}

} // namespace

class TestPrintOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pageRangeText_data();
    void pageRangeText();
    void marginUnitsConvertTheShownValues_data();
    void marginUnitsConvertTheShownValues();
    void rowHeadersNeedHeaderRows();
    void pdfOutputEnablesItsControls_data();
    void pdfOutputEnablesItsControls();
    void realPrinterShowsLocationAndType();
    void exportModeSelectsPdfWhateverTheRecordNames();
    void clickIntoDisabledRangeSelectsPageRange();
    void optionsRoundTrip();
    void chartExportNamesAnswerAsTheForm();
    void defaultPdfPath_data();
    void defaultPdfPath();
    void currentPagePrintsThePageShown();
    void landscapeAndColumnWise();
    void pageSizeSetsThePrinter_data();
    void pageSizeSetsThePrinter();

private:
    // Lives as long as the test object, so its path stays valid from one test to the next.
    QTemporaryDir dir;
};

void TestPrintOptions::init()
{
    // Set before any form is built; cleanup leaves it in place, and the next init sets the same
    // value again.
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    // The order matters, as several tests choose a printer by its index.
    PrinterCatalog::setTestPrinters(
        { { QStringLiteral("Office"), QStringLiteral("Second floor"),
            QStringLiteral("Laser 5000") },
          { QStringLiteral("Lab"), QStringLiteral("Basement"), QStringLiteral("Inkjet 12") } });
}

void TestPrintOptions::cleanup()
{
    PrinterCatalog::clearTestPrinters();
}

void TestPrintOptions::pageRangeText_data()
{
    // The rows cover one rule: parts that are no valid range are skipped, and if nothing is left
    // the printer keeps the range it had.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("pages"); // empty: the earlier range {4} stays
    QTest::newRow("the placeholder's example")
        << "1-3, 5, 7-9" << QList<int> { 1, 2, 3, 5, 7, 8, 9 };
    // Empty parts between or after commas are no error, and blanks around a number are ignored.
    QTest::newRow("spaces and empty parts") << " 2 ,, 4 , " << QList<int> { 2, 4 };
    QTest::newRow("a falling range") << "3-1" << QList<int> {};
    QTest::newRow("page zero") << "0" << QList<int> {};
    QTest::newRow("no start") << "-2" << QList<int> {};
    QTest::newRow("no end") << "2-" << QList<int> {};
    QTest::newRow("letters") << "a-b" << QList<int> {};
    QTest::newRow("three ends") << "1-2-3" << QList<int> {};
    // The falling part is dropped by itself; page 6 still counts.
    QTest::newRow("bad parts beside a good one") << "3-1, 6" << QList<int> { 6 };
}

void TestPrintOptions::pageRangeText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, pages);
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    child<QRadioButton>(form, QStringLiteral("Page Range:"))->setChecked(true);
    // Starts with the first line edit found; the loop then replaces it with the one that has the
    // range placeholder.
    auto *field = form.findChild<QLineEdit *>(QString(), Qt::FindChildrenRecursively);
    for (QLineEdit *edit : form.findChildren<QLineEdit *>())
        if (edit->placeholderText() == QStringLiteral("Example: 1-3, 5, 7-9"))
            field = edit;
    QVERIFY(field->isEnabled());
    // Sets a known range first, so that a rejected text has something to leave unchanged.
    field->setText(QStringLiteral("4"));
    QCOMPARE(printedPages(printer), QList<int> { 4 });

    // Created after the "4" was entered, so it counts the text under test alone.
    QSignalSpy changed(&form, &PrintOptionsWidget::settingsChangedSignal);
    field->setText(text);
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printedPages(printer), pages.isEmpty() ? QList<int> { 4 } : pages);
    // A rejected text must stay silent, since each announcement makes the preview rebuild; an
    // accepted one is announced once.
    QCOMPARE(changed.count(), pages.isEmpty() ? 0 : 1);
}

void TestPrintOptions::marginUnitsConvertTheShownValues_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("decimals");
    // The three rows show one length: 25.4 mm is 1 inch, which is 96 pixels at 96 dpi.
    QTest::newRow("inches") << "Inches" << 1.0 << 2;
    QTest::newRow("pixels at 96 dpi") << "Pixels" << 96.0 << 0;
    QTest::newRow("millimetres") << "Millimeters" << 25.4 << 1;
}

void TestPrintOptions::marginUnitsConvertTheShownValues()
{
    QFETCH(QString, unit);
    QFETCH(double, shown);
    QFETCH(int, decimals);
    QPrinter printer;
    // Fixes the resolution before the form is built, so that the pixel row has a definite answer.
    printer.setResolution(96);
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    PrintOptions options;
    options.pageUnits = QStringLiteral("Millimeters");
    options.marginLeft = options.marginRight = options.marginTop = options.marginBottom = 25.4;
    form.applyOptions(options);
    QComboBox *units = comboHolding(form, QStringLiteral("Pixels"));
    // The item's data, not its visible text, holds the unit name used in the options record.
    units->setCurrentIndex(units->findData(unit));
    for (const QDoubleSpinBox *box : marginBoxes(form)) {
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->value(), shown);
    }
    // Changing the unit converts what is shown and must leave the page alone: the printer still
    // has 25.4 mm on each side. The tolerance absorbs rounding between units.
    const QMarginsF mm = printer.pageLayout().margins(QPageLayout::Millimeter);
    for (const qreal side : { mm.left(), mm.top(), mm.right(), mm.bottom() })
        QVERIFY2(qAbs(side - 25.4) < 0.01, qPrintable(QString::number(side)));
}

void TestPrintOptions::rowHeadersNeedHeaderRows()
{
    QPrinter printer;
    FakeTable table;
    // Only the header rows are removed; headerCols stays 1, so the two check boxes should act
    // differently.
    table.headerRows = 0;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    form.setTableView(&table);
    QCheckBox *rowHeaders = child<QCheckBox>(form, QStringLiteral("Row Headers"));
    QCheckBox *columnHeaders = child<QCheckBox>(form, QStringLiteral("Column Headers"));
    // Both boxes are cleared before the spy starts, so that checking them is a real change;
    // setting a box to the state it already has would emit nothing.
    rowHeaders->setChecked(false);
    columnHeaders->setChecked(false);
    QSignalSpy changed(&form, &PrintOptionsWidget::settingsChangedSignal);
    rowHeaders->setChecked(true);
    columnHeaders->setChecked(true);
    QCOMPARE(changed.count(), 2);
    // With no header rows the table is not told to show them, while the single header column goes
    // through.
    QVERIFY(!table.flags[PrintTableAccess::ShowRowHeaders]);
    QVERIFY(table.flags[PrintTableAccess::ShowColumnHeaders]);
    // The record keeps the user's choice even though this table cannot use it.
    QVERIFY(form.currentOptions().showRowHeaders);
}

void TestPrintOptions::pdfOutputEnablesItsControls_data()
{
    // The mode is passed as int, the type the form's constructor is given here.
    QTest::addColumn<int>("mode");
    QTest::newRow("table") << int(PrintOptionsWidget::Table);
    QTest::newRow("chart") << int(PrintOptionsWidget::Chart);
}

void TestPrintOptions::pdfOutputEnablesItsControls()
{
    QFETCH(int, mode);
    QPrinter printer;
    PrintOptionsWidget form(mode, &printer);
    QComboBox *printers = comboHolding(form, QStringLiteral("Print to File (PDF)"));
    // Two printers from init plus the PDF entry at the end.
    QCOMPARE(printers->count(), 3);
    QCOMPARE(printers->itemText(0), QStringLiteral("Office"));
    // Starts from a real printer, so that the later switch to PDF tests the change of state and
    // not just the initial one.
    printers->setCurrentIndex(0);
    auto *copies = form.findChild<QSpinBox *>();
    QPushButton *browse = child<QPushButton>(form, QStringLiteral("..."));
    QVERIFY(copies->isEnabled());
    QVERIFY(!browse->isEnabled());
    if (mode == PrintOptionsWidget::Table) {
        QVERIFY(child<QCheckBox>(form, QStringLiteral("Collate"))->isEnabled());
        QVERIFY(child<QCheckBox>(form, QStringLiteral("Reverse"))->isEnabled());
        QVERIFY(comboHolding(form, QStringLiteral("Long Edge (Portrait)"))->isEnabled());
    } else {
        // A chart form does not have these controls at all, so their absence is checked instead of
        // their state.
        QVERIFY(!child<QCheckBox>(form, QStringLiteral("Collate")));
        QVERIFY(!comboHolding(form, QStringLiteral("Long Edge (Portrait)")));
    }

    printers->setCurrentIndex(2);
    QVERIFY(form.isPrintToFile());
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QVERIFY(browse->isEnabled());
    // Copies stay available for a table's PDF but not for a chart's.
    QCOMPARE(copies->isEnabled(), mode == PrintOptionsWidget::Table);
    QVERIFY(child<QLabel>(form, QStringLiteral("PDF Document")));
    if (mode == PrintOptionsWidget::Table) {
        QVERIFY(!child<QCheckBox>(form, QStringLiteral("Collate"))->isEnabled());
        QVERIFY(!child<QCheckBox>(form, QStringLiteral("Reverse"))->isEnabled());
        QVERIFY(!comboHolding(form, QStringLiteral("Long Edge (Portrait)"))->isEnabled());
    }
}

void TestPrintOptions::realPrinterShowsLocationAndType()
{
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    QComboBox *printers = comboHolding(form, QStringLiteral("Print to File (PDF)"));
    printers->setCurrentIndex(2);
    // Passing through the PDF entry first makes sure that its "PDF Document" label is replaced and
    // does not stay behind.
    printers->setCurrentIndex(1);
    QVERIFY(child<QLabel>(form, QStringLiteral("Basement")));
    QVERIFY(child<QLabel>(form, QStringLiteral("Inkjet 12")));
    QVERIFY(!child<QLabel>(form, QStringLiteral("PDF Document")));
    QCOMPARE(form.currentOptions().printerName, QStringLiteral("Lab"));
}

void TestPrintOptions::exportModeSelectsPdfWhateverTheRecordNames()
{
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    // Export mode is set before the record is applied, and "Office" is a printer that exists here,
    // so the PDF choice has to win over a valid name.
    form.setExportMode(true);
    PrintOptions options;
    options.printerName = QStringLiteral("Office");
    form.applyOptions(options);
    QVERIFY(form.isPrintToFile());
    // The record holds a fixed identifier, not the text shown in the combo box.
    QCOMPARE(form.currentOptions().printerName, QStringLiteral("print_to_file_pdf"));
}

void TestPrintOptions::clickIntoDisabledRangeSelectsPageRange()
{
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    form.resize(500, 800);
    form.show();
    // The click and the focus check below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : form.findChildren<QLineEdit *>())
        if (edit->placeholderText() == QStringLiteral("Example: 1-3, 5, 7-9"))
            field = edit;
    QVERIFY(field && !field->isEnabled());
    // A disabled field does not act on a click itself, so the form has to catch it, select Page
    // Range and thereby enable the field.
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(child<QRadioButton>(form, QStringLiteral("Page Range:"))->isChecked());
    QVERIFY(field->isEnabled());
    // Focus may arrive with a later event, hence the wait.
    QTRY_VERIFY(field->hasFocus());
}

void TestPrintOptions::optionsRoundTrip()
{
    QPrinter printer;
    FakeTable table;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    form.setTableView(&table);
    PrintOptions options;
    options.pageSize = QStringLiteral("A4");
    options.isPortrait = false;
    options.pageUnits = QStringLiteral("Millimeters");
    // Four different margins, so that two swapped sides would show in the comparison.
    options.marginLeft = 12.5;
    options.marginRight = 14.0;
    options.marginTop = 20.0;
    options.marginBottom = 8.5;
    options.printerName = QStringLiteral("Lab");
    options.copies = 3;
    options.collate = true;
    options.reverse = true;
    options.duplexMode = QStringLiteral("Short Edge (Landscape)");
    options.outputFile = dir.filePath(QStringLiteral("out.pdf"));
    options.showTitle = false;
    options.showPageNumbers = false;
    options.showRowHeaders = false;
    options.showRowLabels = true;
    options.showColumnLabels = true;
    options.rowWise = false;
    options.selectedRowsOnly = true;
    options.showColumnGridlines = false;
    options.centerVertically = true;
    // One announcement after every control is set: each would rebuild a long table's preview.
    QSignalSpy changed(&form, &PrintOptionsWidget::settingsChangedSignal);
    form.applyOptions(options);
    QCOMPARE(changed.count(), 1);
    // Compares the whole record, so a field that a control drops or alters on the way is caught.
    QCOMPARE(form.currentOptions(), options);

    // The values must also have reached the printer, not just the controls.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QMarginsF mm = printer.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(qAbs(mm.left() - 12.5) < 0.01 && qAbs(mm.bottom() - 8.5) < 0.01);
    QVERIFY(!table.flags[PrintTableAccess::RowWise]);
    QVERIFY(table.flags[PrintTableAccess::SelectedRowsOnly]);
    QVERIFY(table.flags[PrintTableAccess::CenterVertically]);
    QVERIFY(!table.flags[PrintTableAccess::ShowTitle]);
    // Not set above: the default of PrintOptions reaches the table as true.
    QVERIFY(table.flags[PrintTableAccess::ShowColumnHeaders]);
}

void TestPrintOptions::chartExportNamesAnswerAsTheForm()
{
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Chart, &printer);
    // A new chart form already stands on PDF, although neither setExportMode nor setPreferPdf was
    // called.
    QVERIFY(form.isPrintToPdf());
    // No table is attached to take a name from, so the path falls back to chart.pdf in the home
    // folder.
    QCOMPARE(form.outputFilePath(), QDir::homePath() + QStringLiteral("/chart.pdf"));
    QCOMPARE(printer.outputFileName(), form.outputFilePath());
    PrintOptions options = form.printOptions();
    // Both calls must give the same record; likewise setPrintOptions below has to act on the
    // controls that the other getters read.
    QCOMPARE(options, form.currentOptions());
    options.outputFile = dir.filePath(QStringLiteral("chart2.pdf"));
    options.copies = 2;
    form.setPrintOptions(options);
    QCOMPARE(form.outputFilePath(), options.outputFile);
    QCOMPARE(form.copyCount(), 2);
    QCOMPARE(form.copyCount(), form.copies());
    // These controls are missing from a chart form, and the getters then answer false.
    QVERIFY(!form.collate() && !form.reverse());
    form.setPreferPdf(true);
    QVERIFY(form.isPrintToFile());
}

void TestPrintOptions::defaultPdfPath_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("expected");
    // Only the last suffix is replaced: "sales.2024.csv" keeps its ".2024".
    QTest::newRow("a saved table") << "/data/sales.2024.csv"
                                   << "/data/sales.2024.pdf";
    // Without a file path the name is untitled.pdf in the home folder.
    QTest::newRow("an untitled table") << "" << QDir::homePath() + "/untitled.pdf";
}

void TestPrintOptions::defaultPdfPath()
{
    QFETCH(QString, filePath);
    QFETCH(QString, expected);
    FakeTable table;
    table.path = filePath;
    QCOMPARE(PrintOptionsWidget::defaultPdfPath(&table), expected);
    // No table gives an empty path rather than the untitled name.
    QCOMPARE(PrintOptionsWidget::defaultPdfPath(nullptr), QString());
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    form.setTableView(&table);
    // Attaching the table is enough to put its default path into the form.
    QCOMPARE(form.outputFilePath(), expected);
}

void TestPrintOptions::currentPagePrintsThePageShown()
{
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    int shown = 3;
    // The form asks this function for the page on display; the capture by reference lets the test
    // change the answer later.
    form.setCurrentPageSource([&shown] { return shown; });
    QSignalSpy changed(&form, &PrintOptionsWidget::settingsChangedSignal);
    auto *current = child<QRadioButton>(form, QStringLiteral("Current Page"));
    current->setChecked(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printedPages(printer), QList<int> { 3 });

    // Under a page range the preview's second page is the range's second page.
    child<QRadioButton>(form, QStringLiteral("Page Range:"))->setChecked(true);
    form.applyPageRange(QStringLiteral("4, 7-9"));
    // The range "4, 7-9" previews pages 4, 7, 8 and 9, so preview page 2 is table page 7. The
    // number shown has to be translated through the range that was active before the switch.
    shown = 2;
    current->setChecked(true);
    QCOMPARE(printedPages(printer), QList<int> { 7 });

    child<QRadioButton>(form, QStringLiteral("Print All"))->setChecked(true);
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
    // Going back to all pages also clears the ranges, so the 7 from before does not linger in the
    // printer.
    QVERIFY(printer.pageRanges().isEmpty());
}

void TestPrintOptions::landscapeAndColumnWise()
{
    QPrinter printer;
    FakeTable table;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    form.setTableView(&table);
    // Applying the defaults turns RowWise on in the fake table, where it starts false; the false
    // seen after the click below is then a real change.
    form.applyOptions(PrintOptions());
    QVERIFY(table.flags[PrintTableAccess::RowWise]);
    child<QPushButton>(form, QStringLiteral("Landscape"))->click();
    // The two buttons exclude each other: pressing one releases the other.
    QVERIFY(!child<QPushButton>(form, QStringLiteral("Portrait"))->isChecked());
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    child<QPushButton>(form, QStringLiteral("Column-wise"))->click();
    QVERIFY(!child<QPushButton>(form, QStringLiteral("Row-wise"))->isChecked());
    QVERIFY(!table.flags[PrintTableAccess::RowWise]);
    QVERIFY(!form.currentOptions().rowWise);
}

void TestPrintOptions::pageSizeSetsThePrinter_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("letter") << "Letter" << int(QPageSize::Letter);
    QTest::newRow("legal") << "Legal" << int(QPageSize::Legal);
    // The custom entry names no page size, so the printer keeps the A4 set at the start of the
    // test.
    QTest::newRow("custom keeps the page") << "Custom" << int(QPageSize::A4);
}

void TestPrintOptions::pageSizeSetsThePrinter()
{
    QFETCH(QString, size);
    QFETCH(int, expected);
    QPrinter printer;
    PrintOptionsWidget form(PrintOptionsWidget::Table, &printer);
    QComboBox *sizes = comboHolding(form, QStringLiteral("Legal"));
    // Starting from A4 makes each row a real change of the combo box and gives the custom row a
    // known page to keep.
    sizes->setCurrentIndex(sizes->findData(QStringLiteral("A4")));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QSignalSpy changed(&form, &PrintOptionsWidget::settingsChangedSignal);
    sizes->setCurrentIndex(sizes->findData(size));
    // The custom entry is announced too, although the page stays the same.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(printer.pageLayout().pageSize().id()), expected);
    const PrintOptions options = form.currentOptions();
    QCOMPARE(options.pageSize, size);
    // Choosing a size from the list must not write its measures into the custom fields, which keep
    // their defaults.
    QCOMPARE(options.customWidth, PrintOptions().customWidth);
    QCOMPARE(options.customHeight, PrintOptions().customHeight);
}

QTEST_MAIN(TestPrintOptions)
#include "tst_print_options.moc"
